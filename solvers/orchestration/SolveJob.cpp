/*
 * Runs one solve command on the calling thread. The stop token and progress are wrapped in a
 * StepGate, the beginner or advanced route is chosen, and a stopped outcome is flagged.
 */
#include "solvers/orchestration/SolveJob.h"

#include "solvers/fast/TableStore.h"

namespace orchestration {

SolveResult Solve(const SolveInput& input, std::stop_token stop, SolveProgress progress) {
  const StepGate gate{std::move(stop), std::move(progress)};
  // For an advanced solve of more than 54 facelets, the fast tables are loaded, never built,
  // without progress, and any failure is ignored.
  if (input.command == SolveCommand::kAdvanced && input.facelets.size() > 54 && !input.fastTableFolders.empty())
    fast::PrepareTables(input.fastTableFolders, nullptr, false);
  SolveResult result;
  result.counter = input.counter;
  result.outcome = input.command == SolveCommand::kBeginner
                       ? RunBeginner(input.facelets, input.options, gate)
                       : RunAdvanced(input.facelets, input.options, result.counter, gate);
  result.stopped = result.outcome.status == SolveOutcome::Status::kStopped;
  // A stopped solve gives back the window's counter, so turns advanced by the aborted run are not
  // kept.
  if (result.stopped) result.counter = input.counter;
  return result;
}

}  // namespace orchestration
