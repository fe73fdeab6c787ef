// The 4×4×4 centre phases: every solution they return solves the centres into
// a whole-cube turn of the colour scheme, keeps to the block turns it claims,
// and reports the wing parity it leaves; solutions come shortest first.
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "NxNTestCube.h"
#include "solvers/nxn/CentrePhases.h"
#include "solvers/nxn/NxNReduce.h"

namespace {

constexpr int kOrder = 4;
constexpr int kFlipCost = 15;

// The colour of each face once every centre shows one colour, or nothing.
std::optional<nxn::Scheme> CentreColours(const nxn::Geometry& g, const nxn::Stickers& s) {
  nxn::Scheme colours{};
  std::array<bool, 6> seen{};
  for (int c : g.centres) {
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

TEST(CentrePhases, SolutionsSolveTheCentresAsTheyClaim) {
  ASSERT_TRUE(nxn::CentrePhaseTablesReady(kOrder));
  const nxn::Geometry& g = nxn::GeometryOf(kOrder);
  std::mt19937 rng(44);
  for (int cube = 0; cube < 6; ++cube) {
    const std::string faces = input::ToSolverFaces(kOrder, nxntest::RandomNet(kOrder, rng));
    nxn::Stickers s(faces.begin(), faces.end());
    nxn::Scheme scheme{};
    ASSERT_EQ(nxn::Validate(g, s, scheme), 0);
    const auto solutions = nxn::SolveCentresByPhases(g, s, scheme, 5);
    ASSERT_FALSE(solutions.empty());
    int previous = 0;
    for (const auto& sol : solutions) {
      nxn::Stickers t = s;
      for (nxn::MoveCode m : sol.moves) nxn::ApplyTurn(g, t, nxn::AxisOf(m), nxn::LayerOf(m), nxn::AmountOf(m));
      const auto colours = CentreColours(g, t);
      ASSERT_TRUE(colours) << "cube " << cube;
      EXPECT_EQ(*colours, sol.target);
      EXPECT_TRUE(IsWholeCubeTurnOf(g, sol.target, scheme));
      EXPECT_EQ(sol.blockTurns, nxn::BlockTurnCount(kOrder, sol.moves));
      EXPECT_LE(sol.blockTurns, sol.phaseTurns[0] + sol.phaseTurns[1] + sol.phaseTurns[2]);
      EXPECT_EQ(sol.wingParity, nxn::WingParityOf(g, t, scheme));
      const int cost = sol.blockTurns + kFlipCost * sol.wingParity;
      EXPECT_GE(cost, previous);  // shortest first
      previous = cost;
    }
  }
}

TEST(CentrePhases, SolvedCentresNeedNoTurns) {
  const nxn::Geometry& g = nxn::GeometryOf(kOrder);
  // Outer turns only: the centres stay solved, and not even a free whole-cube
  // turn (Uw' Dw) comes before the shortest.
  const std::string net = nxntest::Apply(kOrder, nxntest::SolvedNet(kOrder), "R U F' L2 D B");
  const std::string faces = input::ToSolverFaces(kOrder, net);
  nxn::Stickers s(faces.begin(), faces.end());
  nxn::Scheme scheme{};
  ASSERT_EQ(nxn::Validate(g, s, scheme), 0);
  const auto solutions = nxn::SolveCentresByPhases(g, s, scheme, 1);
  ASSERT_EQ(solutions.size(), 1u);
  EXPECT_TRUE(solutions[0].moves.empty()) << nxn::CompactText(kOrder, solutions[0].moves);
}

TEST(CentrePhases, OtherOrdersAreLeftToTheLibrary) {
  for (int order : {2, 3, 6, 7}) EXPECT_FALSE(nxn::HasCentrePhases(order)) << order;
  EXPECT_TRUE(nxn::HasCentrePhases(kOrder));
}

}  // namespace
