// The staged X-centre searches of orders 6 and 7: every solution they return
// solves every X-centre into a whole-cube turn of the colour scheme (the scheme
// itself at order 7), leaves every wing orbit even, keeps to the block turns
// it claims, and solutions come shortest first.
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "NxNTestCube.h"
#include "solvers/nxn/BigCubeCentres.h"
#include "solvers/nxn/NxNReduce.h"

namespace {

// The colour of each face once every X-centre (on a face's diagonals) shows one colour, or nothing.
std::optional<nxn::Scheme> CentreColours(const nxn::Geometry& g, const nxn::Stickers& s) {
  nxn::Scheme colours{};
  std::array<bool, 6> seen{};
  const int n = g.n, area = n * n;
  for (int c : g.centres) {
    const int row = (c % area) / n, col = c % n;
    if (row != col && row + col != n - 1) continue;
    const int f = g.face[c];
    if (seen[f] && colours[f] != s[c]) return std::nullopt;
    seen[f] = true;
    colours[f] = s[c];
  }
  return colours;
}

bool IsWholeCubeTurnOf(const nxn::Geometry& g, const nxn::Scheme& target, const nxn::Scheme& scheme) {
  for (int o = 0; o < 24; ++o) {
    nxn::Scheme turned{};
    for (int f = 0; f < 6; ++f) turned[g.face[g.rotation[o][f * g.n * g.n]]] = scheme[f];
    if (turned == target) return true;
  }
  return false;
}

class BigCubeCentres : public ::testing::TestWithParam<int> {};

TEST_P(BigCubeCentres, SolutionsSolveTheCentresAsTheyClaim) {
  const int order = GetParam();
  ASSERT_TRUE(nxn::BigCubeCentreTablesReady(order));
  const nxn::Geometry& g = nxn::GeometryOf(order);
  std::mt19937 rng(60 + order);
  int solved = 0;
  constexpr int kCubes = 6;
  for (int cube = 0; cube < kCubes; ++cube) {
    const std::string faces = input::ToSolverFaces(order, nxntest::RandomNet(order, rng));
    nxn::Stickers s(faces.begin(), faces.end());
    nxn::Scheme scheme{};
    ASSERT_EQ(nxn::Validate(g, s, scheme), 0);
    // The searches may give up on a cube (the solver then reduces the other way).
    const auto solutions = nxn::SolveBigCubeCentres(g, s, scheme, 3);
    solved += !solutions.empty();
    int previous = 0;
    for (const auto& sol : solutions) {
      nxn::Stickers t = s;
      for (nxn::MoveCode m : sol.moves) nxn::ApplyTurn(g, t, nxn::AxisOf(m), nxn::LayerOf(m), nxn::AmountOf(m));
      const auto colours = CentreColours(g, t);
      ASSERT_TRUE(colours) << "cube " << cube;
      EXPECT_EQ(*colours, sol.target);
      if (order % 2 == 1) {
        EXPECT_EQ(sol.target, scheme);
      }
      EXPECT_TRUE(IsWholeCubeTurnOf(g, sol.target, scheme));
      EXPECT_EQ(sol.blockTurns, nxn::BlockTurnCount(order, sol.moves));
      EXPECT_LE(sol.blockTurns, sol.phaseTurns[0] + sol.phaseTurns[1] + sol.phaseTurns[2]);
      for (const auto& [orbit, parity] : nxn::WingOrbitParities(g, t, sol.target)) EXPECT_EQ(parity, 0) << orbit;
      EXPECT_GE(sol.blockTurns, previous);
      previous = sol.blockTurns;
    }
  }
  // A second stage that stalls with its wing parities odd tries again with
  // them weighed; before, about a third of the cubes were given up.
  EXPECT_GE(solved, kCubes - 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, BigCubeCentres, ::testing::Values(6, 7),
                         [](const ::testing::TestParamInfo<int>& p) { return "Order" + std::to_string(p.param); });

}  // namespace
