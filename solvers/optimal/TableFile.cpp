/*
 * Finds, validates, maps, builds and writes one table file. Prepare holds the object's mutex
 * throughout. It first tries each folder's file through Map, which checks the header, length,
 * checksum and the kind's range check. Only when build is set does it ask Target for a folder with
 * enough memory and disk. It then takes a lock file there, retries the map, builds the block into
 * a heap image, writes it whole and maps it back. The block pointer is published with a release
 * store so Block can read it without the mutex; the mapping, or the kept image when writing
 * failed, lasts until destruction.
 */
#include "solvers/optimal/TableFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "fileio/RegularFile.h"
#include "solvers/fast/TableStore.h"
#include "solvers/tablecache/LargeTableFiles.h"

namespace optimal {

namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'R', 'V', 'O', 'P', 'T', 'T', '0', '1'};
// A file is this header followed by the block.
constexpr std::size_t kHeaderBytes = 4096;
// Margins beyond the file size: 256 MB of free memory and 16 MB of free disk.
constexpr std::uint64_t kMemoryMargin = 256ull << 20;
constexpr std::uint64_t kDiskMargin = 16ull << 20;

using tablecache::AvailableMemory;
using tablecache::BuildLock;
using tablecache::GetU64;
using tablecache::Megabytes;
using tablecache::PutU64;

// A file counts as ours on its magic alone; this decides whether it may be replaced.
bool Ours(const std::string& path) { return tablecache::StartsWithMagic(path, kMagic); }

}  // namespace

TableFile::~TableFile() {
  // map_ stays null when the block lives in kept_ or nothing was loaded.
  if (map_) ::munmap(map_, FileBytes());
}

std::uint64_t TableFile::FileBytes() const { return kHeaderBytes + kind_.bytes; }

// Opens path when it is a regular file of the right length with our header.
static int OpenValidHeader(const std::string& path, const TableKind& kind, std::uint8_t (&header)[32]) {
  // O_NONBLOCK keeps opening a FIFO of that name from blocking before the S_ISREG check rejects
  // it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat st {};
  // The header's first 32 bytes are the magic, then the key at 8, the block length at 16 and the
  // checksum at 24. The file length must be exactly 4096 plus the block.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<std::uint64_t>(st.st_size) != kHeaderBytes + kind.bytes ||
      ::pread(fd, header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) ||
      std::memcmp(header, kMagic, 8) != 0 || GetU64(header + 8) != kind.key || GetU64(header + 16) != kind.bytes) {
    ::close(fd);
    return -1;
  }
  return fd;
}

const std::uint8_t* TableFile::Map(const std::string& path) {
  std::uint8_t header[32];
  const int fd = OpenValidHeader(path, kind_, header);
  if (fd < 0) return nullptr;
  // MAP_POPULATE reads the whole file in up front. Closing the descriptor afterwards leaves the
  // mapping valid.
  void* map = ::mmap(nullptr, FileBytes(), PROT_READ, MAP_SHARED | MAP_POPULATE, fd, 0);
  ::close(fd);
  if (map == MAP_FAILED) return nullptr;
  const auto* block = static_cast<const std::uint8_t*>(map) + kHeaderBytes;
  if (fast::BlockChecksum(block, kind_.bytes) != GetU64(header + 24) || !kind_.inRange(block)) {
    ::munmap(map, FileBytes());
    return nullptr;
  }
  map_ = map;
  return block;
}

bool TableFile::Present(const std::vector<std::string>& folders) const {
  // Checks only the header and length, not the checksum or the range check.
  if (Block()) return true;
  for (const auto& folder : folders) {
    std::uint8_t header[32];
    const int fd = OpenValidHeader((fs::path(folder) / kind_.fileName).string(), kind_, header);
    if (fd >= 0) {
      ::close(fd);
      return true;
    }
  }
  return false;
}

