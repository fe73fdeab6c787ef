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

#include "model/MoveNotation.h"
#include "model/WCube.h"
#include "solvers/orchestration/RandomStateScramble.h"

namespace {

// With the engine's tables loaded the random-state scramble takes its
// sequences from it: at most 20 face turns, the same for the same seed.
TEST(FastSearch, RandomStateScramblesUseTheEngine) {
  fasttest::Tables();
  for (std::uint64_t seed = 0; seed < 12; ++seed) {
    const auto scramble = orchestration::MakeRandomStateScramble(3, seed);
    ASSERT_FALSE(scramble.moves.empty());
    EXPECT_LE(scramble.moves.size(), 20u);
    model::WCube cube;
    cube.Init(3);
    for (const auto& move : scramble.moves) model::ApplyCommand(cube, move, 0, 0, 0);
    EXPECT_EQ(cube.ExportColours(), scramble.facelets) << seed;
    EXPECT_EQ(orchestration::MakeRandomStateScramble(3, seed).moves, scramble.moves);
  }
}

}  // namespace
