#pragma once
// Edge pairing by slice brackets, before the wing 3-cycles finish the job.
//
// A bracket is S · X Y X⁻¹ · S⁻¹: S a block turn that takes inner layers along
// (Rw-style, one block turn) or a run of inner layers alone, X an outer turn
// off S's axis and Y an outer turn on it; while S is turned, a few more
// X Y X⁻¹ may follow. Every face off S's axis ends unturned and the faces on it are whole,
// so the centres come back solved while wings change partners; the wing
// permutation of every orbit stays even. Each step performs the bracket (with
// at most one outer setup turn before it) that pairs the most pieces per block
// turn; it stops when no bracket gains.
#include <cstddef>
#include <vector>

#include "solvers/nxn/NxNGeometry.h"
#include "solvers/nxn/NxNMoves.h"
#include "solvers/nxn/NxNValidate.h"

namespace nxn {

// Pairs edges on a cube whose centres are solved and whose wing orbits are
// even; appends the moves. At even orders a fully paired cube whose 3×3×3
// view has odd permutation parity then gets two edges swapped.
void PairEdgesBySlices(const Geometry& g, Stickers& s, const Scheme& scheme, MoveList& moves);

// At even orders, where a fully paired cube's 3×3×3 view has odd permutation
// parity, swaps two edges (appending the moves); otherwise does nothing.
void SwapEdgesForEvenParity(const Geometry& g, Stickers& s, const Scheme& scheme, MoveList& moves);

// One pairing step: at most one outer setup turn, then a bracket (with the
// further X Y X⁻¹ that pay while its slice is turned) or a wing 3-cycle.
struct PairingStep {
  MoveList moves;
};

// The `most` steps that pair the most pieces per block turn on this cube,
// best first; empty when no step pairs anything more.
std::vector<PairingStep> PairingSteps(const Geometry& g, const Stickers& s, size_t most);

// Number of edge slots whose pieces (wings and, at odd orders, the middle
// edge) do not all show the same two colours.
int UnpairedEdges(const Geometry& g, const Stickers& s);

// Edge pieces that already agree with the rest of their slot, summed over the
// slots, and the most there can be (every edge paired).
int AgreeingEdgePieces(const Geometry& g, const Stickers& s);
int EdgePieces(const Geometry& g);

}  // namespace nxn
