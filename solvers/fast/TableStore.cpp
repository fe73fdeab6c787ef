/*
 * Finds, checks, maps or builds the fast engine's table block, then publishes one read-only view
 * of it for the whole process. PrepareTables runs under one mutex and first tries each folder's
 * file through MapFile. MapFile opens the file with OpenTableFile (file type, length and header),
 * then runs BlockChecksum over the mapped block, collecting the depth bytes' OR in the same pass
 * for the range check. If no file is usable, PrepareTables checks memory and disk, takes a build
 * lock in the chosen folder, looks once more, builds, writes the image whole and maps it back.
 * Publish stores the view in an atomic pointer that ReadyTables reads; if no folder takes the
 * file, a static in-memory copy serves the process.
 */
#include "solvers/fast/TableStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "fileio/RegularFile.h"
#include "solvers/tablecache/LargeTableFiles.h"

namespace fast {

namespace {

namespace fs = std::filesystem;

// The first eight bytes of every file. MayReplace lets a file of our name be overwritten only when
// it starts with them.
constexpr char kMagic[8] = {'R', 'V', 'F', 'A', 'S', 'T', '0', '1'};
// Only the first 32 bytes carry fields: magic, key, block length and checksum, at offsets 0, 8, 16
// and 24. The image is zero-filled, so the rest is zeros, and the block begins this many bytes
// into the mapping.
constexpr std::size_t kHeaderBytes = 4096;
// Key folds this in, so raising it makes every older file fail HeaderMatches.
constexpr std::uint64_t kFormat = 2;  // 2: phase-1 entries carry their turns

// Serialises PrepareTables, so at most one thread maps or builds at a time.
std::mutex gPrepareMutex;
// Null until Publish. The release store there pairs with the acquire load in ReadyTables, so a
// reader that sees the pointer also sees the view's fields.
std::atomic<const TableView*> gReady{nullptr};

// Folds the format number and each section's count and element size into one value, so a file
// written for another layout fails HeaderMatches. Offsets need no folding because MakeLayout
// derives them from counts and sizes.
std::uint64_t Key() {
  std::uint64_t h = kFormat * 0x9E3779B97F4A7C15ull;
  for (const Section& s : TheLayout().sections) h = (h ^ (s.count * 131 + s.elementBytes)) * 0x100000001B3ull;
  return h;
}

using tablecache::AvailableMemory;
using tablecache::BuildLock;
using tablecache::GetU64;
using tablecache::Megabytes;
using tablecache::PutU64;

// Checks magic, key and block length. The checksum at offset 24 needs the whole block, so MapFile
// checks it after mapping.
bool HeaderMatches(const std::uint8_t* header) {
  return std::memcmp(header, kMagic, 8) == 0 && GetU64(header + 8) == Key() &&
         GetU64(header + 16) == TheLayout().bytes;
}

// Reads the header of the file at path when it is a regular file of the
// right length; the descriptor stays open for mapping.
int OpenTableFile(const std::string& path, std::uint8_t (&header)[32]) {
  // O_NONBLOCK keeps open from waiting when something like a FIFO has this name; fstat then
  // rejects anything that is not a regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat st {};
  // The size must equal the header plus the layout's bytes exactly, so a truncated or padded file
  // is refused before its header is even read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<std::uint64_t>(st.st_size) != kHeaderBytes + TheLayout().bytes ||
      ::pread(fd, header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) || !HeaderMatches(header)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Overwrites one static view. Only PrepareTables calls this, under gPrepareMutex, and it returns
// early once ReadyTables is set, so the view is written once per process.
const TableView* Publish(const std::uint8_t* block) {
  static TableView view;
  view = ViewOf(block);
  gReady.store(&view, std::memory_order_release);
  return &view;
}

// Maps a valid file; null when there is none at path.
const std::uint8_t* MapFile(const std::string& path) {
  std::uint8_t header[32];
  const int fd = OpenTableFile(path, header);
  if (fd < 0) return nullptr;
  const std::size_t length = kHeaderBytes + TheLayout().bytes;
  // MAP_POPULATE reads every page in now, ahead of the checksum pass. The descriptor can be closed
  // right after, because the mapping stays valid on its own.
  void* map = ::mmap(nullptr, length, PROT_READ, MAP_SHARED | MAP_POPULATE, fd, 0);
  ::close(fd);
  if (map == MAP_FAILED) return nullptr;
  // The block starts past the header; ViewOf offsets are relative to it.
  const auto* block = static_cast<const std::uint8_t*>(map) + kHeaderBytes;
  // One pass: the checksum, and the distances' range (every byte below 32;
  // in the phase-1 table, the low byte of every four).
  std::uint64_t depthBits = 0, phase1Bits = 0;
  // Two 32-bit values copied into one word give a mask over the low byte of each four-byte entry
  // in native byte order. This matches how the phase-1 entries are read as uint32, with the
  // distance in the low byte.
  const std::uint32_t highDepths[2] = {0xE0, 0xE0};
  std::uint64_t phase1High = 0;
  std::memcpy(&phase1High, highDepths, 8);
  // 0xE0 in a byte covers bits 5 to 7, so any distance of 32 or more shows up in the OR. For
  // example, 31 (0x1F) passes and 32 (0x20) fails. TablesInRange with false then checks only the
  // move and symmetry sections.
  if (BlockChecksum(block, TheLayout().bytes, DepthTablesOffset(), &depthBits, Phase1TableOffset(), &phase1Bits) !=
          GetU64(header + 24) ||
      (depthBits & 0xE0E0E0E0E0E0E0E0ull) != 0 || (phase1Bits & phase1High) != 0 || !TablesInRange(block, false)) {
    ::munmap(map, length);
    return nullptr;
  }
  return block;
}

// Replacement is allowed only over a file that already starts with our magic.
bool MayReplace(const std::string& target) { return tablecache::StartsWithMagic(target, kMagic); }

}  // namespace

// Words before the first split only feed the hash. Words from orFrom up to wideFrom are also ORed
// into *orOut, and words from wideFrom on into *wideOut. MapFile passes the depth tables' and
// phase-1 table's offsets, so each range check covers exactly its own section. The output pointers
// never change the returned hash.
std::uint64_t BlockChecksum(const std::uint8_t* data, std::size_t size, std::size_t orFrom, std::uint64_t* orOut,
                            std::size_t wideFrom, std::uint64_t* wideOut) {
  // Four independent lanes of multiply-and-rotate over 8-byte words: several
  // gigabytes a second, so a mapped file is checked in a few tens of ms.
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  std::uint64_t lane[4] = {1, 2, 3, 4};
  std::uint64_t ored = 0, wide = 0;
  std::size_t i = 0;
  auto mix = [&](std::size_t at, std::uint64_t* keep) {
    for (int k = 0; k < 4; ++k) {
      std::uint64_t w;
      std::memcpy(&w, data + at + 8 * k, 8);
      if (keep) *keep |= w;
      lane[k] = ((lane[k] ^ w) * kMul);
      lane[k] = lane[k] << 29 | lane[k] >> 35;
    }
  };
  // Without orOut nothing is ORed. wideSplit is clamped between split and size, so the three word
  // ranges never overlap.
  const std::size_t split = orOut ? std::min(orFrom, size) : size;
  const std::size_t wideSplit = wideOut ? std::clamp(wideFrom, split, size) : size;
  for (; i + 32 <= split; i += 32) mix(i, nullptr);
  for (; i + 32 <= wideSplit; i += 32) mix(i, &ored);
  for (; i + 32 <= size; i += 32) mix(i, &wide);
  // A tail shorter than 32 bytes is ORed byte by byte into whichever range its position falls in.
  for (std::size_t j = i; orOut && j < size; ++j) (j < wideSplit ? ored : wide) |= data[j];
  if (orOut) *orOut = ored;
  if (wideOut) *wideOut = wide;
  // Starting from size makes blocks of different lengths hash apart even when their lanes match;
  // the tail bytes are mixed in last.
  std::uint64_t h = size;
  for (std::uint64_t l : lane) h = (h ^ l) * kMul;
  for (; i < size; ++i) h = (h ^ data[i]) * 0x100000001B3ull;
  return h;
}

std::vector<std::string> TableFolders(const std::vector<std::string>& cacheFolders) {
  // A set, non-empty variable replaces the whole list; an empty value is ignored.
  if (const char* folder = std::getenv(kTableFolderVariable); folder && *folder) return {folder};
  return cacheFolders;
}

const TableView* ReadyTables() { return gReady.load(std::memory_order_acquire); }

std::uint64_t TableBytes() { return TheLayout().bytes; }

bool TableFileValid(const std::string& path) {
  // Maps and fully checks the file, then unmaps at once. The block pointer is kHeaderBytes past
  // the mapping's start, so the header is added back before unmapping.
  const std::uint8_t* block = MapFile(path);
  if (!block) return false;
  ::munmap(const_cast<std::uint8_t*>(block - kHeaderBytes), kHeaderBytes + TheLayout().bytes);
  return true;
}

bool TableFilePresent(const std::vector<std::string>& folders) {
  // Checks only the header and length, not the checksum, so a file counted here may still fail
  // MapFile.
  if (ReadyTables()) return true;
  for (const auto& folder : folders) {
    std::uint8_t header[32];
    const int fd = OpenTableFile((fs::path(folder) / kTableFileName).string(), header);
    if (fd >= 0) {
      ::close(fd);
      return true;
    }
  }
  return false;
}

std::vector<std::string> ProgramTableFolders(const std::vector<std::string>& twoPhaseTableFiles) {
  std::vector<std::string> folders;
  // Inserting each folder at the front reverses the order: files [a, b] give folders [dir(b),
  // dir(a)]. Repeated folders are kept.
  for (const auto& file : twoPhaseTableFiles) folders.insert(folders.begin(), fs::path(file).parent_path().string());
  return TableFolders(folders);
}

std::string PrepareTables(const std::vector<std::string>& folders, const Progress& progress, bool build,
                          const std::atomic<bool>* abandon) {
  std::lock_guard<std::mutex> guard(gPrepareMutex);
  // Checked under the lock, so a thread that waited returns here once the first one has published.
  if (ReadyTables()) return {};
  for (const auto& folder : folders)
    if (const auto* block = MapFile((fs::path(folder) / kTableFileName).string())) {
      Publish(block);
      return {};
    }
  if (!build) return "the fast engine's tables are not built yet";

  const std::uint64_t fileBytes = kHeaderBytes + TheLayout().bytes;
  // Room for the file image plus the one-byte phase-1 scratch table, with 64 MiB to spare. When
  // AvailableMemory gives no figure, the check is skipped.
  const std::uint64_t buildBytes = fileBytes + BuildScratchBytes() + (64u << 20);
  if (const auto memory = AvailableMemory(); memory && *memory < buildBytes)
    return "too little memory to build the fast engine's tables: they need " + Megabytes(buildBytes) +
           " free, " + Megabytes(*memory) + " are";
  std::string target;
  for (const auto& folder : folders) {
    std::error_code ec;
    // The folder is created first so that space and access can be asked of it. Any error leaves ec
    // set, and the folder is skipped.
    fs::create_directories(folder, ec);
    const auto space = fs::space(folder, ec);
    if (ec || ::access(folder.c_str(), W_OK) != 0) continue;
    // A file of that name that is not ours is left alone: try the next folder.
    const std::string path = (fs::path(folder) / kTableFileName).string();
    if (fs::exists(path, ec) && !MayReplace(path)) continue;
    // The first writable folder that has no foreign file in the way decides the outcome: if it
    // lacks the file size plus 16 MiB, this returns with a message.
    if (space.available < fileBytes + (16u << 20))
      return "too little disk space in " + folder + " for the fast engine's tables: they need " +
             Megabytes(fileBytes + (16u << 20)) + ", " + Megabytes(space.available) + " are free";
    target = folder;
    break;
  }
  // With an empty folder list the target stays empty, and the build still runs, keeping the tables
  // in memory only.
  if (target.empty() && !folders.empty())
    return "no folder for the fast engine's tables can be written (or another file named " +
           std::string(kTableFileName) + " is there): " + folders.front();

  std::optional<BuildLock> lock;
  if (!target.empty()) {
    std::error_code ec;
    fs::create_directories(target, ec);
    // The lock is held for the rest of the call, through the build and the write.
    lock.emplace(target, "fast-tables.lock");
    // Another process may have built them while this one waited.
    if (const auto* block = MapFile((fs::path(target) / kTableFileName).string())) {
      Publish(block);
      return {};
    }
  }
  // Value-initialised, so the header padding is zeros.
  std::vector<std::uint8_t> image(fileBytes);
  std::uint8_t* block = image.data() + kHeaderBytes;
  // On abandon nothing is written or published, so a later call starts over.
  if (!BuildTables(block, progress, 0, abandon)) return "the table build was abandoned";
  std::memcpy(image.data(), kMagic, 8);
  PutU64(image.data() + 8, Key());
  PutU64(image.data() + 16, TheLayout().bytes);
  // This is the same hash MapFile compares: its extra OR outputs do not change the returned value.
  PutU64(image.data() + 24, BlockChecksum(block, TheLayout().bytes));
  if (!target.empty()) {
    const std::string path = (fs::path(target) / kTableFileName).string();
    fileio::WriteOptions options;
    options.createFolders = true;
    options.mayReplace = MayReplace;
    if (fileio::ReplaceFile(path, image, options) == fileio::WriteStatus::kWritten) {
      // The built copy goes before the file is mapped: one copy in memory, not two.
      std::vector<std::uint8_t>().swap(image);
      // Mapping the written file back runs the full checksum and range checks on what actually
      // reached the disk.
      if (const auto* mapped = MapFile(path)) {
        Publish(mapped);
        return {};
      }
      return "the fast engine's tables were written to " + path + " but cannot be read back";
    }
  }
  // Not written (no folder, or another file is in the way): the built tables
  // serve this process.
  static std::vector<std::uint8_t> kept;
  kept = std::move(image);
  Publish(kept.data() + kHeaderBytes);
  return {};
}

}  // namespace fast
