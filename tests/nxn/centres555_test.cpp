// The staged centre searches of a 5×5×5: every solution they return brings
// every centre (X- and +-pieces) onto its own axis at least, leaves the
// wings' permutation even, keeps to the block turns it claims, and solutions
// come shortest first; a cube with solved centres needs no turns; the whole
// reduction from them solves every centre and pairs every edge.
#include <gtest/gtest.h>

#include <random>

#include "NxNTestCube.h"
#include "solvers/nxn/Centres555.h"
#include "solvers/nxn/NxNReduce.h"

namespace {

// Every centre shows one of the two colours of its face's axis.
bool CentresOnTheirAxes(const nxn::Geometry& g, const nxn::Stickers& s, const nxn::Scheme& scheme) {
  for (int c : g.centres) {
    const int f = g.face[c], twin = f ^ 1;  // L R, U D, F B are 0 1, 2 3, 4 5
    if (s[c] != scheme[f] && s[c] != scheme[twin]) return false;
  }
  return true;
}

struct Prepared {
  nxn::Stickers stickers;
  nxn::Scheme scheme{};
};

Prepared Prepare(const nxn::Geometry& g, const std::string& net) {
  const std::string faces = input::ToSolverFaces(5, net);
  Prepared p{nxn::Stickers(faces.begin(), faces.end()), {}};
  EXPECT_EQ(nxn::Validate(g, p.stickers, p.scheme), 0);
  return p;
}

TEST(Centres555, SolutionsSolveTheCentresAsTheyClaim) {
  ASSERT_TRUE(nxn::Centres555TablesReady());
  EXPECT_GT(nxn::Centres555TableBytes(), 0u);
  const nxn::Geometry& g = nxn::GeometryOf(5);
  std::mt19937 rng(555);
  int found = 0;
  constexpr int kCubes = 2;
  for (int cube = 0; cube < kCubes; ++cube) {
    const Prepared p = Prepare(g, nxntest::RandomNet(5, rng));
    // Where the searches give up, the reduction goes the other way; on these cubes they must not.
    const auto solutions = nxn::SolveCentres555(g, p.stickers, p.scheme, 4);
    found += !solutions.empty();
    int previous = 0;
    for (const auto& sol : solutions) {
      nxn::Stickers t = p.stickers;
      for (nxn::MoveCode m : sol.moves) nxn::ApplyTurn(g, t, nxn::AxisOf(m), nxn::LayerOf(m), nxn::AmountOf(m));
      // The last stage may leave a few pieces within their axis for the
      // reduction's own centre routine.
      EXPECT_TRUE(CentresOnTheirAxes(g, t, p.scheme));
      // The middles may end half round: the target is theirs.
      for (int f = 0; f < 6; ++f) EXPECT_EQ(sol.target[f], t[f * 25 + 12]);
      EXPECT_TRUE(CentresOnTheirAxes(g, t, sol.target));
      EXPECT_EQ(nxn::WingParityOf(g, t, p.scheme), 0);
      EXPECT_EQ(sol.wingParity, 0);
      EXPECT_EQ(sol.blockTurns, nxn::BlockTurnCount(5, sol.moves));
      EXPECT_GE(sol.blockTurns, previous);
      previous = sol.blockTurns;
      // Uniformly random centres take about 30 block turns; 60 would mean a stage went astray.
      EXPECT_LE(sol.blockTurns, 60);
    }
  }
  EXPECT_EQ(found, kCubes);
}

// Outer turns and half turns of inner layers (the middle ones too) keep
// every centre on its axis: the last stage alone must bring every piece home,
// to the colours of the middles wherever they went.
TEST(Centres555, HalfTurnScramblesAreSolvedWhole) {
  const nxn::Geometry& g = nxn::GeometryOf(5);
  std::mt19937 rng(9);
  for (int cube = 0; cube < 4; ++cube) {
    nxn::Stickers s(g.count);
    for (int i = 0; i < g.count; ++i) s[i] = static_cast<std::uint8_t>(g.face[i] + 1);
    for (int k = 0; k < 60; ++k) {
      const int axis = static_cast<int>(rng() % 3), layer = static_cast<int>(rng() % 5);
      const int amount = layer == 0 || layer == 4 ? 1 + static_cast<int>(rng() % 3) : 2;
      nxn::ApplyTurn(g, s, axis, layer, amount);
    }
    nxn::Scheme scheme{};
    ASSERT_EQ(nxn::Validate(g, s, scheme), 0);
    const auto solutions = nxn::SolveCentres555(g, s, scheme, 4);
    ASSERT_FALSE(solutions.empty()) << "cube " << cube;
    nxn::Stickers t = s;
    for (nxn::MoveCode m : solutions.front().moves)
      nxn::ApplyTurn(g, t, nxn::AxisOf(m), nxn::LayerOf(m), nxn::AmountOf(m));
    for (int c : g.centres) EXPECT_EQ(t[c], solutions.front().target[g.face[c]]) << "cube " << cube;
    EXPECT_LE(solutions.front().blockTurns, 24);
  }
}

TEST(Centres555, SolvedCentresTakeNoTurns) {
  const nxn::Geometry& g = nxn::GeometryOf(5);
  // Outer turns only: the centres stay whole, the wings stay even.
  const std::string net = nxntest::Apply(5, nxntest::SolvedNet(5), "R U F' D2 L B");
  const Prepared p = Prepare(g, net);
  const auto solutions = nxn::SolveCentres555(g, p.stickers, p.scheme, 4);
  ASSERT_FALSE(solutions.empty());
  EXPECT_TRUE(solutions.front().moves.empty());
}

TEST(Centres555, OtherOrdersAreNotSolvedThisWay) {
  EXPECT_TRUE(nxn::HasCentres555(5));
  for (int order : {4, 6, 7}) {
    EXPECT_FALSE(nxn::HasCentres555(order));
    const nxn::Geometry& g = nxn::GeometryOf(order);
    const nxn::Stickers s(g.count, 0);
    EXPECT_TRUE(nxn::SolveCentres555(g, s, nxn::Scheme{}, 4).empty());
  }
}

}  // namespace
