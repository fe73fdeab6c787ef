#include "solvers/orchestration/SolveJob.h"

namespace orchestration {

SolveResult Solve(const SolveInput& input, std::stop_token stop, SolveProgress progress) {
  const StepGate gate{std::move(stop), std::move(progress)};
  SolveResult result;
  result.counter = input.counter;
  result.outcome = input.command == SolveCommand::kBeginner
                       ? RunBeginner(input.facelets, input.options, gate)
                       : RunAdvanced(input.facelets, input.options, result.counter, gate);
  result.stopped = result.outcome.status == SolveOutcome::Status::kStopped;
  if (result.stopped) result.counter = input.counter;
  return result;
}

}  // namespace orchestration
