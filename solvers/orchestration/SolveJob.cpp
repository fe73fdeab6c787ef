#include "solvers/orchestration/SolveJob.h"

#include "solvers/fast/TableStore.h"

namespace orchestration {

SolveResult Solve(const SolveInput& input, std::stop_token stop, SolveProgress progress, OptimalReport report) {
  const StepGate gate{std::move(stop), std::move(progress)};
  if (input.command == SolveCommand::kAdvanced && input.facelets.size() > 54 && !input.fastTableFolders.empty())
    fast::PrepareTables(input.fastTableFolders, nullptr, false);
  SolveResult result;
  result.counter = input.counter;
  switch (input.command) {
    case SolveCommand::kBeginner: result.outcome = RunBeginner(input.facelets, input.options, gate); break;
    case SolveCommand::kAdvanced:
      result.outcome = RunAdvanced(input.facelets, input.options, result.counter, gate);
      break;
    case SolveCommand::kOptimal: result.outcome = RunOptimal(input.facelets, input.optimal, gate, report); break;
  }
  result.stopped = result.outcome.status == SolveOutcome::Status::kStopped;
  if (result.stopped) result.counter = input.counter;
  return result;
}

}  // namespace orchestration
