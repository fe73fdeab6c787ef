#pragma once
// Helpers shared by the solvers whose tables are too large for the cache's
// in-memory payloads (hundreds of megabytes to gigabytes, mapped from their
// own files): header numbers, the memory and size texts of a refusal, the
// check that a file is one of ours before it is replaced, and the lock that
// keeps two processes from building the same file at once.
#include <cstdint>
#include <optional>
#include <string>

namespace tablecache {

// Little-endian 64-bit numbers in a file header.
void PutU64(std::uint8_t* p, std::uint64_t v);
std::uint64_t GetU64(const std::uint8_t* p);

// Free memory as the kernel reckons it (MemAvailable), or none when unknown.
std::optional<std::uint64_t> AvailableMemory();
// Bytes as whole megabytes, rounded up ("12 MB").
std::string Megabytes(std::uint64_t bytes);

// Whether the file at path starts with the 8-byte magic (so it is ours to replace).
bool StartsWithMagic(const std::string& path, const char (&magic)[8]);

// An exclusive lock on the file lockName in folder while one process builds;
// none when the folder cannot hold one (then building goes on unlocked).
class BuildLock {
 public:
  BuildLock(const std::string& folder, const std::string& lockName);
  ~BuildLock();
  BuildLock(const BuildLock&) = delete;
  BuildLock& operator=(const BuildLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace tablecache
