#pragma once
// The X-centres (those on a face's diagonals: two orbits of 24 at orders 6
// and 7) of a 6×6×6 or 7×7×7 in three staged searches over both orbits at once:
//   1. the X-centres of one colour pair onto U and D (block turns of up to
//      three layers from either face);
//   2. a second pair onto L and R (turns that keep U and D's centres there),
//      ending only where every wing orbit is even and stage 3 can finish;
//   3. every X-centre home (outer turns and half turns of the wider blocks).
// With the inner layers turned only as blocks from a face, each orbit moves
// as the centres of a 4×4×4. Each stage is a beam search ranked by the sum of
// per-orbit breadth-first distance tables (the mask of slots holding some
// colours, as for the 4×4×4 phases); where the beam stalls short of the goal,
// an exact search bounded by the largest table distance finishes it.
// The other centre orbits are left to the caller. Over all four orbits of a
// 6×6×6 the beam stalls a few moves short of stage 1's goal with no finish
// within seven more moves: the orbits are coupled through the inner layers
// in ways per-orbit tables cannot see (tables over orbit pairs would).
// The tables (about 100 MB per order) are built in memory on first use in
// about a second; when they cannot be had the caller reduces the other way.
#include <cstddef>
#include <vector>

#include "solvers/nxn/CentrePhases.h"
#include "solvers/nxn/NxNGeometry.h"
#include "solvers/nxn/NxNValidate.h"

namespace nxn {

// True for the orders solved this way (6 and 7).
bool HasBigCubeCentreStages(int order);

// Builds the order's tables on first use; false when they cannot be had.
bool BigCubeCentreTablesReady(int order);

// Bytes the order's tables take once built (0 before or when they cannot be had).
std::size_t BigCubeCentreTableBytes(int order);

// At most `count` X-centre solutions, fewest block turns first, each leaving
// every wing orbit even. `target` is the colour scheme the X-centres end in
// (a whole-cube turn of `scheme`; `scheme` itself at order 7). Empty when the
// tables cannot be had or the searches found nothing. With `retryStalled`
// a second stage that finds nothing runs again with the wing parities weighed.
std::vector<CentreSolution> SolveBigCubeCentres(const Geometry& g, const Stickers& s, const Scheme& scheme,
                                                size_t count, bool retryStalled = true);

}  // namespace nxn
