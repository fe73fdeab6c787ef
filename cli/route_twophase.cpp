// rovan-cli solve twophase: the two-phase search ("仙人解法") on a 3×3×3 cube.
#include <charconv>
#include <chrono>
#include <iostream>
#include <mutex>
#include <optional>
#include <random>

#include "cli/CliArgs.h"
#include "cli/SolveOutcomeOutput.h"
#include "cli/SolveRoute.h"
#include "model/SolutionCheck.h"
#include "input/Conversions.h"
#include "solvers/orchestration/LogCells.h"
#include "solvers/twophase/BudgetedSolve.h"
#include "solvers/twophase/TableFile.h"
#include "solvers/twophase/TwoPhaseController.h"
#include "solvers/twophase/TwoPhaseSolver.h"

namespace cli {

namespace {

using Clock = std::chrono::steady_clock;

// Prints each strictly shorter solution as it is shown, once it is checked.
class PrintingWindow : public twophase::OutputWindow {
 public:
  // The start time lets each printed line give the milliseconds since the search began. The
  // facelets are the net that every reported solution is checked against.
  PrintingWindow(Clock::time_point start, std::string facelets) : start_(start), facelets_(std::move(facelets)) {}
  // Status text from the search is discarded here, since only solutions are printed.
  void SetText(const std::string&) override {}
  // A solution that does not solve the net is dropped without being printed or kept. The lock
  // covers printing and storing, so concurrent calls neither interleave lines nor leave best_
  // older than the last printed line. An empty move list prints with no trailing space.
  void OnSolution(const std::string& moves, int length) override {
    if (!model::SolvesCube(facelets_, {}, orchestration::SplitSolution(moves))) return;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
    std::lock_guard<std::mutex> guard(mutex_);
    std::cout << "improved: " << ms << " " << length << (moves.empty() ? "" : " ") << moves << std::endl;
    best_ = moves;
  }
  // Returns a copy taken under the lock. It is empty when no checked solution has arrived yet.
  std::optional<std::string> Best() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return best_;
  }

 private:
  Clock::time_point start_;
  std::string facelets_;
  // Mutable so that the const Best can lock it.
  mutable std::mutex mutex_;
  std::optional<std::string> best_;
};

// A file given with --tables is read, and written when it is missing or not
// valid: refuse any path where that would destroy something else.
bool TableFileMayBeUsed(const std::string& path) {
  switch (twophase::InspectTableFilePlace(path)) {
    case twophase::TableFilePlace::kFree:
    case twophase::TableFilePlace::kTableFile:
      return true;
    case twophase::TableFilePlace::kOtherFile:
      PrintError(path + ": not a table file of this program; it is left as it is (give a new file name)");
      return false;
    case twophase::TableFilePlace::kNotRegular:
      PrintError(path + ": not a regular file; give a file name for the table file");
      return false;
  }
  // Reached only for a value outside the listed enumerators, which is refused.
  return false;
}

// The solved cube's message, or the result turns and the moves.
int PrintResult(const std::string& facelets, const std::vector<std::string>& moves) {
  // No moves means the cube is already solved, so the message is printed and the check gets no
  // turns.
  if (moves.empty()) {
    std::cout << twophase::kAlreadySolvedText << "\n";
    return PrintCheckedSolution(facelets, {}, {});
  }
  // Seeded from std::random_device, so the two result turns passed on can differ from run to run.
  // Only the first two entries are used.
  const auto turns = twophase::ResultTurns(std::random_device{}());
  return PrintCheckedSolution(facelets, {turns[0], turns[1]}, moves);
}

int RunTwoPhase(const Args& arguments) {
  // A copy, because TakeOption needs a list it can change.
  Args args = arguments;
  std::optional<std::string> secondsText, tablesPath;
  if (!TakeOption(args, "--seconds", secondsText) || !TakeOption(args, "--tables", tablesPath)) return kExitBadInput;
  // Ten seconds unless --seconds is given. ParseSeconds refuses any value above 86400.
  double seconds = 10;
  if (secondsText && !ParseSeconds(*secondsText, 86400, seconds)) return kExitBadInput;
  if (args.size() != 1) {
    PrintError("solve twophase needs exactly one FACELETS argument");
    return kExitBadInput;
  }
  std::string facelets = args[0];
  if (!CheckFacelets(facelets, 3)) return kExitBadInput;
  // The direct moves are printed in the search's own line format with 0 ms. Two moves give
  // "improved: 0 2 R U", and an already solved net gives "improved: 0 0".
  if (const auto direct = orchestration::DirectSolution(facelets, orchestration::RouteNotation::kFaceTurns)) {
    // As short as any solution the search could prove, so it is the only one shown.
    std::string text;
    for (const auto& move : *direct) text += " " + move;
    std::cout << "improved: 0 " << direct->size() << text << "\n";
    return PrintResult(facelets, *direct);
  }

  // Only an explicit --tables path is inspected. Without it, the candidates are derived from the
  // executable's folder.
  if (tablesPath && !TableFileMayBeUsed(*tablesPath)) return kExitBadInput;
  const std::vector<std::string> tableFiles =
      tablesPath ? std::vector<std::string>{*tablesPath} : twophase::TableFileCandidates(ExecutableDir());
  // Tables first, so that the time limit is the search's alone.
  twophase::PrepareTables(tableFiles, nullptr);

  const auto start = Clock::now();
  PrintingWindow window(start, facelets);
  // The window is filled while the search runs. A false result means the labelled faces were not
  // accepted, which is reported as an unsolvable painting.
  const bool accepted = twophase::SolveWithin(input::ToLabelledFaces(facelets), &window, tableFiles,
                                              std::chrono::duration<double>(seconds));
  if (!accepted) {
    PrintError("the colours do not make a solvable cube");
    return kExitBadInput;
  }
  const auto best = window.Best();
  // Empty when the time ran out, or when no reported solution passed the check, so this ends with
  // the failure status rather than bad input.
  if (!best) {
    PrintError("stopped before the first solution");
    return kExitFailure;
  }
  // The last kept solution is the shortest one printed, and it is split back into moves for the
  // final output.
  return PrintResult(facelets, orchestration::SplitSolution(*best));
}

// Registers "twophase" with its usage text and RunTwoPhase.
SolveRouteRegistrar registrar({"twophase",
                               "rovan-cli solve twophase [--seconds S] [--tables FILE] FACELETS\n"
                               "    two-phase search (仙人解法) for 3×3×3: prints \"improved: <ms> <length> <moves>\" for\n"
                               "    every shorter solution, stops when none shorter is reachable or after S seconds\n"
                               "    of search (default 10). Table file: FILE, else RVTomsel.pro beside rovan-cli,\n"
                               "    else in $XDG_CACHE_HOME/rovan (~/.cache/rovan). FILE must be missing (it is\n"
                               "    then written) or a table file; any other file is refused and left alone.\n"
                               "    Exit status 1 when the time ran out before the first solution (\"stopped\n"
                               "    before the first solution\" on stderr, \"refused: ...\" in batch mode).",
                               RunTwoPhase});

}  // namespace

}  // namespace cli
