#pragma once
// The move log as the solve commands fill it: cell 0 "??", the moves from
// cell 1, "@@" after the last move. These are pure functions of the cells; the
// log control itself (cursor, paging, drawing) lives with the move-log form.
#include <string>
#include <string_view>
#include <vector>

#include "model/MoveLog.h"

namespace orchestration {

using Cells = std::vector<std::string>;

using movelog::kEndMarker;
using movelog::kStartMarker;

// A solver's text cut at single spaces; empty pieces are dropped.
Cells SplitSolution(std::string_view text);

// "??", the moves, "@@". The log should empty every cell after "@@", not only
// the first page, so no stale moves of a longer earlier log stay behind. A list
// longer than movelog::kMaxMoves does not fit the log; the log decides how to refuse it.
Cells LoadSolution(const Cells& moves);

// Layer-by-layer tokens ("R+." "R-." "R*." "[1]") as notation cells
// ("R" "R'" "R2" "[1]").
Cells LayeredTokensToCells(std::string_view tokens);

// Both rewrite cells 1, 2, … up to the first empty cell with the move log's
// own re-lettering (movelog::RelabelCommand), so that solver results and the
// log on screen are rewritten alike.
//
// The re-lettering after a solver worked on the cube turned by x2 (the cube
// itself is not turned): the log's x2 rewrite.
void RelabelX2(Cells& cells, int order);

// The log's rewrite for a whole-cube turn r (x x2 x' y y2 y' z z2 z') of a cube
// of the given order: the log still describes the same physical turns of the
// turned cube. Other r do nothing.
void RotateLogCells(Cells& cells, std::string_view r, int order);

}  // namespace orchestration
