/*
 * Pure helpers that turn solver output into move-log cells and re-letter them for whole-cube
 * turns. SplitSolution and LayeredTokensToCells produce move lists, and LoadSolution frames them
 * with the start and end markers. RelabelX2 and RotateLogCells both go through Rewrite, which
 * passes cells from index 1 to movelog::RelabelCommand.
 */
#include "solvers/orchestration/LogCells.h"

#include <algorithm>

#include "model/LogRelabel.h"

namespace orchestration {

namespace {

void Rewrite(Cells& cells, movelog::WholeRotation rotation, int order) {
  // Starts at 1 to skip the start marker, and stops at the first empty cell or the end.
  for (size_t i = 1; i < cells.size() && !cells[i].empty(); ++i)
    cells[i] = movelog::RelabelCommand(rotation, cells[i], order);
}

}  // namespace

Cells SplitSolution(std::string_view text) {
  Cells out;
  size_t start = 0;
  while (start <= text.size()) {
    // For "R  U", the empty piece between the two spaces is dropped, giving "R" and "U". Because
    // the loop runs while start <= size, the final piece is taken, and start = size + 1 ends the
    // loop.
    const size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) out.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

Cells LoadSolution(const Cells& moves) {
  Cells cells;
  cells.reserve(moves.size() + 2);
  cells.emplace_back(kStartMarker);
  cells.insert(cells.end(), moves.begin(), moves.end());
  cells.emplace_back(kEndMarker);
  return cells;
}

Cells LayeredTokensToCells(std::string_view tokens) {
  Cells out;
  // Tokens are three characters each, and a shorter remainder at the end is ignored. "R-." becomes
  // "R'", "R*." becomes "R2" and "R+." becomes "R".
  for (size_t at = 0; at + 3 <= tokens.size(); at += 3) {
    const std::string_view token = tokens.substr(at, 3);
    if (std::string_view("BDFLRU").find(token[0]) == std::string_view::npos) {
      out.emplace_back(token);  // the step markers
      continue;
    }
    std::string move(1, token[0]);
    if (token[1] == '*') move += '2';
    if (token[1] == '-') move += '\'';
    out.push_back(move);
  }
  return out;
}

void RelabelX2(Cells& cells, int order) { Rewrite(cells, movelog::WholeRotation::X2, order); }

void RotateLogCells(Cells& cells, std::string_view r, int order) {
  // An r that names no rotation leaves the cells unchanged.
  if (const auto rotation = movelog::RotationOfToken(r)) Rewrite(cells, *rotation, order);
}

}  // namespace orchestration
