#pragma once
// A large solver table kept as one file in the per-machine cache folders and
// mapped read-only, so that a machine builds it once and later processes
// share it through the page cache.
//
// File: magic "RVOPTT01", key (changes with the layout), block length,
// checksum of the block, zeros up to 4096 bytes, then the block. A file is
// used only when it is a regular file whose header, length and checksum match
// and whose block passes the kind's range check. It is written whole (a
// temporary file renamed into place), only where no file or one of these
// files is; another file of that name is left alone. A lock file beside it
// keeps two processes from building at once. Nothing is built unless asked.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "solvers/fast/Tables.h"

namespace optimal {

struct TableKind {
  std::string fileName;  // in the cache folders
  std::string what;      // for messages: "the optimal solver's table"
  std::uint64_t key = 0;
  std::size_t bytes = 0;
  // Fills a block of `bytes` bytes; false when *abandon became true.
  std::function<bool(std::uint8_t* block, const fast::Progress& progress, const std::atomic<bool>* abandon)> build;
  std::function<bool(const std::uint8_t* block)> inRange;
};

class TableFile {
 public:
  explicit TableFile(TableKind kind) : kind_(std::move(kind)) {}
  ~TableFile();
  TableFile(const TableFile&) = delete;
  TableFile& operator=(const TableFile&) = delete;

  // The block once loaded or built, else null. Stays until destruction.
  const std::uint8_t* Block() const { return block_.load(std::memory_order_acquire); }

  // Maps the first valid file in the folders; when there is none and build is
  // set, builds the block and writes it into the first folder that takes it.
  // Empty on success, else a sentence for the user. Thread-safe.
  std::string Prepare(const std::vector<std::string>& folders, const fast::Progress& progress, bool build,
                      const std::atomic<bool>* abandon = nullptr);

  // A file with a valid header and length is in one of the folders (cheap).
  bool Present(const std::vector<std::string>& folders) const;

  // Empty when a build could go ahead, else why not (memory or disk, with
  // the sizes needed, or no writable folder).
  std::string BuildProblem(const std::vector<std::string>& folders) const;

  // Bytes of the file (and of memory while building).
  std::uint64_t FileBytes() const;

  const TableKind& Kind() const { return kind_; }

 private:
  const std::uint8_t* Map(const std::string& path);
  std::string Target(const std::vector<std::string>& folders, std::string& folder) const;

  TableKind kind_;
  std::mutex mutex_;
  std::atomic<const std::uint8_t*> block_{nullptr};
  void* map_ = nullptr;
  std::vector<std::uint8_t> kept_;  // a built block no folder took
};

}  // namespace optimal
