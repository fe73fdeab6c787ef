// The stage summary of a solve and the merging of same-face turns.
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "solvers/orchestration/SolveRunner.h"
#include "solvers/orchestration/SolveSummary.h"
#include "tests/fixtures/CubeOracle.h"

namespace {

using namespace orchestration;

TEST(SolveSummary, MergesAdjacentTurnsOfOneFace) {
  const struct {
    Cells in, out;
  } rows[] = {
      {{"B", "B"}, {"B2"}},
      {{"D2", "D2"}, {}},
      {{"R", "R'"}, {}},
      {{"U", "R", "R", "R", "U"}, {"U", "R'", "U"}},
      {{"F", "F2", "F"}, {}},                    // cascades: F F2 → F', then F' F
      {{"L", "L'", "D", "D"}, {"D2"}},           // what is left meets its neighbour
      {{"R", "[1]", "R"}, {"R", "[1]", "R"}},    // markers keep turns apart
      {{"R", "L", "R"}, {"R", "L", "R"}},        // only one face, not an axis
      {{"NR", "NR"}, {"NR", "NR"}},              // inner layers are left alone
      {{"??", "U", "U'", "@@"}, {"??", "@@"}},
  };
  for (const auto& row : rows) EXPECT_EQ(MergeSameFaceTurns(row.in), row.out);
}

TEST(SolveSummary, CountsFaceTurns) {
  EXPECT_EQ(FaceTurnCount(3, {"??", "R", "U2", "[1]", "x", "y2", "M", "E'", "@@"}), 6);
  EXPECT_EQ(FaceTurnCount(5, {"NR2", "ML2", "MF'", "z'"}), 3);
}

int StageSum(const SolveSummary& s) {
  return std::accumulate(s.stages.begin(), s.stages.end(), 0,
                         [](int sum, const StageCount& stage) { return sum + stage.moves; });
}

// Every route names itself, and its stages add up to the total it shows.
TEST(SolveSummary, RoutesSayWhatTheyDid) {
  std::mt19937 rng(5);
  const std::string start = oracle::RandomState(rng, 25);
  EvenOrderCounter counter;
  const struct {
    SolveOutcome outcome;
    const char* route;
    std::size_t stages;
  } rows[] = {
      {RunBeginner(start, {0, 0}), kRouteLayered, 7},
      {RunBeginner(start, {1, 0}), kRouteNoFormula, 7},
      {RunAdvanced(start, {0, 0}, counter), kRoutePetrus, 5},
      {RunAdvanced(start, {0, 1}, counter), kRouteFewest, 0},
  };
  for (const auto& row : rows) {
    ASSERT_EQ(row.outcome.status, SolveOutcome::Status::kLoaded) << row.route;
    EXPECT_STREQ(row.outcome.summary.route, row.route);
    EXPECT_EQ(row.outcome.summary.stages.size(), row.stages) << row.route;
    EXPECT_GT(row.outcome.summary.total, 15) << row.route;
    if (row.stages > 0) {
      EXPECT_EQ(StageSum(row.outcome.summary), row.outcome.summary.total) << row.route;
    }
  }
  // The no-formula route loads no two turns of one face side by side.
  const Cells cells = rows[1].outcome.cells;
  EXPECT_EQ(MergeSameFaceTurns(cells), cells);
}

TEST(SolveSummary, ReductionsGiveTheirStages) {
  EvenOrderCounter counter;
  for (int order : {4, 5}) {
    const std::string start = oracle::Apply(order, oracle::Solved(order), "R U F' L2 D B NR NU2 NF' D B2 L' U' NR F D'");
    const SolveOutcome outcome = RunAdvanced(start, {0, 0}, counter);
    ASSERT_EQ(outcome.status, SolveOutcome::Status::kLoaded) << order;
    EXPECT_STREQ(outcome.summary.route, kRouteReduction);
    ASSERT_EQ(outcome.summary.stages.size(), 3u) << order;  // centres, edge pairing, 3x3x3 stage
    EXPECT_EQ(StageSum(outcome.summary), outcome.summary.total) << order;
  }
}

}  // namespace
