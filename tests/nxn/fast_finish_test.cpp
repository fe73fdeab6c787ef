// With the fast engine's tables loaded, the reduced cube's outer layers are
// finished by the fast engine: its moves must come back as the right layer
// turns, and its stage stays within the engine's 20-move goal (the
// three-stage finish it replaces often needs more).
#include <gtest/gtest.h>

#include <random>

#include "NxNTestCube.h"
#include "solvers/nxn/NxNSolver.h"
#include "tests/fast/FastTablesFixture.h"

namespace {

int StageMoves(const nxn::NxNSolution& out, const std::string& name) {
  for (const nxn::SolveStage& stage : out.stages)
    if (stage.name == name) return stage.moves;
  return -1;
}

TEST(FastFinish, ReducedCubesEndWithTheFastEngine) {
  fasttest::Tables();
  std::mt19937 rng(25);
  const struct {
    int order, cubes;
  } kCases[] = {{4, 3}, {5, 1}};
  for (const auto& c : kCases)
    for (int i = 0; i < c.cubes; ++i) {
      const std::string net = nxntest::RandomNet(c.order, rng);
      nxn::NxNSolution out;
      const int code = nxn::SolveNxN(c.order, input::ToSolverFaces(c.order, net), 3, out);
      ASSERT_GE(code, 0) << net;
      EXPECT_TRUE(nxntest::IsSolvedNet(nxntest::Apply(c.order, net, out.text))) << c.order << ": " << net;
      const int last = StageMoves(out, "3x3x3");
      EXPECT_GE(last, 0) << c.order;
      EXPECT_LE(last, 20) << c.order << ": " << net;
    }
  // A cube turned by outer layers alone is already reduced: the fast engine's
  // answer is the whole solution.
  const std::string outer = nxntest::Apply(4, nxntest::SolvedNet(4), "R U F' L2 D B' R2 U'");
  nxn::NxNSolution out;
  ASSERT_GE(nxn::SolveNxN(4, input::ToSolverFaces(4, outer), 3, out), 0);
  EXPECT_TRUE(nxntest::IsSolvedNet(nxntest::Apply(4, outer, out.text)));
  EXPECT_LE(nxn::BlockTurnCount(4, out.moves), 20);
}

}  // namespace
