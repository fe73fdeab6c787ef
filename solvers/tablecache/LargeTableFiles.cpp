/*
 * Small POSIX-level helpers for large table files: little-endian header numbers, a read of
 * /proc/meminfo, a rounded size text, a header check and a build lock based on flock.
 */
#include "solvers/tablecache/LargeTableFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace tablecache {

void PutU64(std::uint8_t* p, std::uint64_t v) {
  for (int b = 0; b < 8; ++b) p[b] = static_cast<std::uint8_t>(v >> (8 * b));
}

std::uint64_t GetU64(const std::uint8_t* p) {
  std::uint64_t v = 0;
  // Reads from the highest byte down, so bytes written by PutU64 come back unchanged.
  for (int b = 7; b >= 0; --b) v = v << 8 | p[b];
  return v;
}

std::optional<std::uint64_t> AvailableMemory() {
  std::ifstream in("/proc/meminfo");
  std::string name;
  std::uint64_t kib = 0;
  std::string unit;
  while (in >> name >> kib >> unit)
    if (name == "MemAvailable:") return kib * 1024;
  return std::nullopt;
}

// Rounds up: 1 byte and 1048576 bytes both give "1 MB", and 0 gives "0 MB".
std::string Megabytes(std::uint64_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB"; }

bool StartsWithMagic(const std::string& path, const char (&magic)[8]) {
  std::uint8_t header[8] = {};
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  // A file shorter than 8 bytes, or one that cannot be opened or read, counts as not ours.
  const bool ours = ::pread(fd, header, sizeof header, 0) == 8 && std::memcmp(header, magic, 8) == 0;
  ::close(fd);
  return ours;
}

BuildLock::BuildLock(const std::string& folder, const std::string& lockName) {
  fd_ = ::open((std::filesystem::path(folder) / lockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  // Blocks until any other holder lets go; the lock lasts until the destructor closes fd_.
  if (fd_ >= 0) ::flock(fd_, LOCK_EX);
}

BuildLock::~BuildLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace tablecache
