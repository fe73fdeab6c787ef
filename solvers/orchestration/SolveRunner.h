#pragma once
// Runs a solve command on a cube given as a facelet text and says what the
// form must do with the result. For kLoaded, in this order:
//   1. turn the cube by each of cubeTurns (ApplyCommand, animated, not recorded);
//   2. load cells into the move log (every cell after "@@" empty);
//   3. RelabelX2 the log when relabelX2 is set (the cube is not turned);
//   4. press the log's whole-cube turn for each of logTurns (cube and log turn);
//   5. log cursor to the start, focus on the log, redraw, move count 0.
// For kRefused show message; the log stays as it was. FinalCells and
// AllCubeTurns give the end result without a log, as rovan-cli prints it.
#include <functional>
#include <stop_token>
#include <string>

#include "appinfo/Translatable.h"
#include "solvers/orchestration/LogCells.h"
#include "solvers/orchestration/OrientationTurns.h"
#include "solvers/orchestration/SolveMessages.h"
#include "solvers/orchestration/SolveRoutes.h"
#include "solvers/orchestration/SolveSummary.h"

namespace orchestration {

struct SolveOutcome {
  enum class Status {
    kLoaded,      // the solution is ready to load
    kRefused,     // message holds the Chinese text to show; nothing else changes
    kNotOffered,  // the command is disabled at this order
    kBadInput,    // not a facelet text of order 2..7
    kStopped,     // the stop token ended the solve between two of its steps
  };
  Status status = Status::kBadInput;
  // The refusing solver's own code (the layer solver's 1/2, the N×N solver's
  // −1..−4, Petrus' 1..5, the 4×4×4 check's code); 0 otherwise.
  int solverCode = 0;
  std::string message;  // the message box text when refused; a plain note otherwise
  // Whole-cube turns of the cube alone, made before the solver reads the
  // colours (animated, not recorded). They stay even when the solve is refused.
  Turns cubeTurns;
  Cells cells;              // as LoadSolution loads them: "??", moves, "@@"
  bool relabelX2 = false;   // RelabelX2 the log right after loading
  Turns logTurns;           // then these turns of log and cube, in order
  int order = 0;            // the cube's: the log's re-lettering depends on it
  SolveSummary summary;     // kLoaded: the route, its stages and the face-turn total
};

// Between its steps a solve reports the next one and looks at the stop token;
// a solver itself runs to its end (a stopped solve's late result is dropped
// by the caller). The default gate reports nothing and never stops.
struct StepGate {
  std::stop_token stop;
  std::function<void(const char* step)> progress;
  // False when the solve must end now.
  bool Enter(const char* step) const {
    if (stop.stop_requested()) return false;
    if (progress) progress(step);
    return true;
  }
};

// "初级解法" and "高级解法". The advanced solve of even orders advances the counter.
// A cube a few layer turns from solved gets the short search's answer
// (DirectSolve.h) with no whole-cube turns, whatever the route.
SolveOutcome RunBeginner(const std::string& facelets, const SolveOptions& options,
                         const StepGate& gate = {});
SolveOutcome RunAdvanced(const std::string& facelets, const SolveOptions& options,
                         EvenOrderCounter& counter, const StepGate& gate = {});

// The optimal 2×2×2 search (the N×N solver's fewest-moves mode), checked.
SolveOutcome RunOptimal2x2(const std::string& facelets, const StepGate& gate = {});
// A loaded outcome is played on a copy of the cube first; one that does not
// solve it is refused with the colour message. Other outcomes pass unchanged.
SolveOutcome CheckOutcome(const std::string& facelets, SolveOutcome out, const StepGate& gate);

// The log after RelabelX2 and the log turns: what it shows when all is done.
Cells FinalCells(const SolveOutcome& outcome);
// Every whole-cube turn the cube makes, in order: cubeTurns, then logTurns.
Turns AllCubeTurns(const SolveOutcome& outcome);

// The order of a facelet text (6N² characters '0'..'5', N = 2..7), or 0.
int OrderOfFacelets(const std::string& facelets);

}  // namespace orchestration
