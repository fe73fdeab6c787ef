/*
 * Runs the beginner, advanced and optimal 2×2×2 solves on a facelet text. The beginner and
 * advanced solves pick a route from the order and options and try the short direct search first.
 * If that finds nothing, they call the chosen solver through the backend wrappers and pack its
 * answer into a SolveOutcome. Every run then passes through Checked, which plays all whole-cube
 * turns and the final log cells on a copy and refuses a result that does not solve it. The
 * StepGate is consulted before each step, so a stop request yields kStopped between steps.
 */
#include "solvers/orchestration/SolveRunner.h"

#include <algorithm>
#include <optional>

#include "input/Conversions.h"
#include "model/MoveNotation.h"
#include "model/SolutionCheck.h"
#include "model/WCube.h"
#include "solvers/layered/CubeSolver.h"
#include "solvers/noformula/NoFormulaSolver.h"
#include "solvers/orchestration/DirectSolve.h"
#include "solvers/orchestration/SolveMessages.h"
#include "solvers/orchestration/SolverBackends.h"

namespace orchestration {

namespace {

using Status = SolveOutcome::Status;

// solverCode stays 0 for refusals made by this layer itself, such as the high-order and
// verification messages.
SolveOutcome Refused(std::string message, int solverCode = 0, Turns cubeTurns = {}) {
  SolveOutcome out;
  out.status = Status::kRefused;
  out.solverCode = solverCode;
  out.message = std::move(message);
  out.cubeTurns = std::move(cubeTurns);
  return out;
}

SolveOutcome WithStatus(Status status, std::string note) {
  SolveOutcome out;
  out.status = status;
  out.message = std::move(note);
  return out;
}

// Status kStopped is what matters to callers; the note is informational only.
SolveOutcome Stopped() { return WithStatus(Status::kStopped, "stopped"); }

SolveOutcome Loaded(const Cells& moves) {
  SolveOutcome out;
  out.status = Status::kLoaded;
  out.cells = LoadSolution(moves);
  return out;
}

// Applies one command by importing the colours into a scratch cube of that order, turning it there
// and exporting the result.
std::string TurnFacelets(int order, const std::string& facelets, const std::string& turn) {
  model::WCube cube(model::WCube::Scratch{}, order);
  cube.ImportColours(facelets);
  model::ApplyCommand(cube, turn, 0, 0, 0);
  return cube.ExportColours();
}

// Brings the U and D colours (tool colours '0' and '5') onto the vertical axis
// and F/B colours to the front, as the no-formula route shows its solve.
Turns NoFormulaCubeTurns(std::string& facelets) {
  // Centre facelets of a 3×3×3 text with nine facelets per face, faces in the order U, F, R, B, L.
  static constexpr int kCentreU = 4, kCentreF = 13, kCentreR = 22, kCentreB = 31, kCentreL = 40;
  auto upOrDown = [&](int at) { return facelets[at] == '0' || facelets[at] == '5'; };
  Turns turns;
  // Only the first side centre holding a U/D colour is handled, then the loop stops. An F or B hit
  // takes x' and an R or L hit takes z'. The text is updated in place so the following check sees
  // the turned cube.
  for (int at : {kCentreF, kCentreR, kCentreB, kCentreL}) {
    if (!upOrDown(at)) continue;
    turns.push_back(at == kCentreF || at == kCentreB ? "x'" : "z'");
    facelets = TurnFacelets(3, facelets, turns.back());
    break;
  }
  // If U now holds a U/D colour but F holds neither '1' nor '3', one y turn brings an F/B colour
  // to the front.
  if (upOrDown(kCentreU) && facelets[kCentreF] != '1' && facelets[kCentreF] != '3') {
    turns.push_back("y");
    facelets = TurnFacelets(3, facelets, turns.back());
  }
  return turns;
}

// The layer solver runs for both 3×3×3 beginner routes; its failure code refuses either, and for
// the no-formula route it serves only as that check before the other solver runs.
SolveOutcome SolveByLayers(const std::string& facelets, const SolveOptions& options) {
  layered::CCubeSolver solver;
  solver.LoadText(facelets);
  const int code = solver.Solve();
  if (code != layered::kSolved) return Refused(MessageForLayered(code), code);
  if (options.primarySolution != 1) {
    SolveOutcome out = Loaded(LayeredTokensToCells(solver.Solution()));
    // The layer solver's orientation number becomes log turns, played after loading so log and
    // cube end in its frame.
    out.logTurns = LayeredOrientationTurns(solver.OrientationNumber());
    out.summary = LayeredSummary(out.cells);
    return out;
  }
  std::string turned = facelets;
  Turns cubeTurns = NoFormulaCubeTurns(turned);
  // An already uniform cube skips the solver with six bare markers; NoFormulaSummary then reports
  // seven stages of 0 moves.
  const std::string text = input::IsUniform(turned) ? "[1] [2] [3] [4] [5] [6]"
                                                    : noformula::SolveNoFormula(input::ToPieceString(turned));
  // The steps can leave two turns of one face side by side (B B, D2 D2).
  SolveOutcome out = Loaded(MergeSameFaceTurns(SplitSolution(text)));
  // These turns are played before loading, matching the turned text the no-formula solver read.
  out.cubeTurns = std::move(cubeTurns);
  out.summary = NoFormulaSummary(out.cells);
  return out;
}

// Even orders are solved turned over (x2) and the log re-lettered back.
SolveOutcome SolveNxN(int order, const std::string& facelets, int mode, NxNAnswer& answer) {
  // Example: order 4 is even, so the text is turned x2 before conversion and relabelX2 is set to
  // re-letter the loaded log back; order 3 or 5 goes in unchanged.
  const bool even = order % 2 == 0;
  const std::string faces =
      input::ToSolverFaces(order, even ? input::TurnWholeX2(order, facelets) : facelets);
  // answer is an out-parameter because AdvancedUnchecked reads its orientation fields after
  // loading.
  answer = CallNxN(order, faces, mode);
  // Any negative result refuses with MessageForNxN's text; a result ≥ 0 is the move count and the
  // text is loaded.
  if (answer.result < 0) return Refused(MessageForNxN(answer.result), answer.result);
  SolveOutcome out = Loaded(SplitSolution(answer.text));
  out.relabelX2 = even;
  if (order >= 4)
    out.summary = ReductionSummary(order, out.cells, answer.stages);
  else
    out.summary = PlainSummary(order == 2 ? kRoute2x2 : kRouteFewest, order, out.cells);
  return out;
}

SolveOutcome SolvePetrus(const std::string& facelets) {
  const PetrusAnswer answer = CallPetrus(input::ToCentreCodes(facelets));
  const std::string message = MessageForPetrus(answer.code);
  // A non-empty message is the refusal test, so only code 0 loads.
  if (!message.empty()) return Refused(message, answer.code);
  SolveOutcome out = Loaded(SplitSolution(answer.text));
  out.logTurns = PetrusFrameTurns(answer.orientationCode);
  out.summary = PetrusSummary(out.cells, answer.stageMoves);
  return out;
}

// A cube a few turns from solved gets the short search's answer, written as
// the route writes its moves; the route's method runs only when it finds none.
std::optional<SolveOutcome> DirectOutcome(const std::string& facelets, Route route) {
  // Routes missing from this table (high-order refusal, not offered) return nullopt so the normal
  // path answers them; the notation sets how the short search writes its moves.
  static constexpr struct {
    Route route;
    RouteNotation notation;
  } kNotations[] = {
      {Route::kNxNBeginner, RouteNotation::kProgramForm},     {Route::kLayered, RouteNotation::kFaceTurns},
      {Route::kNoFormula, RouteNotation::kFaceTurns},         {Route::kPetrus, RouteNotation::kFaceTurns},
      {Route::kCheck444ThenNxN, RouteNotation::kProgramForm}, {Route::kNxNAdvanced, RouteNotation::kProgramForm},
  };
  for (const auto& entry : kNotations) {
    if (entry.route != route) continue;
    const auto moves = DirectSolution(facelets, entry.notation);
    // No short answer: the route's own solver runs.
    if (!moves) return std::nullopt;
    SolveOutcome out = Loaded(*moves);
    // The outcome carries no cube or log turns, so its cells are final as loaded.
    out.summary = PlainSummary(kRouteShortcut, OrderOfFacelets(facelets), out.cells);
    return out;
  }
  return std::nullopt;  // refused or not offered: the route answers as it always does
}

// A loaded result is played on a copy of the cube first; one that does not
// solve it is refused with the colour message, and neither cube nor log moves.
SolveOutcome Checked(const std::string& facelets, SolveOutcome out, const StepGate& gate) {
  // order is set before the status test so refused and stopped outcomes carry it too.
  out.order = OrderOfFacelets(facelets);
  if (out.status != Status::kLoaded) return out;
  // Verification is a gated step of its own; a stop here drops an already loaded result.
  if (!gate.Enter(kStepVerify)) return Stopped();
  // The copy gets the same whole-cube turns and final cells the form ends up with, so a pass here
  // matches what the user sees.
  if (model::SolvesCube(facelets, AllCubeTurns(out), FinalCells(out))) return out;
  return Refused(kMsgCannotSolve);
}

SolveOutcome BeginnerUnchecked(const std::string& facelets, int order, const SolveOptions& options,
                               const StepGate& gate) {
  const Route route = BeginnerRoute(order, options);
  // The shortcut step is entered whatever the route, so even refused or not-offered orders report
  // it and can stop there.
  if (!gate.Enter(kStepShortcut)) return Stopped();
  if (auto direct = DirectOutcome(facelets, route)) return *direct;
  if (!gate.Enter(kStepSolve)) return Stopped();
  switch (route) {
    // High orders reach this refusal only after both gate steps, whereas the advanced solve
    // refuses before any step.
    case Route::kRefuseHighOrder: return Refused(kMsgHighOrder);
    case Route::kNxNBeginner: {
      NxNAnswer answer;
      // Only order 2 comes here; mode 0 is the N×N solver's beginner mode.
      return SolveNxN(order, facelets, 0, answer);
    }
    case Route::kLayered:
    case Route::kNoFormula: return SolveByLayers(facelets, options);
    default: return WithStatus(Status::kNotOffered, "the beginner solve is not offered at this order");
  }
}

SolveOutcome AdvancedUnchecked(const std::string& facelets, int order, const SolveOptions& options,
                               EvenOrderCounter& counter, const StepGate& gate) {
  const Route route = AdvancedRoute(order, options);
  // Refused before the shortcut step, so a high order reports no progress.
  if (route == Route::kRefuseHighOrder) return Refused(kMsgHighOrder);
  if (!gate.Enter(kStepShortcut)) return Stopped();
  if (auto direct = DirectOutcome(facelets, route)) return *direct;
  // Petrus has its own solve step and returns at once, skipping the orientation turns below.
  if (route == Route::kPetrus) return gate.Enter(kStepSolve) ? SolvePetrus(facelets) : Stopped();
  if (route == Route::kCheck444ThenNxN) {
    if (!gate.Enter(kStepCheckColours)) return Stopped();
    const CheckAnswer check = CallCheck444(facelets);
    // A non-zero check code refuses before the N×N solver runs and is kept as solverCode.
    if (check.code != 0) return Refused(MessageForCheck444(check.code), check.code);
  }
  if (!gate.Enter(kStepSolve)) return Stopped();
  NxNAnswer answer;
  SolveOutcome out = SolveNxN(order, facelets, 3, answer);
  // Refusals from SolveNxN pass back unchanged and leave the counter untouched.
  if (out.status != Status::kLoaded) return out;
  // Order 3 arrives here only with minStep 1. Even orders take their log turns from the counter,
  // so each loaded even-order advanced solve advances it once. Orders 5 and 7 use the solver's
  // orientationN.
  if (order == 3) out.logTurns = NxNOrientation3Turns(answer.orientation3);
  else if (order % 2 == 0) out.logTurns = counter.Next();
  else out.logTurns = NxNOrientationNTurns(answer.orientationN);
  return out;
}

}  // namespace

int OrderOfFacelets(const std::string& facelets) { return model::OrderOfFacelets(facelets); }

SolveOutcome RunBeginner(const std::string& facelets, const SolveOptions& options, const StepGate& gate) {
  const int order = OrderOfFacelets(facelets);
  // Order 0 marks a text that is not a valid facelet text; nothing else is attempted.
  if (order == 0) return WithStatus(Status::kBadInput, "not a facelet text of order 2 to 7");
  return Checked(facelets, BeginnerUnchecked(facelets, order, options, gate), gate);
}

SolveOutcome RunAdvanced(const std::string& facelets, const SolveOptions& options,
                         EvenOrderCounter& counter, const StepGate& gate) {
  const int order = OrderOfFacelets(facelets);
  if (order == 0) return WithStatus(Status::kBadInput, "not a facelet text of order 2 to 7");
  return Checked(facelets, AdvancedUnchecked(facelets, order, options, counter, gate), gate);
}

SolveOutcome RunOptimal2x2(const std::string& facelets, const StepGate& gate) {
  // There is no shortcut step here; mode 3 is the N×N solver's fewest-moves mode.
  if (OrderOfFacelets(facelets) != 2) return WithStatus(Status::kBadInput, "not a 2x2x2 facelet text");
  if (!gate.Enter(kStepSolve)) return Stopped();
  NxNAnswer answer;
  return Checked(facelets, SolveNxN(2, facelets, 3, answer), gate);
}

// The same verification as the runners use, for outcomes built elsewhere.
SolveOutcome CheckOutcome(const std::string& facelets, SolveOutcome out, const StepGate& gate) {
  return Checked(facelets, std::move(out), gate);
}

Cells FinalCells(const SolveOutcome& outcome) {
  Cells cells = outcome.cells;
  // Re-lettering precedes the log turns, matching the form's load order; each turn rotates the
  // cells at outcome.order, so that field must be set, which Checked does.
  if (outcome.relabelX2) RelabelX2(cells, outcome.order);
  for (const auto& turn : outcome.logTurns) RotateLogCells(cells, turn, outcome.order);
  return cells;
}

Turns AllCubeTurns(const SolveOutcome& outcome) {
  Turns turns = outcome.cubeTurns;
  // cubeTurns come first because the cube turns before the log is loaded, and the log turns follow
  // it.
  turns.insert(turns.end(), outcome.logTurns.begin(), outcome.logTurns.end());
  return turns;
}

}  // namespace orchestration
