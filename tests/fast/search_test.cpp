// Solutions of the fast engine: each reported one is strictly shorter than the
// one before and solves the cube in the program's own model.
#include <gtest/gtest.h>

#include <random>

#include "solvers/fast/Search.h"
#include "tests/fast/FastTablesFixture.h"
#include "tests/fixtures/CubeOracle.h"

namespace {

TEST(FastSearch, RandomCubesGetShorterCheckedSolutions) {
  std::mt19937 rng(2024);
  for (int i = 0; i < 20; ++i) {
    const std::string facelets = oracle::RandomState(rng);
    const auto cube = fast::FromFacelets(facelets);
    ASSERT_TRUE(cube);
    fast::Solver solver;
    std::vector<std::vector<int>> reported;
    fast::SolveOptions options;
    options.target = 20;
    const auto best = solver.Run(*cube, fasttest::Tables(), options,
                                 [&](const std::vector<int>& moves) { reported.push_back(moves); });
    ASSERT_TRUE(best);
    EXPECT_LE(best->size(), 20u);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), *best);
    for (std::size_t k = 0; k < reported.size(); ++k) {
      EXPECT_TRUE(oracle::Solves(facelets, fast::MovesText(reported[k]))) << fast::MovesText(reported[k]);
      if (k > 0) {
        EXPECT_LT(reported[k].size(), reported[k - 1].size());
      }
    }
  }
}

}  // namespace
