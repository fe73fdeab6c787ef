/*
 * Lays out and fills one block of bytes. It holds a class-and-symmetry word for each (sorted
 * slice, flip) coordinate, each class's representative and its mask of fixing symmetries, then
 * four-bit distances for each class; each region starts on a 4096-byte boundary. BuildClasses
 * walks the raw coordinates in order, makes each unlabelled one a representative, and labels all
 * its conjugates. SortedSpace then hands FillNibbleDepths the move neighbours of each class, so it
 * can fill the distances outward from the solved class. SortedSliceViewOf wraps a finished block
 * for lookups, and SortedSliceInRange checks one loaded from a file.
 */
#include "solvers/optimal/SortedSliceTable.h"

#include <algorithm>
#include <cstring>
#include <thread>

namespace optimal {

namespace {

struct Offsets {
  std::size_t classSym, rep, self, depth, bytes;
};

// Rounds up to a multiple of 4096: RoundUp(1) is 4096, and RoundUp(4096) stays 4096.
constexpr std::size_t RoundUp(std::size_t n) { return (n + 4095) / 4096 * 4096; }

// Computed at compile time. For example, classSym takes 4 × 24 330 240 = 97 320 960 bytes, already
// a multiple of 4096, so rep begins at 97 320 960.
constexpr Offsets kAt = [] {
  Offsets o{};
  o.classSym = 0;
  o.rep = RoundUp(o.classSym + 4 * kFlipSorted);
  o.self = RoundUp(o.rep + 4 * kSortedClasses);
  o.depth = RoundUp(o.self + 2 * kSortedClasses);
  o.bytes = RoundUp(o.depth + kBlockBytes * kSortedClasses);
  return o;
}();

template <class T>
T* At(std::uint8_t* block, std::size_t offset) {
  return reinterpret_cast<T*>(block + offset);
}

// Inverse of RawOf, where raw = sorted × kFlips + flip. With 2048 flips, raw 4097 gives sorted 2
// and flip 1.
fast::Cubie CubeOf(std::size_t raw) {
  fast::Cubie c;
  fast::SetSortedEdges(c, 8, static_cast<int>(raw / fast::kFlips));
  fast::SetFlip(c, static_cast<int>(raw % fast::kFlips));
  return c;
}

std::size_t RawOf(const fast::Cubie& c) {
  return static_cast<std::size_t>(fast::SliceSorted(c)) * fast::kFlips + static_cast<std::size_t>(fast::Flip(c));
}

// Classes: the first member met is the representative; each member notes the
// symmetry that takes it there. False when the count is not the expected one
// (the layout would not fit).
bool BuildClasses(std::uint8_t* block) {
  auto* classSym = At<std::uint32_t>(block, kAt.classSym);
  auto* rep = At<std::uint32_t>(block, kAt.rep);
  auto* self = At<std::uint16_t>(block, kAt.self);
  // All ones marks a coordinate not yet placed in any class.
  std::fill(classSym, classSym + kFlipSorted, 0xFFFFFFFFu);
  std::size_t classes = 0;
  for (std::size_t raw = 0; raw < kFlipSorted; ++raw) {
    if (classSym[raw] != 0xFFFFFFFFu) continue;
    // A class beyond kSortedClasses would write past the rep and self regions, so the build stops
    // here.
    if (classes == kSortedClasses) return false;
    const fast::Cubie c = CubeOf(raw);
    rep[classes] = static_cast<std::uint32_t>(raw);
    self[classes] = 0;
    for (int s = 0; s < fast::kSyms; ++s) {
      const std::size_t y = RawOf(fast::Conjugate(c, fast::SymCube(s)));
      // Bit s is set when symmetry s maps the representative onto itself.
      if (y == raw) self[classes] |= static_cast<std::uint16_t>(1 << s);
      // Only the first symmetry that reaches y is kept. It stores the inverse of s, packed as
      // class << 4 | sym; class 3 with sym 5 is stored as 53.
      if (classSym[y] == 0xFFFFFFFFu)
        classSym[y] = static_cast<std::uint32_t>(classes << 4 | static_cast<std::size_t>(fast::SymInverse(s)));
    }
    ++classes;
  }
  return classes == kSortedClasses;
}

struct SortedSpace {
  const fast::TableView& t;
  const std::uint32_t* classSym;
  const std::uint32_t* rep;
  const std::uint16_t* self;
  std::size_t Classes() const { return kSortedClasses; }
  // For each move, the move tables are applied to the representative's sorted and flip parts.
  // out[m] gets the class word of the result, including its symmetry in the low four bits.
  void Neighbours(std::size_t cls, std::uint32_t* out) const {
    const std::uint32_t r = rep[cls];
    const std::size_t sorted = r / fast::kFlips;
    const std::size_t flip = r % fast::kFlips;
    for (int m = 0; m < fast::kMoves; ++m)
      out[m] = classSym[std::size_t{t.sortedMove[sorted * fast::kMoves + m]} * fast::kFlips +
                        t.flipMove[flip * fast::kMoves + m]];
  }
  std::uint16_t Self(std::size_t cls) const { return self[cls]; }
};

}  // namespace

std::size_t SortedSliceBytes() { return kAt.bytes; }
// The class regions end where the distances begin, so they fill the first kAt.depth bytes.
std::size_t SortedSliceClassBytes() { return kAt.depth; }
bool BuildSortedSliceClasses(std::uint8_t* block) { return BuildClasses(block); }

SortedSliceView SortedSliceViewOf(const std::uint8_t* block, const fast::TableView& tables) {
  // The const is cast away only to reuse At; every pointer stored in the view is const again.
  auto* b = const_cast<std::uint8_t*>(block);
  SortedSliceView v;
  v.classSym = At<const std::uint32_t>(b, kAt.classSym);
  v.rep = At<const std::uint32_t>(b, kAt.rep);
  v.self = At<const std::uint16_t>(b, kAt.self);
  v.depth = b + kAt.depth;
  v.twistConj = tables.twistConj;
  return v;
}

bool BuildSortedSlice(std::uint8_t* block, const fast::TableView& tables, const fast::Progress& progress, int threads,
                      const std::atomic<bool>* abandon) {
  // hardware_concurrency may return 0, so max keeps at least one thread.
  if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  auto report = [&](double part) {
    if (progress) progress(part);
  };
  report(0);
  // The block may hold anything. Zeroing it also clears the padding between regions, which nothing
  // else writes, so the checksum does not depend on earlier contents.
  std::memset(block, 0, kAt.bytes);
  if (!BuildClasses(block)) return false;
  report(0.02);
  const SortedSpace space{tables, At<std::uint32_t>(block, kAt.classSym), At<std::uint32_t>(block, kAt.rep),
                          At<std::uint16_t>(block, kAt.self)};
  // goal is the class word of the solved slice with flip 0. Its class, and twist 0 conjugated by
  // its symmetry, are where the fill starts.
  const std::uint32_t goal = space.classSym[std::size_t{fast::kSolvedSliceSorted} * fast::kFlips];
  // Every class has one entry per twist; filled counts are divided by this total.
  const double total = static_cast<double>(kSortedClasses) * fast::kTwists;
  // The last layers hold most entries and take most of the time: progress by
  // the square of the part filled keeps the bar's pace more even.
  return FillNibbleDepths(
      space, tables, block + kAt.depth, goal >> 4, tables.twistConj[goal & 15], threads,
      [&](int, std::size_t filled) {
        const double part = static_cast<double>(filled) / total;
        // Half filled gives 0.02 + 0.98 × 0.25 = 0.265.
        report(0.02 + 0.98 * part * part);
      },
      abandon);
}

bool SortedSliceInRange(const std::uint8_t* block) {
  const auto* classSym = reinterpret_cast<const std::uint32_t*>(block + kAt.classSym);
  const auto* rep = reinterpret_cast<const std::uint32_t*>(block + kAt.rep);
  std::uint32_t worstClass = 0;
  // The high bits of each word are the class number; the low four are the symmetry.
  for (std::size_t i = 0; i < kFlipSorted; ++i) worstClass = std::max(worstClass, classSym[i] >> 4);
  std::uint32_t worstRep = 0;
  for (std::size_t i = 0; i < kSortedClasses; ++i) worstRep = std::max(worstRep, rep[i]);
  if (worstClass >= kSortedClasses || worstRep >= kFlipSorted) return false;
  // No nibble is 15 (unknown): a nibble is 15 when all its four bits are set.
  const std::uint8_t* depth = block + kAt.depth;
  const std::size_t size = kBlockBytes * kSortedClasses;
  std::uint64_t unknown = 0;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, depth + i, 8);
    // After ANDing the four shifts, bit 4k survives only when nibble k has all four bits set. A
    // byte 0xF3 leaves bit 4 set but not bit 0.
    unknown |= w & w >> 1 & w >> 2 & w >> 3 & 0x1111111111111111ull;
  }
  // Handles the bytes left over when the size is not a multiple of 8.
  for (; i < size; ++i) unknown |= (depth[i] & 15) == 15 || depth[i] >> 4 == 15;
  return unknown == 0;
}

}  // namespace optimal
