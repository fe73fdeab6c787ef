/*
 * Prints solver results. A solution is replayed against the facelets with SolvesCube before
 * anything goes to stdout. It is then written as "turns:", "moves:" and "standard:" lines, plus a
 * "link:" line when PrintLinks has switched links on. PrintSolveOutcome maps each outcome status
 * to these lines or to a stderr message and exit status 2. TakeFacelets checks the lone positional
 * argument.
 */
#include "cli/SolveOutcomeOutput.h"

#include <iostream>

#include "cli/CliArgs.h"
#include "cli/CubeForms.h"
#include "model/SolutionCheck.h"
#include "model/StandardNotation.h"
#include "sharing/ShareLink.h"
#include "solvers/orchestration/SolveMessages.h"

namespace cli {

namespace {

// This switch is set by PrintLinks and applies process-wide, so it stays on for every later
// solution in the same run.
bool gPrintLinks = false;

std::string LinkLine(const std::string& facelets, int order, const std::vector<std::string>& turns,
                     const std::vector<std::string>& moves) {
  std::vector<std::string> all = turns;
  all.insert(all.end(), moves.begin(), moves.end());
  const std::string standard = model::ToStandardText(order, all);
  const auto setup = sharing::SetupFromSolution(order, facelets, standard);
  // When no setup can be derived, the link line is simply left out.
  return setup ? "link: " + sharing::AlgCubingLink(order, *setup, standard) + "\n" : std::string();
}

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) {
    if (!out.empty()) out += ' ';
    out += item;
  }
  return out;
}

}  // namespace

int PrintCheckedSolution(const std::string& facelets, const std::vector<std::string>& turns,
                         const std::vector<std::string>& moves) {
  // A solution that does not solve the cube is refused with status 2 and prints nothing on stdout.
  if (!model::SolvesCube(facelets, turns, moves)) {
    std::cerr << orchestration::kMsgCannotSolve << "\n";
    return kExitBadInput;
  }
  const int order = orchestration::OrderOfFacelets(facelets);
  std::cout << "turns: " << Joined(turns) << "\n"
            << "moves: " << Joined(moves) << "\n"
            << StandardLine(order, turns, moves) << (gPrintLinks ? LinkLine(facelets, order, turns, moves) : std::string());
  return kExitOk;
}

void PrintLinks(bool on) { gPrintLinks = on; }

int PrintSolveOutcome(const std::string& facelets, const orchestration::SolveOutcome& outcome) {
  using Status = orchestration::SolveOutcome::Status;
  switch (outcome.status) {
    case Status::kLoaded:
      return PrintCheckedSolution(facelets, orchestration::AllCubeTurns(outcome), orchestration::FinalCells(outcome));
    case Status::kRefused:
      // A refusal's message is written without the "rovan-cli: " prefix that PrintError adds in
      // the default case.
      std::cerr << outcome.message << "\n";
      return kExitBadInput;
    default:
      PrintError(outcome.message);
      return kExitBadInput;
  }
}


bool TakeFacelets(const Args& args, std::string& facelets) {
  if (args.size() != 1) {
    PrintError("give exactly one FACELETS text; see rovan-cli --help");
    return false;
  }
  const std::string own = OwnFacelets(args[0]);
  // Only the converted text is measured, but the count reported in the message is that of the text
  // as given.
  if (orchestration::OrderOfFacelets(own) == 0) {
    PrintError("FACELETS must hold 6N² digits 0 to 5, or 6N² letters U R F D L B, for an order N from 2 to 7 (" +
               std::to_string(args[0].size()) + " characters given)");
    return false;
  }
  facelets = own;
  return true;
}

}  // namespace cli
