#pragma once
// The one shape every solve command of the window has when it runs off the
// window's thread: an input value, a stop token, a progress callback and a
// typed result. The result carries the route's outcome unchanged (its status,
// the solver's code and the message the form shows).
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "solvers/orchestration/OrientationTurns.h"
#include "solvers/orchestration/SolveRoutes.h"
#include "solvers/orchestration/SolveRunner.h"

namespace orchestration {

enum class SolveCommand { kBeginner, kAdvanced };

struct SolveInput {
  SolveCommand command = SolveCommand::kBeginner;
  std::string facelets;      // the cube's colours when the command was given
  SolveOptions options;
  EvenOrderCounter counter;  // the window's counter; the solve advances its own copy
  // Where the fast engine's tables may be: loaded (never built) before an
  // advanced solve of a 4×4×4 or bigger, whose last stage they shorten.
  std::vector<std::string> fastTableFolders;
};

struct SolveResult {
  bool stopped = false;      // ended by the stop token; outcome says nothing more
  SolveOutcome outcome;      // as RunBeginner / RunAdvanced give it
  EvenOrderCounter counter;  // the counter after this solve, for the window to keep
};

// progress receives each step's translatable name (kStep... in SolveRunner.h).
using SolveProgress = std::function<void(const char* step)>;

SolveResult Solve(const SolveInput& input, std::stop_token stop, SolveProgress progress);

}  // namespace orchestration
