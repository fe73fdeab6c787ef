#pragma once
// Edge pairing by a beam search over the slice brackets and wing 3-cycles.
//
// The greedy pairing takes the step that pairs the most pieces per block turn
// and never looks back; its early choices decide what the last edges cost. The
// beam keeps the most promising partial pairings (block turns so far plus an
// estimate for the pieces still apart), grows each by its best few steps, and
// keeps the shortest that pairs every edge (or, where brackets cannot, the one
// whose block turns and pieces left apart weigh least). Brackets keep the
// centres solved and the wing orbits even, as the greedy pairing's do.
#include <cstddef>

#include "solvers/nxn/NxNGeometry.h"
#include "solvers/nxn/NxNMoves.h"
#include "solvers/nxn/NxNValidate.h"

namespace nxn {

// On random 5×5×5 cubes eight by eight makes whole solutions about 7 block
// turns shorter than the greedy pairing for about a third more time per
// solve; wider beams gain little more.
struct PairingBeam {
  std::size_t width = 8;  // partial pairings kept after each step
  std::size_t branch = 8;  // steps tried from each
};

// Pairs the edges of a cube whose centres are solved and whose wing orbits
// are even, appending the moves: the better of the beam's pairing and the
// greedy pairing (PairEdgesBySlices), so never worse than the latter. At even
// orders a fully paired line ends as the greedy one does, with two edges
// swapped where the 3×3×3 view's parity is odd.
void PairEdgesByBeam(const Geometry& g, Stickers& s, const Scheme& scheme, MoveList& moves,
                     const PairingBeam& beam = {});

}  // namespace nxn
