/*
 * Runs the optimal solve. Order 2 goes to RunOptimal2x2 and other orders besides 3 are turned
 * away. A 3×3×3 cube is read and checked, then PrepareTables readies the fast engine's tables and,
 * where it can, the large sorted-slice table, before optimal::Search runs. A stop on the gate's
 * token reaches the table build through an atomic flag and the search through RequestStop. Table
 * and search progress pass through one lambda that reports only changes.
 */
#include "solvers/orchestration/OptimalRun.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <stop_token>

#include "solvers/fast/Cubie.h"
#include "solvers/fast/TableStore.h"
#include "solvers/optimal/OptimalSearch.h"
#include "solvers/optimal/SortedSliceStore.h"
#include "solvers/orchestration/LogCells.h"
#include "solvers/orchestration/SolveMessages.h"
#include "solvers/orchestration/SolveSummary.h"
#include "solvers/twophase/TwoPhaseSolver.h"

namespace orchestration {

namespace {

using Status = SolveOutcome::Status;

// Every outcome made here records order 3, even the one that refuses other orders; a solverCode of
// 0 means no solver code.
SolveOutcome Outcome(Status status, std::string message, int code = 0) {
  SolveOutcome out;
  out.status = status;
  out.message = std::move(message);
  out.solverCode = code;
  out.order = 3;
  return out;
}

// Share of the build's progress bar the fast engine's tables take.
constexpr double kFastShare = 0.12;

// The tables for the search: empty when ready (large tells whether the large
// table is), else the outcome to return.
std::optional<SolveOutcome> PrepareTables(const OptimalRequest& request, const std::atomic<bool>& abandon,
                                          const std::function<void(double)>& progress, bool& large) {
  const bool build = request.tables == OptimalTables::kBuild;
  const std::string fastProblem =
      fast::PrepareTables(request.folders, [&](double p) { progress(kFastShare * p); }, build, &abandon);
  // This is checked before the problem text, so an abandoned build reports stopped rather than
  // refused.
  if (abandon.load()) return Outcome(Status::kStopped, "stopped");
  // When only loading, a fast-table problem is reported as kNeedsLargeTable so the window offers
  // the build, whose size also counts the fast tables when they are missing.
  if (!fastProblem.empty())
    return build ? Outcome(Status::kRefused, fastProblem, kTablesRefused)
                 : Outcome(Status::kRefused, kMsgNeedsLargeTable, kNeedsLargeTable);
  // The fast tables are ready here. This stage's progress runs from kFastShare to 1: half way
  // through it reports 0.12 + 0.88 × 0.5 = 0.56.
  const std::string problem = optimal::PrepareSortedSlice(
      request.folders, *fast::ReadyTables(), [&](double p) { progress(kFastShare + (1 - kFastShare) * p); }, build,
      &abandon);
  if (abandon.load()) return Outcome(Status::kStopped, "stopped");
  if (build && !problem.empty()) return Outcome(Status::kRefused, problem, kTablesRefused);
  // Without a build, a missing large table is no failure: large stays false and the short search
  // runs instead.
  large = problem.empty();
  return std::nullopt;
}

}  // namespace

SolveOutcome RunOptimal(const std::string& facelets, const OptimalRequest& request, const StepGate& gate,
                        const OptimalReport& report) {
  const int order = OrderOfFacelets(facelets);
  if (order == 2) return RunOptimal2x2(facelets, gate);
  if (order != 3) return Outcome(Status::kNotOffered, "the optimal solve is offered at orders 2 and 3");
  const auto cube = fast::FromFacelets(facelets);
  if (!cube) return Outcome(Status::kRefused, kMsgCannotSolve);
  // A solved cube is refused before any table is loaded or built.
  if (*cube == fast::Cubie{}) return Outcome(Status::kRefused, twophase::kAlreadySolvedText);

  OptimalProgress shown;
  // tell applies a change to a copy and calls report only when something differs, so a repeated
  // percentage or depth is not reported twice.
  auto tell = [&](auto change) {
    OptimalProgress next = shown;
    change(next);
    if (next == shown) return;
    shown = next;
    if (report) report(shown);
  };
  std::atomic<bool> abandon{false};
  // This flag carries the gate's stop into PrepareTables. The callback is unregistered when it
  // leaves scope at any return.
  const std::stop_callback abandonOnStop(gate.stop, [&abandon] { abandon.store(true); });
  if (!gate.Enter(request.tables == OptimalTables::kBuild ? kStepBuildTables : kStepOptimal))
    return Outcome(Status::kStopped, "stopped");
  bool large = false;
  if (auto refused = PrepareTables(
          request, abandon, [&](double p) { tell([p](OptimalProgress& s) { s.tablePercent = static_cast<int>(p * 100); }); },
          large))
    return *refused;
  // Setting -1 marks the table stage as over.
  tell([](OptimalProgress& s) { s.tablePercent = -1; });
  if (!gate.Enter(kStepOptimal)) return Outcome(Status::kStopped, "stopped");

  optimal::Search search;
  const std::stop_callback stopSearch(gate.stop, [&search] { search.RequestStop(); });
  optimal::Options options;
  options.sorted = large ? optimal::ReadySortedSlice() : nullptr;
  // With the default smallSeconds of 1.5, the short search gets 1.5 s and its upper bound gets at
  // most 1.5 / 4 = 0.375 s.
  options.seconds = large ? 0 : request.smallSeconds;
  // The short search leaves most of its time to the proof.
  if (!large) options.upperSeconds = std::min(options.upperSeconds, request.smallSeconds / 4);
  const optimal::Result result = search.Run(
      *cube, *fast::ReadyTables(), options, [&](int depth) { tell([depth](OptimalProgress& s) { s.provenDepth = depth; }); },
      [&](const std::vector<int>& moves) {
        tell([&moves](OptimalProgress& s) { s.bestLength = static_cast<int>(moves.size()); });
      });
  // A stop during the search discards any result it had.
  if (gate.stop.stop_requested()) return Outcome(Status::kStopped, "stopped");
  // An unproven or empty result counts as stopped when the large table was used. From the short
  // search it leads to kNeedsLargeTable, so the window can offer the build.
  if (!result.optimal || !result.moves)
    return large ? Outcome(Status::kStopped, "stopped")
                 : Outcome(Status::kRefused, kMsgNeedsLargeTable, kNeedsLargeTable);
  SolveOutcome out = Outcome(Status::kLoaded, "");
  out.cells = LoadSolution(SplitSolution(fast::MovesText(*result.moves)));
  out.summary = PlainSummary(kRouteOptimal, 3, out.cells);
  return CheckOutcome(facelets, std::move(out), gate);
}

int OptimalTablesMegabytes(const std::vector<std::string>& folders) {
  std::uint64_t bytes = optimal::SortedSliceFileBytes();
  // When the fast tables are missing, their bytes are added plus a 4096-byte allowance.
  if (!fast::TableFilePresent(folders)) bytes += fast::TableBytes() + 4096;
  // The total is rounded up to whole megabytes, so 1,048,577 bytes gives 2.
  return static_cast<int>((bytes + (1 << 20) - 1) >> 20);
}

int OptimalTablesMinutes() { return optimal::kSortedSliceBuildMinutes; }

}  // namespace orchestration
