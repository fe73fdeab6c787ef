// Route property over many cubes with one painting defect each: every route
// refuses or solves. The longest test of the suite, hence labelled slow.
#include <gtest/gtest.h>

#include <map>

#include "RouteChecks.h"

namespace {

using route_checks::CheckEveryRoute;
using route_checks::CubesPerOrder;

class RouteProperty : public ::testing::TestWithParam<int> {};

TEST_P(RouteProperty, DefectCubesAreRefusedOrSolved) {
  const int order = GetParam();
  std::mt19937 rng(1000 + order);
  const int cubes = CubesPerOrder();
  std::map<defects::Defect, int> solvedByDefect;
  for (int i = 0; i < cubes; ++i) {
    const auto defect = defects::kDefects[i % std::size(defects::kDefects)];
    // Mostly light scrambles, some thorough ones: a light one keeps the many
    // solvable defects of the big cubes (two wings or centres swapped) quick to
    // solve, and near-solved cubes take paths of their own.
    const int turns = i % 8 == 0 ? 60 : static_cast<int>(rng() % 4);
    const std::string cube = defects::WithDefect(defects::RandomCube(order, rng, turns), order, defect, rng);
    solvedByDefect[defect] += CheckEveryRoute(order, cube, defects::Name(defect)) > 0;
    if (HasFailure()) return;
  }
  for (const auto& [defect, count] : solvedByDefect)
    RecordProperty(std::string("solved: ") + defects::Name(defect), count);
}

INSTANTIATE_TEST_SUITE_P(Orders, RouteProperty, ::testing::Range(2, 8));

}  // namespace
