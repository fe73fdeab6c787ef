#pragma once
// The inverse cube, one byte a piece, for the optimal search: the inverse has
// the same distance from solved, so its lookups bound the search too. A move
// m applied to the cube applies m⁻¹ before its inverse, which renames pieces
// rather than moving places; the coordinate move tables cannot follow that,
// but one byte table a move can.
#include <cstdint>

#include "solvers/fast/Cubie.h"

namespace optimal {

struct Pieces {
  std::uint8_t corner[fast::kCorners];  // 3 × piece + twist
  std::uint8_t edge[fast::kEdges];      // 2 × piece + flip
};

struct PieceTables {
  std::uint8_t cornerBefore[fast::kMoves][24];  // a corner's byte when move m⁻¹ comes first
  std::uint8_t edgeBefore[fast::kMoves][24];
  std::uint16_t places[1 << fast::kEdges];  // places of the slice edges (bit mask) → rank × 24
  std::uint8_t order[256];                  // their labels in place order, two bits each → rank
};

// Made once per process.
const PieceTables& ThePieceTables();

Pieces PiecesOf(const fast::Cubie& c);

// The pieces with move m applied before them.
inline void MoveBefore(const PieceTables& pt, const Pieces& from, int m, Pieces& to) {
  const std::uint8_t* corner = pt.cornerBefore[m];
  const std::uint8_t* edge = pt.edgeBefore[m];
  for (int i = 0; i < fast::kCorners; ++i) to.corner[i] = corner[from.corner[i]];
  for (int i = 0; i < fast::kEdges; ++i) to.edge[i] = edge[from.edge[i]];
}

// The phase-1 coordinates of the pieces, numbered as fast::Flip,
// fast::SliceSorted and fast::Twist number them.
struct AxisCoords {
  int flip, sorted, twist;
};

inline AxisCoords CoordsOf(const PieceTables& pt, const Pieces& p) {
  int twist = 0;
  for (int i = 0; i < 7; ++i) twist = 3 * twist + p.corner[i] % 3;
  int flip = 0, mask = 0, order = 0, found = 0;
  for (int i = 0; i < fast::kEdges; ++i) {
    const int e = p.edge[i];
    if (i < 11) flip = 2 * flip + (e & 1);
    if (e >= 16) {  // a slice edge (pieces 8..11)
      mask |= 1 << i;
      order |= (e / 2 - 8) << (2 * found++);
    }
  }
  return {flip, pt.places[mask] + pt.order[order], twist};
}

}  // namespace optimal
