/*
 * Keeps one process-wide TableFile for the optimal solver's table. It is created on first use from
 * whichever fast tables are passed first, and its key is tied to those tables' contents.
 * PrepareSortedSlice loads or builds the file through that TableFile. It then fills a static view
 * over the block once and publishes it with a release store, which ReadySortedSlice reads with
 * acquire. The present and build-problem queries go through the same TableFile, so they also
 * create it if it does not exist yet.
 */
#include "solvers/optimal/SortedSliceStore.h"

#include <memory>
#include <mutex>

#include "solvers/fast/TableStore.h"
#include "solvers/optimal/TableFile.h"

namespace optimal {

namespace {

constexpr std::uint64_t kFormat = 1;

// The file depends on the fast engine's coordinates: its key covers the move
// and conjugation tables it is built from.
std::uint64_t KeyOf(const fast::TableView& t) {
  // The byte counts carry a factor 2 because each entry is 16 bits. The second and third checksums
  // are scaled by 3 and 5, so two tables with equal checksums do not simply cancel in the xor.
  std::uint64_t key = fast::BlockChecksum(reinterpret_cast<const std::uint8_t*>(t.twistConj),
                                          std::size_t{fast::kTwists} * fast::kSyms * 2);
  key ^= fast::BlockChecksum(reinterpret_cast<const std::uint8_t*>(t.flipMove),
                             std::size_t{fast::kFlips} * fast::kMoves * 2) * 3;
  key ^= fast::BlockChecksum(reinterpret_cast<const std::uint8_t*>(t.sortedMove),
                             std::size_t{fast::kSortedEdges} * fast::kMoves * 2) * 5;
  return key ^ (kFormat * 0x9E3779B97F4A7C15ull) ^ kSortedClasses;
}

// Guards gFile, gTables and the one-time setup of the published view.
std::mutex gMutex;
std::unique_ptr<TableFile> gFile;  // for the fast tables it was made for; never freed while in use
const fast::TableView* gTables = nullptr;
std::atomic<const SortedSliceView*> gReady{nullptr};

TableFile& FileFor(const fast::TableView& tables) {
  std::lock_guard<std::mutex> guard(gMutex);
  if (!gFile) {
    gTables = &tables;
    TableKind kind;
    kind.fileName = kSortedSliceFileName;
    kind.what = "the optimal solver's table";
    kind.key = KeyOf(tables);
    kind.bytes = SortedSliceBytes();
    // The lambda captures nothing and reads gTables, which was set above under the same lock.
    kind.build = [](std::uint8_t* block, const fast::Progress& progress, const std::atomic<bool>* abandon) {
      return BuildSortedSlice(block, *gTables, progress, 0, abandon);
    };
    kind.inRange = SortedSliceInRange;
    gFile = std::make_unique<TableFile>(std::move(kind));
  }
  return *gFile;
}

}  // namespace

// The file is the block plus a 4096-byte header, matching the header size TableFile writes.
std::uint64_t SortedSliceFileBytes() { return SortedSliceBytes() + 4096; }

const SortedSliceView* ReadySortedSlice() { return gReady.load(std::memory_order_acquire); }

std::string PrepareSortedSlice(const std::vector<std::string>& folders, const fast::TableView& tables,
                               const fast::Progress& progress, bool build, const std::atomic<bool>* abandon) {
  TableFile& file = FileFor(tables);
  std::string problem = file.Prepare(folders, progress, build, abandon);
  if (!problem.empty()) return problem;
  // The view is static, so the pointer stored in gReady stays valid for the whole process. The
  // check under gMutex fills it only once, even when two threads finish Prepare together.
  static SortedSliceView view;
  std::lock_guard<std::mutex> guard(gMutex);
  if (!gReady.load()) {
    view = SortedSliceViewOf(file.Block(), *gTables);
    gReady.store(&view, std::memory_order_release);
  }
  return {};
}

bool SortedSliceFilePresent(const std::vector<std::string>& folders, const fast::TableView& tables) {
  return FileFor(tables).Present(folders);
}

std::string SortedSliceBuildProblem(const std::vector<std::string>& folders, const fast::TableView& tables) {
  return FileFor(tables).BuildProblem(folders);
}

}  // namespace optimal
