// The 4×4×4 three-phase reduction (not yet used by the solver): on cubes a
// few turns from reduced, every reduction it returns, replayed, leaves every
// centre solved, every edge paired and a solvable 3×3×3 view, shortest first.
#include <gtest/gtest.h>

#include "solvers/nxn/EdgePhases444.h"
#include "solvers/nxn/NxNReduce.h"

namespace {

constexpr int kOrder = 4;

void Apply(const nxn::Geometry& g, nxn::Stickers& s, const nxn::MoveList& moves) {
  for (nxn::MoveCode m : moves) nxn::ApplyTurn(g, s, nxn::AxisOf(m), nxn::LayerOf(m), nxn::AmountOf(m));
}

// Each face's four centre stickers agree and each edge's two wings show the same colours.
bool CentresAndEdgesReduced(const nxn::Geometry& g, const nxn::Stickers& s) {
  for (int f = 0; f < 6; ++f)
    for (int c : {6, 9, 10})
      if (s[f * 16 + c] != s[f * 16 + 5]) return false;
  for (const auto& a : g.wings)
    for (const auto& b : g.wings) {
      const bool sameSlot = (g.face[a[0]] == g.face[b[0]] && g.face[a[1]] == g.face[b[1]]) ||
                            (g.face[a[0]] == g.face[b[1]] && g.face[a[1]] == g.face[b[0]]);
      if (!sameSlot) continue;
      const bool sameColours = g.face[a[0]] == g.face[b[0]] ? s[a[0]] == s[b[0]] && s[a[1]] == s[b[1]]
                                                            : s[a[0]] == s[b[1]] && s[a[1]] == s[b[0]];
      if (!sameColours) return false;
    }
  return true;
}

nxn::MoveList Block(int axis, int from, int to, int amount) { return nxn::LayerRange(axis, from, to, amount); }

TEST(EdgePhases444, ReducesCubesAFewTurnsFromReduced) {
  ASSERT_TRUE(nxn::EdgePhaseTablesReady444());
  EXPECT_GT(nxn::EdgePhaseTableBytes444(), 0u);
  const nxn::Geometry& g = nxn::GeometryOf(kOrder);
  // Scrambles by block turns (axis, first layer, last layer, quarter turns):
  // outer turns only; wide half turns among outer turns; a wide quarter turn
  // (the wings cross between their sets); a cube turned whole in between;
  // one and three wide half turns (undone only by an odd number of them, as
  // the 3×3×3's edges against its corners show); wide quarter turns on two
  // axes (an edge's wings swap sets, so phase 2 must spread them again).
  const std::vector<std::vector<std::array<int, 4>>> scrambles = {
      {{0, 3, 3, 1}, {1, 0, 0, 1}, {2, 0, 0, 2}},
      {{0, 0, 1, 2}, {1, 0, 0, 1}, {2, 2, 3, 2}, {0, 3, 3, 3}, {1, 2, 3, 2}},
      {{1, 0, 1, 1}, {0, 3, 3, 1}, {2, 0, 1, 2}, {1, 3, 3, 2}},
      {{0, 0, 3, 1}, {0, 2, 3, 2}, {1, 0, 0, 3}, {2, 0, 1, 2}},
      {{0, 2, 3, 2}},
      {{1, 0, 1, 2}, {0, 0, 0, 1}, {2, 2, 3, 2}, {1, 3, 3, 1}, {0, 0, 1, 2}},
      {{0, 2, 3, 1}, {1, 0, 0, 1}, {2, 0, 1, 3}},
  };
  for (size_t k = 0; k < scrambles.size(); ++k) {
    nxn::Stickers s(g.count);
    for (int i = 0; i < g.count; ++i) s[i] = static_cast<std::uint8_t>(g.face[i] + 1);
    for (const auto& b : scrambles[k]) Apply(g, s, Block(b[0], b[1], b[2], b[3]));
    nxn::Scheme scheme{};
    ASSERT_EQ(nxn::Validate(g, s, scheme), 0);
    const auto reductions = nxn::ReduceByEdgePhases444(g, s, scheme);
    ASSERT_FALSE(reductions.empty()) << "scramble " << k;
    int previous = 0;
    for (const auto& r : reductions) {
      nxn::Stickers t = s;
      Apply(g, t, r.moves);
      EXPECT_TRUE(CentresAndEdgesReduced(g, t)) << "scramble " << k;
      nxn::Scheme shown{};
      for (int f = 0; f < 6; ++f) shown[f] = t[f * 16 + 5];
      EXPECT_EQ(nxn::OuterParity(g, t, shown), 0) << "scramble " << k;
      const int count = nxn::BlockTurnCount(kOrder, r.moves);
      EXPECT_GE(count, previous);
      previous = count;
    }
  }
}

TEST(EdgePhases444, OtherOrdersGetNoReduction) {
  const nxn::Geometry& g = nxn::GeometryOf(5);
  nxn::Stickers s(g.count);
  for (int i = 0; i < g.count; ++i) s[i] = static_cast<std::uint8_t>(g.face[i] + 1);
  nxn::Scheme scheme{};
  ASSERT_EQ(nxn::Validate(g, s, scheme), 0);
  EXPECT_TRUE(nxn::ReduceByEdgePhases444(g, s, scheme).empty());
}

}  // namespace
