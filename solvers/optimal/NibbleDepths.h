#pragma once
// Breadth-first filling of a distance table over (symmetry class × corner
// twist), four bits an entry. Each class owns one block of kBlockBytes bytes
// (the 2187 twists padded to an even count), so a thread that owns a class
// owns its bytes, and the neighbours of one class under one move all lie in
// one block of another class: the inner loops stay in the first-level cache
// even when the table is gigabytes.
//
// The caller describes the classes through a Space type:
//   std::size_t Classes() const;
//   void Neighbours(std::size_t cls, std::uint32_t* out) const;
//       for each of the 18 moves: (class reached << 4) | the symmetry that
//       brings the state reached into that class representative's frame;
//   std::uint16_t Self(std::size_t cls) const;
//       the symmetries fixing the class representative (bit 0 always set).
// Twists follow the fast engine's move and conjugation tables.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "solvers/fast/Tables.h"

namespace optimal {

constexpr int kTwistSlots = fast::kTwists + 1;
constexpr std::size_t kBlockBytes = kTwistSlots / 2;
constexpr int kUnknownNibble = 15;

inline int NibbleAt(const std::uint8_t* table, std::size_t cls, int twist) {
  const std::uint8_t b = table[cls * kBlockBytes + static_cast<std::size_t>(twist >> 1)];
  return twist & 1 ? b >> 4 : b & 15;
}

namespace nibble_detail {

inline int Load(const std::uint8_t* table, std::size_t cls, int twist) {
  const std::uint8_t b = std::atomic_ref<std::uint8_t>(const_cast<std::uint8_t&>(
                             table[cls * kBlockBytes + static_cast<std::size_t>(twist >> 1)]))
                             .load(std::memory_order_relaxed);
  return twist & 1 ? b >> 4 : b & 15;
}

// Sets an unknown entry to value; false when it was already known (another
// thread may have set it first).
inline bool SetIfUnknown(std::uint8_t* table, std::size_t cls, int twist, int value) {
  std::atomic_ref<std::uint8_t> byte(table[cls * kBlockBytes + static_cast<std::size_t>(twist >> 1)]);
  const int shift = twist & 1 ? 4 : 0;
  std::uint8_t old = byte.load(std::memory_order_relaxed);
  for (;;) {
    if ((old >> shift & 15) != kUnknownNibble) return false;
    const auto now = static_cast<std::uint8_t>((old & ~(15 << shift)) | value << shift);
    if (byte.compare_exchange_weak(old, now, std::memory_order_relaxed)) return true;
  }
}

}  // namespace nibble_detail

// Progress after each layer: the depth just filled and the entries known.
using LayerDone = std::function<void(int depth, std::size_t filled)>;

// Fills table (space.Classes() × kBlockBytes bytes) with the distance of each
// (class, twist) from the goal entry, on `threads` threads. False, the table
// unfinished, when *abandon became true.
template <class Space>
bool FillNibbleDepths(const Space& space, const fast::TableView& t, std::uint8_t* table, std::size_t goalClass,
                      int goalTwist, int threads, const LayerDone& onLayer,
                      const std::atomic<bool>* abandon = nullptr) {
  using namespace nibble_detail;
  const std::size_t classes = space.Classes();
  const std::size_t total = classes * fast::kTwists;
  std::fill(table, table + classes * kBlockBytes, std::uint8_t{0xFF});
  std::size_t filled = 0;
  for (int s = 0; s < fast::kSyms; ++s)
    if (space.Self(goalClass) >> s & 1)
      filled += SetIfUnknown(table, goalClass, t.twistConj[goalTwist * fast::kSyms + s], 0);
  threads = std::max(threads, 1);
  auto givenUp = [abandon] { return abandon && abandon->load(std::memory_order_relaxed); };

  for (int depth = 0; depth + 1 < kUnknownNibble; ++depth) {
    const bool backwards = filled > total / 3;
    std::atomic<std::size_t> nextClass{0};
    std::atomic<std::size_t> added{0};
    auto work = [&] {
      std::uint32_t nb[fast::kMoves];
      std::size_t mine = 0;
      constexpr std::size_t kChunk = 64;
      for (;;) {
        const std::size_t from = nextClass.fetch_add(kChunk, std::memory_order_relaxed);
        if (from >= classes || givenUp()) break;
        for (std::size_t c = from; c < std::min(classes, from + kChunk); ++c) {
          if (!backwards) {
            bool computed = false;
            for (int tw = 0; tw < fast::kTwists; ++tw) {
              if (Load(table, c, tw) != depth) continue;
              if (!computed) space.Neighbours(c, nb), computed = true;
              for (int m = 0; m < fast::kMoves; ++m) {
                const std::size_t c2 = nb[m] >> 4;
                const int t2 = t.twistConj[t.twistMove[tw * fast::kMoves + m] * fast::kSyms + (nb[m] & 15)];
                if (Load(table, c2, t2) != kUnknownNibble) continue;
                const std::uint16_t self = space.Self(c2);
                for (int s = 0; s < fast::kSyms; ++s)
                  if (self >> s & 1) mine += SetIfUnknown(table, c2, t.twistConj[t2 * fast::kSyms + s], depth + 1);
              }
            }
          } else {
            space.Neighbours(c, nb);
            std::uint8_t* block = table + c * kBlockBytes;
            for (int tw = 0; tw < fast::kTwists; ++tw) {
              if (Load(table, c, tw) != kUnknownNibble) continue;
              for (int m = 0; m < fast::kMoves; ++m) {
                const int t2 = t.twistConj[t.twistMove[tw * fast::kMoves + m] * fast::kSyms + (nb[m] & 15)];
                if (Load(table, nb[m] >> 4, t2) == depth) {
                  // Only this thread writes this class's bytes in a backward layer.
                  std::atomic_ref<std::uint8_t> byte(block[tw >> 1]);
                  const int shift = tw & 1 ? 4 : 0;
                  const std::uint8_t old = byte.load(std::memory_order_relaxed);
                  byte.store(static_cast<std::uint8_t>((old & ~(15 << shift)) | (depth + 1) << shift),
                             std::memory_order_relaxed);
                  ++mine;
                  break;
                }
              }
            }
          }
        }
      }
      added.fetch_add(mine, std::memory_order_relaxed);
    };
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i) pool.emplace_back(work);
    work();
    for (auto& th : pool) th.join();
    if (givenUp()) return false;
    if (added.load() == 0) break;
    filled += added.load();
    if (onLayer) onLayer(depth + 1, filled);
  }
  // The padding entry of each block reads as solved, so no entry of a
  // finished table is unknown.
  for (std::size_t c = 0; c < classes; ++c) table[c * kBlockBytes + kBlockBytes - 1] &= 0x0F;
  return true;
}

}  // namespace optimal
