#pragma once
// 4×4×4 reduction in three searched phases (not yet used by the solver):
//   1. one colour pair's centres onto U and D (every block turn), by
//      iterative deepening over a centre table;
//   2. a second pair's centres onto L and R, with every centre where phase
//      3's turns can bring it home, and the wings spread so that each of the
//      two sets of twelve places that phase 3's turns keep apart holds one
//      wing of every edge, with the pairing and the wing permutation even
//      (turns that keep U and D's centres there: outer turns, Uw and Dw, wide
//      half turns), by iterative deepening over two centre tables, the wings
//      checked where the centres are done;
//   3. every centre home and every edge paired, by outer turns (F and B only
//      half turns) and wide half turns: a beam search rated by a pairing
//      table over three edges at a time and the centre table, finished from
//      an endgame table of every state within five turns of reduced (or a
//      short search into it where the beam gathers just outside), the 3×3×3
//      stage's edge-against-corner parity followed all the way.
// Why the solver does not use it yet: a solve takes some 3 s of CPU, most of
// it in phase 3's beam, and on about 4 cubes in 10 the beam finds no
// reduction (its tables see each triple of edges alone, so it settles on
// states where the last few edges need a long sequence). Where it succeeds
// the reduction is some 33 block turns (today's is about 45). The tables
// (about 146 MB) are built on first use in a few seconds and shared read-only.
#include <cstddef>
#include <vector>

#include "solvers/nxn/NxNReduce.h"

namespace nxn {

// Builds the tables on first use. False when they cannot be had (out of memory).
bool EdgePhaseTablesReady444();

// Bytes the tables take once built (0 before or when they cannot be had).
std::size_t EdgePhaseTableBytes444();

// Reductions of a valid 4×4×4 (stickers and scheme as Validate gave them),
// fewest block turns first; each leaves every centre solved, every edge
// paired and the outer layers solvable as a 3×3×3. Empty when the tables
// cannot be had or no phase-3 search finished.
std::vector<Reduction> ReduceByEdgePhases444(const Geometry& g, const Stickers& s, const Scheme& scheme);

}  // namespace nxn
