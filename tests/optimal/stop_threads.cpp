// Stopping the optimal search: from another thread while it runs, and by its
// time budget. Either way it ends soon with the fast engine's solution and a
// lower bound that the solution does not undercut.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <random>

#include "solvers/optimal/OptimalSearch.h"
#include "tests/fast/FastTablesFixture.h"
#include "tests/fixtures/CubeOracle.h"

namespace {

// A random cube is 16 to 20 moves away: far beyond what the search proves in
// the moments these tests give it.
fast::Cubie DeepCube() {
  std::mt19937 rng(2626);
  return *fast::FromFacelets(oracle::RandomState(rng));
}

void ExpectStoppedResult(const optimal::Result& result, const fast::Cubie& cube, int lowestBound) {
  EXPECT_GE(result.lowerBound, lowestBound);
  if (result.moves) {
    EXPECT_EQ(fast::Apply(cube, *result.moves), fast::Cubie{});
    EXPECT_GE(static_cast<int>(result.moves->size()), result.lowerBound);
  }
  if (!result.optimal) {
    EXPECT_LE(result.lowerBound, 20);
  }
}

TEST(OptimalStop, StopFromAnotherThreadEndsTheRun) {
  const fast::Cubie cube = DeepCube();
  const auto& tables = fasttest::Tables();
  optimal::Search search;
  std::promise<void> searching;
  optimal::Options options;
  options.threads = 2;
  options.upperSeconds = 0.3;
  bool told = false;
  auto run = std::async(std::launch::async, [&] {
    return search.Run(cube, tables, options, [&](int depth) {
      if (depth >= optimal::LowerBound(cube, tables) && !told) {
        told = true;
        searching.set_value();
      }
    });
  });
  // Stop once the search has ruled out its first depth of its own.
  ASSERT_EQ(searching.get_future().wait_for(std::chrono::minutes(5)), std::future_status::ready);
  search.RequestStop();
  ASSERT_EQ(run.wait_for(std::chrono::minutes(2)), std::future_status::ready) << "the stop was not honoured";
  const auto result = run.get();
  EXPECT_FALSE(result.optimal);
  ASSERT_TRUE(result.moves);  // the fast engine's solution
  ExpectStoppedResult(result, cube, optimal::LowerBound(cube, tables) + 1);
}

TEST(OptimalStop, BudgetEndsTheRunWithTheBestSoFar) {
  const fast::Cubie cube = DeepCube();
  optimal::Search search;
  optimal::Options options;
  options.threads = 2;
  options.seconds = 0.5;
  options.upperSeconds = 0.2;
  auto run = std::async(std::launch::async, [&] { return search.Run(cube, fasttest::Tables(), options); });
  ASSERT_EQ(run.wait_for(std::chrono::minutes(2)), std::future_status::ready) << "the budget was not honoured";
  ExpectStoppedResult(run.get(), cube, optimal::LowerBound(cube, fasttest::Tables()));
}

}  // namespace
