#pragma once
// Centres of a 4×4×4 or 5×5×5 in three searched phases, each an
// iterative-deepening search over breadth-first distance tables (one per
// centre orbit: 24 pieces at order 4, the X and + pieces at order 5):
//   1. the centres of one colour pair onto U and D (every block turn);
//   2. the centres of a second pair onto L and R, so that the third lands on
//      F and B (turns that keep U and D's centres there: U/D-axis turns, outer
//      turns, wide half turns);
//   3. every centre home (outer turns and wide half turns only).
// Phase 2 ends only where phase 3 can finish. At order 4 any whole-cube turn
// of the colour scheme is a goal, so every pair is tried on U/D; at order 5
// the fixed middle centres name the goal. Each phase yields several
// solutions, and whole centre solutions come back shortest first, so the
// caller can carry a few of them on through edge pairing.
#include <array>
#include <cstddef>
#include <vector>

#include "solvers/nxn/NxNGeometry.h"
#include "solvers/nxn/NxNMoves.h"
#include "solvers/nxn/NxNValidate.h"

namespace nxn {

struct CentreSolution {
  MoveList moves;                    // in the cube's own frame
  std::array<int, 3> phaseTurns{};   // block turns of each phase
  Scheme target{};                   // the colour of each face once the centres are home
  int wingParity = 0;                // of the (first) wing orbit afterwards
  int blockTurns = 0;                // of all three phases, merged
};

// True for the orders solved this way (4; the tables and searches also take order 5).
bool HasCentrePhases(int order);

// Builds the order's phase tables (about 50 MB at order 4, 100 MB at order 5;
// well under a second each) on first use. False when they cannot be had
// (out of memory); the caller then reduces the other way.
bool CentrePhaseTablesReady(int order);

// Bytes the order's tables take once built (0 before or when they cannot be had).
std::size_t CentrePhaseTableBytes(int order);

// At most `count` centre solutions, fewest block turns first. At order 4 a
// solution leaving the wing orbit odd counts the edge-flip algorithm it will
// need; at order 5 only solutions leaving the wing orbit even come back (the
// edge pairing keeps that parity). Empty when the tables cannot be had.
std::vector<CentreSolution> SolveCentresByPhases(const Geometry& g, const Stickers& s, const Scheme& scheme,
                                                 size_t count);

// The colours of the scheme's opposite-face pair `pair` (faces 2·pair and
// 2·pair+1), one bit each.
std::uint32_t PairColours(const Scheme& scheme, int pair);

// A legal colour scheme (a whole-cube turn of `scheme`) with pair p on U/D and
// pair q on L/R; at odd orders the scheme itself.
Scheme TargetFor(const Geometry& g, const Scheme& scheme, int p, int q);

}  // namespace nxn
