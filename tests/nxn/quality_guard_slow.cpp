// A guard on solution length: the mean block-turn count of a few seeded cubes
// per order may not rise more than 2 % above the figure recorded here. When a
// change makes solutions shorter, record the new figure.
#include <gtest/gtest.h>

#include <random>

#include "input/Conversions.h"
#include "solvers/nxn/NxNSolver.h"
#include "solvers/fast/TableStore.h"
#include "tests/fast/FastTablesFixture.h"
#include "tests/nxn/NxNTestCube.h"

namespace {

struct Guard {
  int order;
  int cubes;
  double recordedMean;  // block turns (BlockTurnCount)
  bool fastFinish;      // the fast engine's tables loaded, so it finishes the reduced cube
};

// The figures with the fast engine come last: once loaded, its tables stay
// for the rest of the process.
constexpr Guard kGuards[] = {
    {4, 6, 63.50, false},
    {5, 4, 111.75, false},
    {6, 4, 272.75, false},
    {7, 1, 472, false},
    {4, 6, 58.83, true},
    {5, 4, 106.00, true},
};

class QualityGuard : public ::testing::TestWithParam<Guard> {};

TEST_P(QualityGuard, MeanBlockTurnsStayNearTheRecord) {
  const Guard guard = GetParam();
  if (guard.fastFinish) fasttest::Tables();
  if (!guard.fastFinish && fast::ReadyTables()) GTEST_SKIP() << "the fast engine's tables were loaded by an earlier test";
  std::mt19937 rng(7000 + guard.order);
  double total = 0;
  for (int i = 0; i < guard.cubes; ++i) {
    const std::string net = nxntest::RandomNet(guard.order, rng);
    nxn::NxNSolution out;
    ASSERT_GE(nxn::SolveNxN(guard.order, input::ToSolverFaces(guard.order, net), 3, out), 0);
    EXPECT_TRUE(nxntest::IsSolvedNet(nxntest::Apply(guard.order, net, out.text))) << "cube " << i;
    total += nxn::BlockTurnCount(guard.order, out.moves);
  }
  const double mean = total / guard.cubes;
  std::printf("order %d: mean %.2f block turns over %d cubes\n", guard.order, mean, guard.cubes);
  EXPECT_LE(mean, guard.recordedMean * 1.02) << "solutions got longer than the recorded " << guard.recordedMean;
}

INSTANTIATE_TEST_SUITE_P(Orders, QualityGuard, ::testing::ValuesIn(kGuards),
                         [](const ::testing::TestParamInfo<Guard>& p) {
                           return "Order" + std::to_string(p.param.order) + (p.param.fastFinish ? "FastFinish" : "");
                         });

}  // namespace
