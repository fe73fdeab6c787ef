#pragma once
// The corners' distance table filled as the large table is (four bits an
// entry, classes × twists): the smallest space of that shape, for tests.
#include <cstdint>

#include "solvers/optimal/NibbleDepths.h"
#include "tests/fast/FastTablesFixture.h"

namespace optimaltest {

struct CornerSpace {
  const fast::TableView& t;
  std::size_t Classes() const { return fast::kCornerClasses; }
  void Neighbours(std::size_t cls, std::uint32_t* out) const {
    for (int m = 0; m < fast::kMoves; ++m) {
      const int corners = t.cornerMove[t.cornerRep[cls] * fast::kMoves + m];
      out[m] = static_cast<std::uint32_t>(t.cornerClass[corners]) << 4 | t.cornerSym[corners];
    }
  }
  std::uint16_t Self(std::size_t cls) const { return t.cornerSelf[cls]; }
};

// Fills fast::kCornerClasses × optimal::kBlockBytes bytes.
inline bool FillCornerNibbles(std::uint8_t* table, int threads) {
  const auto& t = fasttest::Tables();
  return optimal::FillNibbleDepths(CornerSpace{t}, t, table, t.cornerClass[0], t.twistConj[t.cornerSym[0]], threads,
                                   {});
}

}  // namespace optimaltest
