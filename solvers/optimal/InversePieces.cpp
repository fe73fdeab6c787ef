/*
 * Builds, once, the tables that follow coded pieces back through a move, plus the engine's
 * numbering of the four slice edges' places and order. A corner is coded as 3·place + twist and an
 * edge as 2·place + flip; PiecesOf codes a cube the same way.
 */
#include "solvers/optimal/InversePieces.h"

namespace optimal {

const PieceTables& ThePieceTables() {
  static const PieceTables tables = [] {
    PieceTables p{};
    for (int m = 0; m < fast::kMoves; ++m) {
      const fast::Cubie& before = fast::MoveCube(fast::InverseMove(m));
      // Codes run up to 24, which covers 8 corners × 3 twists and 12 edges × 2 flips. For example,
      // code 7 is corner 2 with twist 1, and also edge 3 with flip 1.
      for (int code = 0; code < 24; ++code) {
        const int corner = code / 3, edge = code / 2;
        p.cornerBefore[m][code] = static_cast<std::uint8_t>(3 * before.cp[corner] + (before.co[corner] + code % 3) % 3);
        p.edgeBefore[m][code] = static_cast<std::uint8_t>(2 * before.ep[edge] + ((before.eo[edge] + code % 2) & 1));
      }
    }
    // Both from the engine's own numbering of the slice edges' places and order.
    for (int mask = 0; mask < (1 << fast::kEdges); ++mask) {
      // Only masks with exactly four bits name a set of places for the four slice edges.
      if (__builtin_popcount(static_cast<unsigned>(mask)) != 4) continue;
      fast::Cubie c;
      int slice = 8, other = 0;
      // The mask's places get edges 8 and up in ascending order. Rounding down to a multiple of 24
      // drops the order part and keeps only the places.
      for (int q = 0; q < fast::kEdges; ++q) c.ep[q] = static_cast<std::uint8_t>(mask >> q & 1 ? slice++ : other++);
      p.places[mask] = static_cast<std::uint16_t>(fast::SliceSorted(c) / 24 * 24);
    }
    // packed holds four 2-bit labels, with slot k's label in bits 2k and 2k+1. Entries that repeat
    // a label stay 0, so 24 of the 256 are filled.
    for (int packed = 0; packed < 256; ++packed) {
      fast::Cubie c;
      bool seen[4] = {};
      bool valid = true;
      for (int k = 0; k < 4; ++k) {
        const int label = packed >> (2 * k) & 3;
        valid = valid && !seen[label];
        seen[label] = true;
        c.ep[8 + k] = static_cast<std::uint8_t>(8 + label);
      }
      if (valid) p.order[packed] = static_cast<std::uint8_t>(fast::SliceSorted(c) % 24);
    }
    return p;
  }();
  return tables;
}

Pieces PiecesOf(const fast::Cubie& c) {
  Pieces p{};
  for (int i = 0; i < fast::kCorners; ++i) p.corner[i] = static_cast<std::uint8_t>(3 * c.cp[i] + c.co[i]);
  for (int i = 0; i < fast::kEdges; ++i) p.edge[i] = static_cast<std::uint8_t>(2 * c.ep[i] + c.eo[i]);
  return p;
}

}  // namespace optimal
