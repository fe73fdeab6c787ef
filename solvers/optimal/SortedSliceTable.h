#pragma once
// The optimal search's large pruning table: the exact distance from solved of
// (edge flips, places and order of the four middle-slice edges, corner
// twists), reduced by the 16 symmetries that keep the U–D axis. The search
// looks it up with each of the cube's three axes turned to U–D. Compared
// with the fast engine's phase-1 table it also knows the order of the slice
// edges, which raises its bounds by about one move on average.
//
// One block of bytes, so that it can be one file mapped read-only:
//   class and symmetry of each (sorted slice, flip): 32 bits, class << 4 | sym;
//   each class's representative (sorted slice × 2048 + flip);
//   the symmetries fixing each representative;
//   the distances, four bits each, one block of kBlockBytes per class (see
//   NibbleDepths.h).
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "solvers/fast/Tables.h"
#include "solvers/optimal/NibbleDepths.h"

namespace optimal {

constexpr std::size_t kFlipSorted = std::size_t{fast::kFlips} * fast::kSortedEdges;  // 24 330 240
constexpr std::size_t kSortedClasses = 1523864;

struct SortedSliceView {
  const std::uint32_t* classSym = nullptr;  // [sorted slice × 2048 + flip]
  const std::uint32_t* rep = nullptr;       // [class]
  const std::uint16_t* self = nullptr;      // [class]
  const std::uint8_t* depth = nullptr;      // [class × kBlockBytes + twist / 2], low nibble for even twists
  const std::uint16_t* twistConj = nullptr; // the fast engine's twist conjugates

  int Distance(int flip, int sorted, int twist) const {
    const std::uint32_t cs = classSym[static_cast<std::size_t>(sorted) * fast::kFlips + flip];
    return NibbleAt(depth, cs >> 4, twistConj[twist * fast::kSyms + (cs & 15)]);
  }
  // Where the entry of these coordinates lies, for prefetching.
  const std::uint8_t* EntryOf(int flip, int sorted, int twist) const {
    const std::uint32_t cs = classSym[static_cast<std::size_t>(sorted) * fast::kFlips + flip];
    return depth + (cs >> 4) * kBlockBytes + (twistConj[twist * fast::kSyms + (cs & 15)] >> 1);
  }
};

// The block's size in bytes (about 1.77 GB).
std::size_t SortedSliceBytes();

SortedSliceView SortedSliceViewOf(const std::uint8_t* block, const fast::TableView& tables);

// Fills the block (SortedSliceBytes(), any contents) on `threads` threads
// (0: every core), with progress 0..1. False, the block unusable, when
// *abandon became true.
bool BuildSortedSlice(std::uint8_t* block, const fast::TableView& tables, const fast::Progress& progress,
                      int threads = 0, const std::atomic<bool>* abandon = nullptr);

// The classes alone, in the first SortedSliceClassBytes() bytes of a block:
// for checking them without the distances. False when their count is not
// kSortedClasses.
std::size_t SortedSliceClassBytes();
bool BuildSortedSliceClasses(std::uint8_t* block);

// Every class number, symmetry and representative in range and no distance
// unknown. False names nothing more; the caller rebuilds.
bool SortedSliceInRange(const std::uint8_t* block);

}  // namespace optimal
