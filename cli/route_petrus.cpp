// rovan-cli solve petrus FACELETS — the Petrus block-building solver (3×3×3).
#include <iostream>

#include "cli/CliArgs.h"
#include "cli/SolveOutcomeOutput.h"
#include "cli/SolveRoute.h"
#include "model/LogRelabel.h"
#include "solvers/orchestration/SolveMessages.h"
#include "solvers/petrus/PetrusRoute.h"

namespace cli {

namespace {

// Takes exactly one FACELETS argument and checks it as a 3×3×3 net. When
// orchestration::DirectSolution gives moves for this net, they are printed with no frame turns and
// the Petrus solver is not run. Any nonzero result code from the solver is reported through
// MessageForPetrus and ends with the bad-input status.
int RunPetrus(const Args& args) {
  if (args.size() != 1) {
    PrintError("usage: rovan-cli solve petrus FACELETS");
    return kExitBadInput;
  }
  std::string facelets = args[0];
  if (!CheckFacelets(facelets, 3)) return kExitBadInput;
  if (const auto direct = orchestration::DirectSolution(facelets, orchestration::RouteNotation::kFaceTurns))
    return PrintCheckedSolution(facelets, {}, *direct);
  const petrus::RouteResult result = petrus::SolveFacelets(facelets);
  if (result.code != 0) {
    std::cerr << orchestration::MessageForPetrus(result.code) << "\n";
    return kExitBadInput;
  }
  // The cube turns to the solver's frame; the moves are re-lettered with it.
  const std::vector<std::string> turns = petrus::FrameTurns(result.orientationCode);
  std::vector<std::string> moves;
  // Splits the solution at single spaces, so "R U" gives "R" and "U". An empty solution gives no
  // moves, and a doubled space would give an empty move.
  for (size_t start = 0; start < result.solution.size();) {
    size_t end = result.solution.find(' ', start);
    if (end == std::string::npos) end = result.solution.size();
    moves.push_back(result.solution.substr(start, end - start));
    start = end + 1;
  }
  // The turns are applied in their order, and each one re-letters every move, so every move passes
  // through the whole sequence of rotations.
  for (const std::string& turn : turns) {
    const auto rotation = movelog::RotationOfToken(turn);
    if (!rotation) continue;  // FrameTurns gives only the nine rotation tokens
    for (std::string& move : moves) move = movelog::RelabelCommand(*rotation, move, 3);
  }
  return PrintCheckedSolution(facelets, turns, moves);
}

// Registers the route name "petrus" with its usage text and RunPetrus as a static object, so the
// route exists before main runs.
const SolveRouteRegistrar registrar({"petrus",
                                     "rovan-cli solve petrus FACELETS\n"
                                     "    the Petrus block-building solver (\"Lars Petrus玩法\", 3x3x3); the\n"
                                     "    turns show the cube in the frame the solver worked in",
                                     RunPetrus});

}  // namespace

}  // namespace cli
