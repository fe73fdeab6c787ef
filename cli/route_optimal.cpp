// rovan-cli solve optimal: a proven-shortest solution of a 3×3×3 cube.
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>

#include "cli/CliArgs.h"
#include "cli/SolveOutcomeOutput.h"
#include "cli/SolveRoute.h"
#include "solvers/fast/TableStore.h"
#include "solvers/optimal/OptimalSearch.h"
#include "solvers/orchestration/LogCells.h"
#include "solvers/twophase/TwoPhaseSolver.h"

namespace cli {

namespace {

bool ParseSeconds(const std::string& text, double& seconds) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || !(value > 0) || value > 86400 * 7) {
    PrintError("--seconds must be a number of seconds above 0 and at most 604800, not \"" + text + "\"");
    return false;
  }
  seconds = value;
  return true;
}

// The search bounds itself with the fast engine's tables: loaded, or built
// once per machine like for "solve fast".
std::string PrepareTables(bool terminal) {
  int shown = -1;
  const std::string problem = fast::PrepareTables(
      fast::ProgramTableFolders(twophase::TableFileCandidates(ExecutableDir())), [&](double part) {
        const int percent = static_cast<int>(part * 100);
        if (!terminal || percent == shown) return;
        shown = percent;
        std::fprintf(stderr, "\rbuilding the fast engine's tables (once per machine): %3d%%", percent);
        std::fflush(stderr);
      });
  if (terminal && shown >= 0) std::fprintf(stderr, "\n");
  return problem;
}

int RunOptimal(const Args& arguments) {
  Args args = arguments;
  std::optional<std::string> secondsText;
  if (!TakeOption(args, "--seconds", secondsText)) return kExitBadInput;
  double seconds = 0;
  if (secondsText && !ParseSeconds(*secondsText, seconds)) return kExitBadInput;
  std::string facelets;
  if (!TakeFacelets(args, facelets)) return kExitBadInput;
  if (!CheckFacelets(facelets, 3)) return kExitBadInput;
  const auto cube = fast::FromFacelets(facelets);
  if (!cube) {
    PrintError("the colours do not make a solvable cube");
    return kExitBadInput;
  }
  const bool terminal = ::isatty(STDERR_FILENO) == 1;
  if (const std::string problem = PrepareTables(terminal); !problem.empty()) {
    PrintError(problem);
    return kExitFailure;
  }

  optimal::Options options;
  options.seconds = seconds;
  optimal::Search search;
  const auto result = search.Run(*cube, *fast::ReadyTables(), options, [&](int depth) {
    if (terminal && depth > 0) std::fprintf(stderr, "no solution of %d moves or fewer\n", depth);
  });
  if (!result.moves) {
    PrintError("stopped before the first solution; lower bound: " + std::to_string(result.lowerBound));
    return kExitFailure;
  }
  if (result.moves->empty()) std::cout << "魔方已经复原\n";
  const int status = PrintCheckedSolution(facelets, {}, orchestration::SplitSolution(fast::MovesText(*result.moves)));
  if (status != 0) return status;
  if (result.optimal) {
    std::cout << "optimal: yes\n";
  } else {
    std::cout << "optimal: no\nlower bound: " << result.lowerBound << "\n";
  }
  return 0;
}

SolveRouteRegistrar registrar({"optimal",
                               "rovan-cli solve optimal [--seconds S] FACELETS\n"
                               "    proven-shortest solution of a 3×3×3 cube (face turns): prints the solution,\n"
                               "    then \"optimal: yes\", or \"optimal: no\" and \"lower bound: N\" (no solution is\n"
                               "    shorter than N) when S seconds ended first (default: no limit; a random cube\n"
                               "    may take many minutes). It uses the fast engine's tables, built once per machine\n"
                               "    like for \"solve fast\"; the fast engine's solution is its first upper bound.",
                               RunOptimal});

}  // namespace

}  // namespace cli
