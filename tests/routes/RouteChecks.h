#pragma once
// The routes the route property tests run, and how they judge an answer: it
// refuses, or what it gives solves the cube when played as the move log plays it.
// ROVAN_ROUTE_CUBES sets the defect cubes per order (default 2000; the
// sanitizer build runs fewer).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "solvers/twophase/TableFile.h"
#include "solvers/twophase/TwoPhaseSolver.h"
#include "tests/fixtures/CubeOracle.h"
#include "tests/fixtures/DefectCubes.h"
#include "tests/fixtures/RouteCatalogue.h"

namespace route_checks {

inline int CubesPerOrder() {
  const char* text = std::getenv("ROVAN_ROUTE_CUBES");
  return text ? std::max(1, std::atoi(text)) : 2000;
}

inline std::vector<std::string> TableFiles() {
  const auto dir = std::filesystem::path(ROVAN_CLI_PATH).parent_path();
  return {(dir / twophase::kTableFileName).string()};
}

inline const std::vector<routes_test::Route>& Routes() {
  static const std::vector<routes_test::Route> routes = [] {
    if (!twophase::PrepareTables(TableFiles(), nullptr)) std::abort();
    return routes_test::AllRoutes(TableFiles());
  }();
  return routes;
}

inline bool Solves(int order, const std::string& facelets, const routes_test::RouteAnswer& answer) {
  std::string tokens;
  for (const auto& t : answer.turns) tokens += t + " ";
  for (const auto& m : answer.moves) tokens += m + " ";
  return input::IsUniform(oracle::Apply(order, facelets, tokens));
}

// Runs every route offered at the order; returns how many gave a solution.
inline int CheckEveryRoute(int order, const std::string& facelets, const std::string& what) {
  int solved = 0;
  for (const auto& route : Routes()) {
    if (order < route.minOrder || order > route.maxOrder) continue;
    const routes_test::RouteAnswer answer = route.run(facelets);
    if (answer.refused) continue;
    ++solved;
    EXPECT_TRUE(Solves(order, facelets, answer)) << route.name << ", " << what << ": " << facelets;
  }
  return solved;
}

}  // namespace route_checks
