#pragma once
// The centres of a 5×5×5 (the X- and +-pieces: two orbits of 24 around the
// fixed middles) in three staged searches over both orbits at once:
//   1. the U/D colours onto U and D (every outer and wide turn);
//   2. the L/R colours onto L and R (U/D-axis turns, outer turns, wide half
//      turns), ending only where the wings' permutation is even and stage 3
//      can reach home;
//   3. every centre home (outer turns and wide half turns).
// Each stage is a beam search ranked by the sum of the two orbits' distance
// tables; solutions of a stage enter the next stage's beam at the depth of
// their length, so the beam weighs whole lengths. Where the beam stalls short
// of the goal, an exact search bounded by the larger table distance finishes.
// The tables (six of 16 MB) are built in memory on first use in well under a
// second; when they cannot be had the caller reduces the other way.
#include <cstddef>
#include <vector>

#include "solvers/nxn/CentrePhases.h"
#include "solvers/nxn/NxNGeometry.h"
#include "solvers/nxn/NxNValidate.h"

namespace nxn {

// True for the order solved this way (5).
bool HasCentres555(int order);

// Builds the tables on first use; false when they cannot be had.
bool Centres555TablesReady();

// Bytes the tables take once built (0 before or when they cannot be had).
std::size_t Centres555TableBytes();

// At most `count` centre solutions of a 5×5×5, fewest block turns first, each
// leaving the wings' permutation even (the edge pairing keeps it so). Empty
// when the tables cannot be had or the searches found nothing.
std::vector<CentreSolution> SolveCentres555(const Geometry& g, const Stickers& s, const Scheme& scheme,
                                            size_t count);

}  // namespace nxn
