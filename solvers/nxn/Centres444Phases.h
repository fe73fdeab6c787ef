#pragma once
// 4×4×4 centres in three searched phases, each walking down a breadth-first
// distance table:
//   1. the centres of one colour pair onto U and D (every block turn);
//   2. the centres of a second pair onto L and R, so that the third lands on
//      F and B (turns that keep U and D's centres there: U/D-axis turns, outer
//      turns, wide half turns);
//   3. every centre home (outer turns and wide half turns only).
// Phase 2 ends only where phase 3 can finish. Each phase yields several
// solutions, and the whole centre solutions come back shortest first, so the
// caller can carry a few of them on through edge pairing.
#include <array>
#include <vector>

#include "solvers/nxn/NxNGeometry.h"
#include "solvers/nxn/NxNMoves.h"
#include "solvers/nxn/NxNValidate.h"

namespace nxn {

struct CentreSolution444 {
  MoveList moves;                    // in the cube's own frame
  std::array<int, 3> phaseTurns{};   // block turns of each phase
  Scheme target{};                   // the colour of each face once the centres are home
  int wingParity = 0;                // of the wing orbit afterwards (1: the edges need a flip)
  int blockTurns = 0;                // of all three phases, merged
};

// Builds the phase tables (about 50 MB, well under a second) on first use.
// False when they cannot be had (out of memory); the caller then reduces
// the other way.
bool CentrePhaseTables444Ready();

// At most `count` centre solutions, fewest block turns (plus the cost of a
// wing-parity fix) first. Empty when the tables cannot be had.
std::vector<CentreSolution444> SolveCentresByPhases444(const Geometry& g, const Stickers& s, const Scheme& scheme,
                                                       size_t count);

}  // namespace nxn
