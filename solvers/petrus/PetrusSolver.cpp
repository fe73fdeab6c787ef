/*
 * Validates a digit text, runs five stage functions over one shared candidate list, and turns the
 * shortest surviving candidate into moves that NextMove plays out one at a time. SetFacelets must
 * accept a text before Run does anything. Run fills the move lists, stage counts and orientation
 * code and resets the cursor. NextMove then advances the cursor and the stored text together, so
 * CurrentFacelets shows the cube after the moves handed out so far.
 */
#include "solvers/petrus/PetrusSolver.h"

#include <algorithm>
#include <array>

#include "solvers/petrus/PetrusStages.h"
#include "solvers/petrus/TrackedCube.h"

namespace petrus {

PetrusSolver::PetrusSolver() : facelets_(kSolvedFacelets) {}

int PetrusSolver::SetFacelets(std::string_view text) {
  if (text.size() != kFaceletCount) return kFaceletsWrongLength;
  std::array<int, 6> counts{};
  for (char ch : text) {
    if (ch < '0' || ch > '5') return kFaceletsBadCharacter;
    ++counts[ch - '0'];
  }
  // Each digit must appear exactly nine times: a text with ten '0's and eight '1's fails here
  // although every character passed the range check.
  if (std::any_of(counts.begin(), counts.end(), [](int n) { return n != 9; })) return kFaceletsBadCount;
  facelets_ = text;
  ready_ = true;
  return kFaceletsOk;
}

int PetrusSolver::Run(TableUsage* usage) {
  if (!ready_) return kRunNotReady;
  // Cleared first so that a failed rerun makes NextMove and CurrentFacelets report "not solved"
  // instead of an older solution.
  solved_ = false;
  const StageContext context{usage};
  Candidates candidates;
  // Each stage's end is marked on the candidates it leaves.
  auto marked = [&candidates](bool ok) {
    for (TrackedCube& c : candidates) c.MarkStageEnd();
    return ok;
  };
  // The && chain stops at the first stage that returns false, and marked runs after every stage
  // that ran, so each candidate holds one stage end per finished stage.
  const bool done = marked(BuildFirstBlocks(facelets_, candidates, context)) &&
                    marked(ExtendBlocks(candidates, context)) && marked(OrientEdges(candidates, context)) &&
                    marked(FinishFirstTwoLayers(candidates, context)) && marked(SolveLastLayer(candidates, context));
  if (!done || candidates.empty()) return kRunUnsolvable;

  // The first of the shortest.
  const auto best = std::min_element(candidates.begin(), candidates.end(),
                                     [](const TrackedCube& x, const TrackedCube& y) {
                                       return x.MoveCount() < y.MoveCount();
                                     });
  const std::string& moves = best->moveList();
  solutionMoves_.clear();
  solutionTexts_.clear();
  // moveList packs two characters per move: "R3U1" becomes "R3" and "U1", shown as "R'" and "U".
  for (size_t i = 0; i + 1 < moves.size(); i += 2) {
    solutionMoves_.push_back(moves.substr(i, 2));
    solutionTexts_.push_back(StandardNotation(solutionMoves_.back()));
  }
  orientationCode_ = best->orientationCode();
  stageMoves_.clear();
  // stageEnds holds running move counts, so differences give per-stage counts: ends 4, 9, 9 give
  // 4, 5, 0. Normalise can shrink the list across a stage end, so max keeps a count from going
  // negative.
  int before = 0;
  for (int end : best->stageEnds()) {
    stageMoves_.push_back(std::max(0, end - before));
    before = end;
  }
  cursor_ = 0;
  solved_ = true;
  return kRunOk;
}

std::string PetrusSolver::CurrentFacelets() const { return solved_ ? facelets_ : kNotSolvedText; }

std::string PetrusSolver::NextMove() {
  if (!solved_) return kNotSolvedText;
  if (cursor_ >= solutionMoves_.size()) return {};
  // The stored text advances with each move handed out, so CurrentFacelets follows the replay.
  ApplyPlainMove(facelets_, solutionMoves_[cursor_]);
  return solutionTexts_[cursor_++];
}

}  // namespace petrus
