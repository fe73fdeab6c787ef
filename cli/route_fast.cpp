// rovan-cli solve fast: the fast two-phase engine on a 3×3×3 cube.
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>

#include "cli/CliArgs.h"
#include "cli/FastTables.h"
#include "cli/SolveOutcomeOutput.h"
#include "cli/SolveRoute.h"
#include "model/SolutionCheck.h"
#include "solvers/orchestration/LogCells.h"
#include "solvers/fast/Search.h"
#include "solvers/fast/TableStore.h"
#include "solvers/twophase/TwoPhaseSolver.h"

namespace cli {

namespace {

using Clock = std::chrono::steady_clock;

// Options and the cube are checked before tables are prepared, so bad input is refused without
// table work. Every improvement found during the search is printed as it arrives, and the best
// solution is checked and printed at the end.
int RunFast(const Args& arguments) {
  Args args = arguments;
  std::optional<std::string> secondsText, targetText;
  if (!TakeOption(args, "--seconds", secondsText) || !TakeOption(args, "--target", targetText)) return kExitBadInput;
  // Default one second; target 0 means no target, since a given --target must be 1..30.
  double seconds = 1;
  int target = 0;
  if (secondsText && !ParseSeconds(*secondsText, 86400, seconds)) return kExitBadInput;
  if (targetText && !ParseInt(*targetText, 1, 30, "--target", target)) return kExitBadInput;
  std::string facelets;
  const auto cube = TakeFastCube(args, facelets);
  if (!cube) return kExitBadInput;
  // An empty problem string means the tables are ready; a failure there is exit 1.
  if (const std::string problem = PrepareFastTables(); !problem.empty()) {
    PrintError(problem);
    return kExitFailure;
  }

  fast::SolveOptions options;
  options.seconds = seconds;
  options.target = target;
  const auto start = Clock::now();
  // Keeps each "improved:" line whole if the callback is entered from more than one thread.
  std::mutex printing;
  fast::Solver solver;
  const auto best = solver.Run(*cube, *fast::ReadyTables(), options, [&](const std::vector<int>& moves) {
    const std::string text = fast::MovesText(moves);
    // Checked once more in the program's own cube model before it is shown.
    if (!model::SolvesCube(facelets, {}, orchestration::SplitSolution(text))) return;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    std::lock_guard<std::mutex> guard(printing);
    // For example "improved: 120 21 R U ..." gives milliseconds since start, move count, then the
    // moves; std::endl flushes so each line appears at once.
    std::cout << "improved: " << ms << " " << moves.size() << (text.empty() ? "" : " ") << text << std::endl;
  });
  if (!best) {
    PrintError("stopped before the first solution");
    return kExitFailure;
  }
  // An empty best solution means the input was already solved, and an extra line says so before
  // the solution output.
  if (best->empty()) std::cout << "魔方已经复原\n";
  return PrintCheckedSolution(facelets, {}, orchestration::SplitSolution(fast::MovesText(*best)));
}

SolveRouteRegistrar registrar({"fast",
                               "rovan-cli solve fast [--seconds S] [--target N] FACELETS\n"
                               "    fast two-phase engine for 3×3×3 (仙人解法, engine \"快速\"): prints\n"
                               "    \"improved: <ms> <length> <moves>\" for every shorter solution, stops after S\n"
                               "    seconds (default 1), once a solution of at most N moves is found, or when none\n"
                               "    shorter is reachable. Its tables (about 660 MB) are built once per machine into\n"
                               "    $ROVAN_FAST_TABLES, else $XDG_CACHE_HOME/rovan (~/.cache/rovan), else beside\n"
                               "    rovan-cli; building takes a minute or two on every core.",
                               RunFast});

}  // namespace

}  // namespace cli
