#pragma once
// A solver's search tables, built on first use and shared read-only by every
// thread afterwards, one set per slot (an order, or a single slot). A build
// that runs out of memory leaves the slot empty for good, so callers fall back
// to a route that needs no tables.
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>

namespace nxn {

template <class Tables, std::size_t kSlots = 1>
class SharedTables {
 public:
  // The slot's tables, or nullptr where they could not be built.
  template <class Build>
  const Tables* Get(std::size_t slot, Build build) {
    std::call_once(once_[slot], [&] {
      try {
        tables_[slot] = build();
      } catch (const std::bad_alloc&) {
        tables_[slot].reset();
      }
      built_[slot].store(tables_[slot].get(), std::memory_order_release);
    });
    return tables_[slot].get();
  }

  // The slot's tables if some thread has built them already; never builds.
  const Tables* IfBuilt(std::size_t slot) const { return built_[slot].load(std::memory_order_acquire); }

 private:
  std::once_flag once_[kSlots];
  std::unique_ptr<Tables> tables_[kSlots];
  std::atomic<const Tables*> built_[kSlots] = {};
};

}  // namespace nxn
