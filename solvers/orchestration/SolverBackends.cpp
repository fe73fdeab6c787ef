// Wiring of the solve routes to the other solvers: one short call into each.
#include "solvers/orchestration/SolverBackends.h"

#include "solvers/mcube/Check444.h"
#include "solvers/nxn/NxNSolver.h"
#include "solvers/petrus/PetrusRoute.h"

namespace orchestration {

NxNAnswer CallNxN(int order, const std::string& solverFaces, int mode) {
  nxn::NxNSolution solution;
  const int result = nxn::SolveNxN(order, solverFaces, mode, solution);
  NxNAnswer answer{result, result >= 0 ? solution.text : std::string(), solution.orientation3,
                   solution.orientationN, {}};
  for (const nxn::SolveStage& stage : solution.stages) answer.stages.push_back({stage.name, stage.moves});
  return answer;
}

// Centre codes are a facelet text whose colours are already the centres' faces,
// so the Petrus route's own renumbering leaves them as they are.
PetrusAnswer CallPetrus(const std::string& centreCodes) {
  const petrus::RouteResult r = petrus::SolveFacelets(centreCodes);
  PetrusAnswer answer;
  answer.code = r.code;
  answer.text = r.solution;
  answer.orientationCode = r.orientationCode;
  answer.stageMoves = r.stageMoves;
  return answer;
}

// The geometric frame turns: the digit table picks the wrong y turn for 13 of
// the 24 codes (the solution stays valid, but the view ends in another frame).
Turns PetrusFrameTurns(int orientationCode) { return petrus::FrameTurns(orientationCode); }

CheckAnswer CallCheck444(const std::string& facelets96) { return {cube444::Check444(facelets96)}; }

}  // namespace orchestration
