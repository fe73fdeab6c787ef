// Stopping the fast engine: a stop asked before the search begins, during it,
// or through the time budget ends the search promptly, with the solutions
// found so far all checked. A watchdog turns a search that never ends into a
// failure; nothing here measures time.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "solvers/fast/Search.h"
#include "tests/fast/FastTablesFixture.h"
#include "tests/fixtures/CubeOracle.h"
#include "tests/fixtures/Watchdog.h"

namespace {

using namespace std::chrono_literals;

fast::Cubie Hard() {
  // The superflip: twenty moves at least, so no search finishes it early.
  fast::Cubie c;
  for (auto& e : c.eo) e = 1;
  return c;
}

TEST(FastStop, StopBeforeTheSearchIsKept) {
  const auto& tables = fasttest::Tables();
  test_support::Watchdog watchdog("a search stopped before it began", 120s);
  fast::Solver solver;
  solver.RequestStop();
  int reports = 0;
  const auto best = solver.Run(Hard(), tables, {}, [&](const std::vector<int>&) { ++reports; });
  EXPECT_FALSE(best);
  EXPECT_EQ(reports, 0);
}

TEST(FastStop, StopDuringTheSearchEndsIt) {
  const auto& tables = fasttest::Tables();
  test_support::Watchdog watchdog("a search asked to stop", 120s);
  fast::Solver solver;
  std::vector<std::vector<int>> reported;
  std::thread stopper([&] {
    std::this_thread::sleep_for(50ms);
    solver.RequestStop();
  });
  const auto best = solver.Run(Hard(), tables, {}, [&](const std::vector<int>& m) { reported.push_back(m); });
  stopper.join();
  EXPECT_TRUE(solver.StopRequested());
  for (const auto& moves : reported) EXPECT_EQ(fast::Apply(Hard(), moves), fast::Cubie{});
  if (best) {
    EXPECT_EQ(*best, reported.back());
  }
}

TEST(FastStop, BudgetAndTargetEndTheSearch) {
  const auto& tables = fasttest::Tables();
  test_support::Watchdog watchdog("a search with a budget", 120s);
  std::mt19937 rng(5);
  for (int threads : {1, 2, 4}) {
    const auto cube = fast::FromFacelets(oracle::RandomState(rng));
    fast::Solver budgeted;
    fast::SolveOptions options;
    options.seconds = 0.05;
    options.threads = threads;
    const auto best = budgeted.Run(*cube, tables, options);
    if (best) {  // a slow machine may have found none yet
      EXPECT_EQ(fast::Apply(*cube, *best), fast::Cubie{});
    }

    fast::Solver targeted;
    fast::SolveOptions generous;
    generous.target = 21;
    generous.threads = threads;
    const auto found = targeted.Run(*cube, tables, generous);
    ASSERT_TRUE(found);
    EXPECT_LE(found->size(), 21u);
  }
}

TEST(FastStop, ShortPositionsEndByThemselvesWithOptimalLength) {
  const auto& tables = fasttest::Tables();
  test_support::Watchdog watchdog("a search of a short position", 120s);
  const std::vector<std::pair<std::vector<int>, std::size_t>> cases = {
      {{}, 0}, {{3}, 1}, {{3, 0}, 2}, {{4, 8, 13}, 3}, {{0, 9}, 2}};
  for (const auto& [scramble, length] : cases) {
    const fast::Cubie cube = fast::Apply(fast::Cubie{}, scramble);
    fast::Solver solver;
    const auto best = solver.Run(cube, tables, {});
    ASSERT_TRUE(best);
    EXPECT_EQ(best->size(), length) << fast::MovesText(scramble) << " -> " << fast::MovesText(*best);
    EXPECT_EQ(fast::Apply(cube, *best), fast::Cubie{});
  }
}

}  // namespace