// The folder to build into (set in folder), or a refusal.
std::string TableFile::Target(const std::vector<std::string>& folders, std::string& folder) const {
  // When AvailableMemory gives no value, the memory check is skipped.
  if (const auto memory = AvailableMemory(); memory && *memory < FileBytes() + kMemoryMargin)
    return "too little memory to build " + kind_.what + ": it needs " + Megabytes(FileBytes() + kMemoryMargin) +
           " free, " + Megabytes(*memory) + " are";
  for (const auto& candidate : folders) {
    std::error_code ec;
    // Errors here are ignored; fs::space below reports through the same ec.
    fs::create_directories(candidate, ec);
    const auto space = fs::space(candidate, ec);
    if (ec || ::access(candidate.c_str(), W_OK) != 0) continue;
    // A file of that name that is not ours is left alone: try the next folder.
    const std::string path = (fs::path(candidate) / kind_.fileName).string();
    if (fs::exists(path, ec) && !Ours(path)) continue;
    // A shortage of disk in the first usable folder refuses the build; later folders are not
    // tried.
    if (space.available < FileBytes() + kDiskMargin)
      return "too little disk space in " + candidate + " for " + kind_.what + ": it needs " +
             Megabytes(FileBytes() + kDiskMargin) + ", " + Megabytes(space.available) + " are free";
    folder = candidate;
    return {};
  }
  // Only the first folder is named in the message.
  return "no folder for " + kind_.what + " can be written (or another file named " + kind_.fileName +
         " is there)" + (folders.empty() ? std::string() : ": " + folders.front());
}

std::string TableFile::BuildProblem(const std::vector<std::string>& folders) const {
  std::string folder;
  return Target(folders, folder);
}

std::string TableFile::Prepare(const std::vector<std::string>& folders, const fast::Progress& progress, bool build,
                               const std::atomic<bool>* abandon) {
  std::lock_guard<std::mutex> guard(mutex_);
  // A caller that waited on the mutex while another finished returns at once.
  if (Block()) return {};
  for (const auto& folder : folders)
    if (const auto* block = Map((fs::path(folder) / kind_.fileName).string())) {
      block_.store(block, std::memory_order_release);
      return {};
    }
  if (!build) return kind_.what + " is not built yet";
  std::string folder;
  if (std::string problem = Target(folders, folder); !problem.empty()) return problem;
  const std::string path = (fs::path(folder) / kind_.fileName).string();
  // The lock object lives until Prepare returns, so the retry, build, write and map all happen
  // under it.
  BuildLock lock(folder, kind_.fileName + ".lock");
  // Another process may have built it while this one waited.
  if (const auto* block = Map(path)) {
    block_.store(block, std::memory_order_release);
    return {};
  }
  // The vector is zero-filled, so the header bytes after the first 32 are zero.
  std::vector<std::uint8_t> image(FileBytes());
  std::uint8_t* block = image.data() + kHeaderBytes;
  // On abandon nothing is written and block_ stays null.
  if (!kind_.build(block, progress, abandon)) return "the build of " + kind_.what + " was abandoned";
  std::memcpy(image.data(), kMagic, 8);
  PutU64(image.data() + 8, kind_.key);
  PutU64(image.data() + 16, kind_.bytes);
  PutU64(image.data() + 24, fast::BlockChecksum(block, kind_.bytes));
  fileio::WriteOptions options;
  options.createFolders = true;
  // Only a file carrying our magic may be overwritten.
  options.mayReplace = Ours;
  if (fileio::ReplaceFile(path, image, options) == fileio::WriteStatus::kWritten) {
    // The built copy goes before the file is mapped: one copy in memory, not two.
    std::vector<std::uint8_t>().swap(image);
    if (const auto* mapped = Map(path)) {
      block_.store(mapped, std::memory_order_release);
      return {};
    }
    // The image was already freed, so nothing is published in this case.
    return kind_.what + " was written to " + path + " but cannot be read back";
  }
  // Not written: the built block serves this process.
  kept_ = std::move(image);
  block_.store(kept_.data() + kHeaderBytes, std::memory_order_release);
  return {};
}

}  // namespace optimal
