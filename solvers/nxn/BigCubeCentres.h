#pragma once
// Work in progress, not called by the solver: stage 1's beam stalls a few
// moves short of its goal (table sum 2–4 over the orbits, and no finish
// within 7 more moves), because the orbits are coupled (the inner layers
// turn with the outer ones) and per-orbit tables cannot see it. Kept for the
// next attempt (tables over orbit pairs, or orbit groups staged in turn).
//
// Centres of a 6×6×6 or 7×7×7 in three staged searches over every centre
// orbit of 24 pieces at once (four at order 6, six at order 7):
//   1. the centres of one colour pair onto U and D (block turns of up to
//      three layers from either face);
//   2. a second pair onto L and R (turns that keep U and D's centres there),
//      ending only where every wing orbit is even and stage 3 can finish;
//   3. every centre home (outer turns and half turns of the wider blocks).
// Each stage is a beam search ranked by the sum of per-orbit breadth-first
// distance tables (the mask of slots holding some colours, as for the 4×4×4
// phases): the joint distance is far beyond what an exact search over all
// orbits could reach, and the tables' sum steers a few hundred states well.
// The tables (about 200 MB at order 6, 300 MB at order 7) are built in memory
// on first use in a few seconds; when they cannot be had the caller reduces
// the other way.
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

// At most `count` centre solutions, fewest block turns first, each leaving
// every wing orbit even. `target` is the colour scheme the centres end in.
// Empty when the tables cannot be had or the searches found nothing.
std::vector<CentreSolution> SolveBigCubeCentres(const Geometry& g, const Stickers& s, const Scheme& scheme,
                                                size_t count);

}  // namespace nxn
