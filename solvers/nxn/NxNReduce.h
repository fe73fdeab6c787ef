#pragma once
// Reduction of an N×N×N cube (N ≥ 4) to a 3×3×3: every centre solved, every
// edge paired, and the outer layers' view solvable as a 3×3×3 (even
// permutation and flip parity). The centres are solved in all 24 whole-cube
// orientations, the edges only in the few whose centres came cheapest; the
// fewest block turns (BlockTurnCount) win.
#include <map>
#include <vector>

#include "solvers/nxn/NxNGeometry.h"
#include "solvers/nxn/NxNMoves.h"
#include "solvers/nxn/NxNValidate.h"

namespace nxn {

struct Reduction {
  MoveList moves;       // in the cube's own frame
  int orientation = 0;  // 1..24, the orientation whose reduction won
  std::vector<SolveStage> stages;  // the moves' stages in order (may be left empty)
};

// The stickers must be valid (Validate returned 0 with this scheme). False
// only if no orientation reached a reduced cube.
bool Reduce(const Geometry& g, const Stickers& s, const Scheme& scheme, Reduction& out);

// A few reductions, shortest first, for the caller to finish each and keep
// the shortest whole solution (one at the orders without phase searches).
// Empty only if none reached a reduced cube.
std::vector<Reduction> Reductions(const Geometry& g, const Stickers& s, const Scheme& scheme);

// The reduction in one frame (the stickers as given), moves appended in that frame.
bool ReduceInFrame(const Geometry& g, Stickers& s, const Scheme& scheme, MoveList& moves);

bool IsSolved(const Geometry& g, const Stickers& s);

// Permutation parity of the first wing orbit against the solved cube under the scheme.
int WingParityOf(const Geometry& g, const Stickers& s, const Scheme& scheme);
// The same for every wing orbit, by orbit id.
std::map<int, int> WingOrbitParities(const Geometry& g, const Stickers& s, const Scheme& scheme);

// The reduction by the method before phase searches, all orders; what order 4
// falls back on when its phase tables cannot be had.
bool ReduceByLibrary(const Geometry& g, const Stickers& s, const Scheme& scheme, Reduction& out);

}  // namespace nxn
