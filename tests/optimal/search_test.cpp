// Optimal lengths checked against breadth-first distances: every cube up to
// four moves from solved, and a seeded sample of deeper cubes measured by
// meeting in the middle (three moves onto the four-move ball). The fast
// engine's tables bound the search, looked up on the cube and its inverse;
// the inverse's byte tables are checked against the engine's cube arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <random>
#include <vector>

#include "solvers/optimal/CornerTable.h"
#include "solvers/optimal/InversePieces.h"
#include "solvers/optimal/OptimalSearch.h"
#include "tests/fast/FastTablesFixture.h"

namespace {

using fast::Cubie;

// A key for a cube: its pieces' places and turns.
std::string Key(const Cubie& c) {
  std::string k(c.cp.begin(), c.cp.end());
  k.insert(k.end(), c.co.begin(), c.co.end());
  k.insert(k.end(), c.ep.begin(), c.ep.end());
  k.insert(k.end(), c.eo.begin(), c.eo.end());
  return k;
}

struct Ball {
  std::unordered_map<std::string, int> distance;
  std::vector<std::vector<Cubie>> layers;
};

// Every cube within `radius` moves of solved, by breadth-first search.
const Ball& BallOf4() {
  static const Ball ball = [] {
    Ball b;
    b.layers.push_back({Cubie{}});
    b.distance[Key(Cubie{})] = 0;
    for (int d = 1; d <= 4; ++d) {
      std::vector<Cubie> next;
      for (const Cubie& c : b.layers.back())
        for (int m = 0; m < fast::kMoves; ++m) {
          const Cubie n = fast::Apply(c, m);
          if (b.distance.emplace(Key(n), d).second) next.push_back(n);
        }
      b.layers.push_back(std::move(next));
    }
    return b;
  }();
  return ball;
}

// The distance of a cube at most seven moves from solved: a sequence of up to
// three moves onto the four-move ball.
int MeetInMiddle(const Cubie& cube) {
  const Ball& ball = BallOf4();
  int best = 99;
  std::vector<Cubie> frontier{cube};
  for (int j = 0; j <= 3; ++j) {
    std::vector<Cubie> next;
    for (const Cubie& c : frontier) {
      const auto it = ball.distance.find(Key(c));
      if (it != ball.distance.end()) best = std::min(best, j + it->second);
      if (j < 3)
        for (int m = 0; m < fast::kMoves; ++m) next.push_back(fast::Apply(c, m));
    }
    frontier = std::move(next);
  }
  return best;
}

optimal::Result Solve(const Cubie& cube, int threads, double upperSeconds = 0) {
  optimal::Search search;
  optimal::Options options;
  options.threads = threads;
  options.upperSeconds = upperSeconds;
  return search.Run(cube, fasttest::Tables(), options);
}

// The inverse cube followed one byte a piece: a move applied before it, and
// its coordinates, as the engine's own cube arithmetic gives them.
TEST(OptimalSearch, InversePiecesFollowTheEngineCube) {
  const optimal::PieceTables& pt = optimal::ThePieceTables();
  std::mt19937 rng(2613);
  Cubie c;
  for (int i = 0; i < 3000; ++i) {
    const int m = static_cast<int>(rng() % fast::kMoves);
    optimal::Pieces moved;
    optimal::MoveBefore(pt, optimal::PiecesOf(c), m, moved);
    c = fast::Multiply(fast::MoveCube(fast::InverseMove(m)), c);
    const optimal::Pieces expected = optimal::PiecesOf(c);
    ASSERT_TRUE(std::equal(moved.corner, moved.corner + fast::kCorners, expected.corner)) << i;
    ASSERT_TRUE(std::equal(moved.edge, moved.edge + fast::kEdges, expected.edge)) << i;
    const optimal::AxisCoords a = optimal::CoordsOf(pt, moved);
    ASSERT_EQ(a.flip, fast::Flip(c));
    ASSERT_EQ(a.sorted, fast::SliceSorted(c));
    ASSERT_EQ(a.twist, fast::Twist(c));
  }
}

// The bound looks the cube's inverse up as well (the same distance): it is
// therefore the same for a cube and its inverse, and still never above the
// true distance.
TEST(OptimalSearch, LowerBoundIsAdmissibleAndTheSameForTheInverse) {
  const auto& t = fasttest::Tables();
  const Ball& ball = BallOf4();
  for (int d = 0; d <= 4; ++d)
    for (const Cubie& c : ball.layers[static_cast<std::size_t>(d)]) {
      const int bound = optimal::LowerBound(c, t);
      ASSERT_LE(bound, d) << fast::ToFacelets(c);
      ASSERT_EQ(optimal::LowerBound(fast::Inverse(c), t), bound) << fast::ToFacelets(c);
    }
  std::mt19937 rng(2612);
  for (int i = 0; i < 2000; ++i) {
    Cubie c;
    for (int k = 0; k < 30; ++k) c = fast::Apply(c, static_cast<int>(rng() % fast::kMoves));
    ASSERT_EQ(optimal::LowerBound(fast::Inverse(c), t), optimal::LowerBound(c, t)) << fast::ToFacelets(c);
  }
}

TEST(OptimalSearch, EveryCubeUpToFourMovesGetsItsBreadthFirstDistance) {
  const Ball& ball = BallOf4();
  ASSERT_EQ(ball.layers[4].size(), 43239u);  // the known count of cubes four face turns away
  for (int d = 0; d <= 4; ++d)
    for (const Cubie& c : ball.layers[static_cast<std::size_t>(d)]) {
      const auto result = Solve(c, 1);
      ASSERT_TRUE(result.moves);
      ASSERT_TRUE(result.optimal);
      ASSERT_EQ(static_cast<int>(result.moves->size()), d) << fast::ToFacelets(c);
      ASSERT_EQ(result.lowerBound, d);
      ASSERT_EQ(fast::Apply(c, *result.moves), Cubie{});
    }
}

TEST(OptimalSearch, DeeperSampleMatchesMeetInTheMiddle) {
  std::mt19937 rng(26);
  std::uniform_int_distribution<int> move(0, fast::kMoves - 1);
  for (int i = 0; i < 240; ++i) {
    Cubie c;
    const int length = 5 + i % 3;
    for (int k = 0; k < length; ++k) c = fast::Apply(c, move(rng));
    const int expected = MeetInMiddle(c);
    // Several threads, and the fast engine's upper bound first, on every other cube.
    const auto result = Solve(c, 2, i % 2 ? 0.2 : 0);
    ASSERT_TRUE(result.moves);
    EXPECT_TRUE(result.optimal);
    EXPECT_EQ(static_cast<int>(result.moves->size()), expected) << fast::ToFacelets(c);
    EXPECT_EQ(result.lowerBound, expected);
    EXPECT_EQ(fast::Apply(c, *result.moves), Cubie{});
  }
}

TEST(OptimalSearch, ProvenDepthsAreReportedInOrderBelowTheSolution) {
  Cubie c;
  for (int m : {0, 4, 8, 10, 14, 3, 7}) c = fast::Apply(c, m);
  const int expected = MeetInMiddle(c);
  optimal::Search search;
  std::vector<int> proven;
  std::vector<std::size_t> improved;
  optimal::Options options;
  options.threads = 2;
  options.upperSeconds = 0;
  const auto result = search.Run(
      c, fasttest::Tables(), options, [&](int depth) { proven.push_back(depth); },
      [&](const std::vector<int>& moves) { improved.push_back(moves.size()); });
  ASSERT_TRUE(result.optimal);
  ASSERT_FALSE(proven.empty());
  for (std::size_t k = 1; k < proven.size(); ++k) EXPECT_EQ(proven[k], proven[k - 1] + 1);
  EXPECT_EQ(proven.back(), expected - 1);
  EXPECT_EQ(proven.front(), optimal::LowerBound(c, fasttest::Tables()) - 1);
  ASSERT_EQ(improved.size(), 1u);
  EXPECT_EQ(static_cast<int>(improved.back()), expected);
}

// Every entry filled, none beyond the corners' known diameter, and no entry
// above the true distance of the shallow cubes.
TEST(OptimalSearch, CornerTableIsCompleteAndAdmissible) {
  const auto& corners = optimal::CornerTable::For(fasttest::Tables());
  EXPECT_EQ(corners.Deepest(), 11);
  EXPECT_EQ(corners.Distance(0, 0), 0);
  const Ball& ball = BallOf4();
  for (int d = 0; d <= 4; ++d)
    for (const Cubie& c : ball.layers[static_cast<std::size_t>(d)])
      ASSERT_LE(corners.Distance(fast::CornerPerm(c), fast::Twist(c)), d);
}

TEST(OptimalSearch, SolvedCubeAndStopBeforeTheStart) {
  const auto solved = Solve(Cubie{}, 2);
  ASSERT_TRUE(solved.moves);
  EXPECT_TRUE(solved.moves->empty());
  EXPECT_TRUE(solved.optimal);

  Cubie c;
  for (int m : {0, 4, 8, 10, 14, 3, 7, 12, 16}) c = fast::Apply(c, m);
  optimal::Search search;
  search.RequestStop();
  optimal::Options options;
  const auto result = search.Run(c, fasttest::Tables(), options);
  EXPECT_FALSE(result.optimal);
  EXPECT_FALSE(result.moves);
  EXPECT_EQ(result.lowerBound, optimal::LowerBound(c, fasttest::Tables()));
}

}  // namespace
