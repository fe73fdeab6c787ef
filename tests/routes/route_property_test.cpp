// Property of every solving route, whatever colouring it is given: it refuses,
// or what it gives solves the cube when played as the move log plays it.
// Cubes: valid ones and random digits here; valid ones with one painting
// defect in route_property_slow.cpp.
#include <gtest/gtest.h>

#include "RouteChecks.h"

namespace {

using route_checks::CheckEveryRoute;
using route_checks::Routes;
using route_checks::Solves;

class RouteProperty : public ::testing::TestWithParam<int> {};

TEST_P(RouteProperty, ValidCubesAreSolvedByEveryRouteThatOffersTheOrder) {
  const int order = GetParam();
  std::mt19937 rng(2000 + order);
  for (int i = 0; i < 3; ++i) {
    const std::string cube = defects::RandomCube(order, rng, i == 0 ? 0 : 200);
    for (const auto& route : Routes()) {
      if (order < route.minOrder || order > route.maxOrder) continue;
      const auto answer = route.run(cube);
      // The beginner solve is offered up to order 3, the advanced up to 5, as in the window.
      const std::string name = route.name;
      const bool offered = name.starts_with("beginner") ? order <= 3 : name.starts_with("advanced") ? order <= 5 : true;
      if (!offered) continue;
      ASSERT_FALSE(answer.refused) << route.name << " refused a valid cube: " << cube;
      EXPECT_TRUE(Solves(order, cube, answer)) << route.name << ": " << cube;
    }
  }
}

TEST_P(RouteProperty, RandomDigitsAreRefusedOrSolved) {
  const int order = GetParam();
  std::mt19937 rng(3000 + order);
  for (int i = 0; i < 200; ++i) {
    std::string text(static_cast<size_t>(6 * order * order), '0');
    for (char& c : text) c = static_cast<char>('0' + rng() % 6);
    CheckEveryRoute(order, text, "random digits");
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, RouteProperty, ::testing::Range(2, 8));

TEST(DefectCubes, PiecesOfEveryOrder) {
  for (int n = 2; n <= 7; ++n) {
    auto pieces = defects::PiecesByKind(n);
    EXPECT_EQ(pieces[3].size(), 8u) << n;
    EXPECT_EQ(pieces[2].size(), static_cast<size_t>(12 * (n - 2))) << n;
    EXPECT_EQ(pieces[1].size(), static_cast<size_t>(6 * (n - 2) * (n - 2))) << n;
    // On a solved cube a piece never shows one colour twice.
    const std::string solved = oracle::Solved(n);
    for (const auto& corner : pieces[3]) {
      std::set<char> colours;
      for (int at : corner) colours.insert(solved[at]);
      EXPECT_EQ(colours.size(), 3u) << n;
    }
  }
}

}  // namespace
