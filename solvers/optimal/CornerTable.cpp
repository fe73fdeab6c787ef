/*
 * Builds the exact corner distance table over (corner class, twist) indices, using CornerSpace as
 * the neighbour function that fast::FillDepths walks from the solved index. For keeps one table
 * per set of engine tables.
 */
#include "solvers/optimal/CornerTable.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "solvers/fast/DepthTable.h"

namespace optimal {

namespace {

// (corner class, twist) under all 18 moves, each entry in its class
// representative's frame.
struct CornerSpace {
  const fast::TableView& v;
  std::size_t Size() const { return std::size_t{fast::kCornerClasses} * fast::kTwists; }
  int Moves() const { return fast::kMoves; }
  std::size_t Neighbour(std::size_t index, int m) const {
    // The class stores only its representative permutation, so the move is applied to that
    // permutation. The twist is already in the representative's frame.
    const int corners = v.cornerMove[v.cornerRep[index / fast::kTwists] * fast::kMoves + m];
    const int twist = static_cast<int>(index % fast::kTwists);
    // The new index takes the class of the resulting permutation. Its twist is conjugated by the
    // symmetry that maps that permutation to its representative.
    return std::size_t{v.cornerClass[corners]} * fast::kTwists +
           v.twistConj[v.twistMove[twist * fast::kMoves + m] * fast::kSyms + v.cornerSym[corners]];
  }
  // Each symmetry in the class's self mask gives another twist value that stands for the same
  // position. Every such index is passed to f.
  template <class F>
  void ForEachTwin(std::size_t index, F f) const {
    const std::size_t c = index / fast::kTwists;
    const int twist = static_cast<int>(index % fast::kTwists);
    const int self = v.cornerSelf[c];
    for (int s = 0; s < fast::kSyms; ++s)
      if (self >> s & 1) f(c * fast::kTwists + v.twistConj[twist * fast::kSyms + s]);
  }
};

}  // namespace

CornerTable::CornerTable(const fast::TableView& tables, int threads)
    : t_(tables), depth_(std::size_t{fast::kCornerClasses} * fast::kTwists) {
  const CornerSpace space{tables};
  // The solved index is corner permutation 0 with twist 0, reduced the same way EntryOf reduces a
  // lookup.
  const std::size_t solved = std::size_t{tables.cornerClass[0]} * fast::kTwists +
                             tables.twistConj[0 * fast::kSyms + tables.cornerSym[0]];
  fast::FillDepths(space, depth_.data(), {solved}, threads, {});
}

int CornerTable::Deepest() const {
  int deepest = 0;
  // This scans every entry of the table on each call.
  for (const std::uint8_t d : depth_) deepest = std::max(deepest, static_cast<int>(d));
  return deepest;
}

const CornerTable& CornerTable::For(const fast::TableView& tables) {
  static std::mutex mutex;
  // Tables are keyed by the cornerClass pointer, so views of the same engine tables share one
  // CornerTable.
  static std::map<const std::uint16_t*, std::unique_ptr<CornerTable>> built;
  // The lock is held through the build, so a second caller waits instead of building the table
  // again.
  std::lock_guard<std::mutex> guard(mutex);
  auto& table = built[tables.cornerClass];
  if (!table) table = std::make_unique<CornerTable>(tables, static_cast<int>(std::thread::hardware_concurrency()));
  return *table;
}

}  // namespace optimal
