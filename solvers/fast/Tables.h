#pragma once
// Every table of the fast two-phase engine, laid out in one block of bytes so
// that the block can be written as one file and mapped back read-only. The
// views below point into that block; nothing in it changes after building.
//
// Coordinates and their symmetry classes (16 symmetries keeping the U–D axis):
//   flipslice = 2048 × slice + flip, reduced to kFlipSliceClasses classes;
//   corner permutation, reduced to kCornerClasses classes.
// Phase 1 prunes with the exact distance of (flipslice class, twist), phase 2
// with that of (corner class, U/D edge permutation), both conjugated into the
// class representative's frame, and with (corner permutation, slice order).
//
// A phase-1 entry also says, for each face, which of its three turns bring the
// distance down or keep it: the search then looks up only the children that
// can still finish in time instead of all of them. The three children of one
// face are one turn apart, so their distances span at most two neighbouring
// values; four bits a face say which: bit 3 set when some turn of the face
// goes one further away (bits 0–2 then mark the turns that keep the
// distance), clear otherwise (bits 0–2 mark the turns that bring it down).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "solvers/fast/Cubie.h"

namespace fast {

constexpr int kFlipSlices = kFlips * kSlices;  // 1013760
constexpr int kFlipSliceClasses = 64430;
constexpr int kCornerClasses = 2768;
constexpr std::uint8_t kUnknownDepth = 0xFF;
constexpr std::uint32_t kAllMoves = (1u << kMoves) - 1;

// The phase-2 moves: U, U2, U', D, D2, D' and the half turns of R, F, L, B.
constexpr int kPhase2Moves[10] = {0, 1, 2, 4, 7, 9, 10, 11, 13, 16};
inline bool IsPhase2Move(int move) { return move / 3 % 3 == 0 || move % 3 == 1; }

struct TableView {
  const std::uint16_t* twistMove = nullptr;   // [twist × 18 + move]
  const std::uint16_t* flipMove = nullptr;    // [flip × 18 + move]
  const std::uint16_t* sortedMove = nullptr;  // [sorted edges × 18 + move], any set of four edges
  const std::uint16_t* sliceMove = nullptr;   // [slice × 18 + move]
  const std::uint16_t* cornerMove = nullptr;  // [corner permutation × 18 + move]
  const std::uint16_t* udEdgeMove = nullptr;  // [U/D edge permutation × 18 + move], phase-2 moves only
  const std::uint16_t* udFromUAndD = nullptr; // [U edges (< 1680) × 24 + D edges mod 24] → U/D edge permutation
  const std::uint16_t* twistConj = nullptr;   // [twist × 16 + sym] → twist of S·c·S⁻¹
  const std::uint16_t* udEdgeConj = nullptr;  // [U/D edge permutation × 16 + sym]
  const std::uint16_t* flipSliceClass = nullptr;  // [flipslice] → class
  const std::uint8_t* flipSliceSym = nullptr;     // [flipslice] → sym taking it to its class's representative
  const std::uint32_t* flipSliceRep = nullptr;    // [class] → representative flipslice
  const std::uint16_t* flipSliceSelf = nullptr;   // [class] → mask of syms fixing the representative
  const std::uint32_t* flipSliceClassSym = nullptr;  // [flipslice] → 16 × class + sym: both in one read
  const std::uint16_t* cornerClass = nullptr;
  const std::uint8_t* cornerSym = nullptr;
  const std::uint16_t* cornerRep = nullptr;
  const std::uint16_t* cornerSelf = nullptr;
  const std::uint8_t* cornSliceDepth = nullptr;  // [corner permutation × 24 + slice order], phase-2 moves
  const std::uint8_t* phase2Depth = nullptr;     // [corner class × 40320 + U/D edge permutation]
  // [flipslice class × 2187 + twist]: the distance in the low byte, then four
  // bits for each face U R F D L B of the representative (see above).
  const std::uint32_t* phase1 = nullptr;
  // [(slack × 16 + sym) × 6 + face] × 16 + four bits → the turns of the cube
  // itself they allow (not in the block: made once per process).
  const std::uint32_t* phase1Turns = nullptr;

  // Where a cube's phase-1 entry lies; sym is the symmetry into its class's frame.
  std::size_t Phase1Index(int flipSlice, int twist, int& sym) const {
    const std::uint32_t classSym = flipSliceClassSym[flipSlice];
    sym = static_cast<int>(classSym & 15);
    return static_cast<std::size_t>(classSym >> 4) * kTwists + twistConj[twist * kSyms + sym];
  }
  // The exact phase-1 distance of a cube with these coordinates.
  int Phase1Distance(int flip, int slice, int twist) const {
    int sym = 0;
    return static_cast<int>(phase1[Phase1Index(kFlips * slice + flip, twist, sym)] & 0xFF);
  }
  // The turns after which a cube with this entry can still reach the goal of
  // phase 1 in togo − 1 more turns, where togo − distance = slack.
  std::uint32_t Phase1Turns(std::uint32_t entry, int sym, int slack) const {
    if (slack >= 2) return kAllMoves;
    const std::uint32_t* map = phase1Turns + (slack * kSyms + sym) * kFaces * 16;
    std::uint32_t turns = 0;
    for (int face = 0; face < kFaces; ++face) turns |= map[face * 16 + (entry >> (8 + 4 * face) & 15)];
    return turns;
  }
  // A lower bound of the phase-2 distance (exact for corners and U/D edges).
  int Phase2Distance(int corners, int udEdges, int sliceOrder) const {
    const int a = phase2Depth[static_cast<std::size_t>(cornerClass[corners]) * kUdEdgePerms +
                              udEdgeConj[udEdges * kSyms + cornerSym[corners]]];
    const int b = cornSliceDepth[corners * kSlicePerms + sliceOrder];
    return a > b ? a : b;
  }
};

// Where each table lies in the block, and the block's size.
struct Section {
  const char* name;
  std::size_t elementBytes;
  std::size_t count;
  std::size_t offset;  // filled by Layout
};
constexpr int kSections = 21;
struct Layout {
  Section sections[kSections];
  std::size_t bytes = 0;
};
const Layout& TheLayout();

// Points the views into a block of TheLayout().bytes bytes.
TableView ViewOf(const std::uint8_t* block);

// Progress while building: the part done, 0 to 1.
using Progress = std::function<void(double)>;

// Fills the block (TheLayout().bytes bytes, any contents) with every table,
// using `threads` threads (0: every core). False, the block unusable, when
// *abandon became true (the program is closing).
bool BuildTables(std::uint8_t* block, const Progress& progress, int threads = 0,
                 const std::atomic<bool>* abandon = nullptr);

// Checks a loaded block: every entry of every table in its range (the
// distances below 32; left out with withDepths false, for a caller that
// checked them itself). False names nothing more; the caller rebuilds.
bool TablesInRange(const std::uint8_t* block, bool withDepths = true);
// Where the distance tables begin; they fill the block from there on: first
// the tables of one byte an entry, then from Phase1TableOffset() the phase-1
// table of four bytes an entry with the distance in its low byte.
std::size_t DepthTablesOffset();
std::size_t Phase1TableOffset();
// Memory a build needs on top of the block.
std::size_t BuildScratchBytes();

}  // namespace fast
