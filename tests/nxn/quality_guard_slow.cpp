// A guard on solution length: the mean block-turn count of a few seeded cubes
// per order may not rise more than 2 % above the figure recorded here. When a
// change makes solutions shorter, record the new figure.
#include <gtest/gtest.h>

#include <random>

#include "input/Conversions.h"
#include "solvers/nxn/NxNSolver.h"
#include "tests/nxn/NxNTestCube.h"

namespace {

struct Guard {
  int order;
  int cubes;
  double recordedMean;  // block turns (BlockTurnCount)
};

constexpr Guard kGuards[] = {
    {4, 6, 72.67},
    {5, 4, 162.25},
    {6, 1, 290},
    {7, 1, 491},
};

class QualityGuard : public ::testing::TestWithParam<Guard> {};

TEST_P(QualityGuard, MeanBlockTurnsStayNearTheRecord) {
  const Guard guard = GetParam();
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
                         [](const ::testing::TestParamInfo<Guard>& p) { return "Order" + std::to_string(p.param.order); });

}  // namespace
