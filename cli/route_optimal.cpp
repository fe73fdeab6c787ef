// rovan-cli solve optimal: a proven-shortest solution of a 3×3×3 cube.
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>

#include "cli/CliArgs.h"
#include "cli/FastTables.h"
#include "cli/SolveOutcomeOutput.h"
#include "cli/SolveRoute.h"
#include "solvers/fast/TableStore.h"
#include "solvers/optimal/OptimalSearch.h"
#include "solvers/optimal/SortedSliceStore.h"
#include "solvers/orchestration/LogCells.h"
#include "solvers/twophase/TwoPhaseSolver.h"

namespace cli {

namespace {

// Reads options, the cube and tables in that order, then runs the search with no time limit unless
// --seconds is given. The solution is printed only after PrintCheckedSolution passes, and is
// followed by whether it is proven optimal.
int RunOptimal(const Args& arguments) {
  Args args = arguments;
  std::optional<std::string> secondsText;
  if (!TakeOption(args, "--seconds", secondsText)) return kExitBadInput;
  double seconds = 0;
  // 0 means no limit; a given value may be up to seven days.
  if (secondsText && !ParseSeconds(*secondsText, 86400 * 7, seconds)) return kExitBadInput;
  const bool buildTables = TakeFlag(args, "--build-tables");
  const bool smallTables = TakeFlag(args, "--small-tables");
  // The two flags conflict: one builds the large table, the other skips it.
  if (buildTables && smallTables) {
    PrintError("--build-tables and --small-tables exclude each other");
    return kExitBadInput;
  }
  std::string facelets;
  const auto cube = TakeFastCube(args, facelets);
  if (!cube) return kExitBadInput;
  // Progress lines are written only when stderr is a terminal, so redirected runs stay quiet.
  const bool terminal = ::isatty(STDERR_FILENO) == 1;
  if (const std::string problem = PrepareFastTables(); !problem.empty()) {
    PrintError(problem);
    return kExitFailure;
  }
  if (!smallTables)
    if (const std::string problem = PrepareOptimalTable(buildTables); !problem.empty()) {
      PrintError(problem);
      return kExitFailure;
    }

  optimal::Options options;
  options.seconds = seconds;
  // With --small-tables options.sorted is left unset and the search runs without the large table.
  if (!smallTables) options.sorted = optimal::ReadySortedSlice();
  optimal::Search search;
  const auto result = search.Run(*cube, *fast::ReadyTables(), options, [&](int depth) {
    // Called as each depth is ruled out; depth 0 is never reported.
    if (terminal && depth > 0) std::fprintf(stderr, "no solution of %d moves or fewer\n", depth);
  });
  // Without any solution, the lower bound reached so far is still reported, and the exit status is
  // 1.
  if (!result.moves) {
    PrintError("stopped before the first solution; lower bound: " + std::to_string(result.lowerBound));
    return kExitFailure;
  }
  if (result.moves->empty()) std::cout << "魔方已经复原\n";
  const int status = PrintCheckedSolution(facelets, {}, orchestration::SplitSolution(fast::MovesText(*result.moves)));
  // A failed check returns its status without any "optimal:" line.
  if (status != 0) return status;
  if (result.optimal) {
    std::cout << "optimal: yes\n";
  } else {
    // When time ran out first, no solution shorter than lowerBound exists, but the one printed may
    // be longer than that.
    std::cout << "optimal: no\nlower bound: " << result.lowerBound << "\n";
  }
  return 0;
}

SolveRouteRegistrar registrar({"optimal",
                               "rovan-cli solve optimal [--seconds S] [--build-tables | --small-tables] FACELETS\n"
                               "    proven-shortest solution of a 3×3×3 cube (face turns): prints the solution,\n"
                               "    then \"optimal: yes\", or \"optimal: no\" and \"lower bound: N\" (no solution is\n"
                               "    shorter than N) when S seconds ended first (default: no limit; a random cube\n"
                               "    takes seconds to minutes). It needs the fast engine's tables (built once per\n"
                               "    machine like for \"solve fast\") and its own table of about 1.8 GB, built once\n"
                               "    per machine into the same folder with --build-tables (several minutes on every\n"
                               "    core; without it the solve is refused). --small-tables searches without that\n"
                               "    table: enough for cubes up to about 13 moves from solved.",
                               RunOptimal});

}  // namespace

}  // namespace cli
