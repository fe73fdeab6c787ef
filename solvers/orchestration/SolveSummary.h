#pragma once
// What a solve did, for the line the solving form shows under its buttons:
// the route's name, each stage with its move count, and the total in face
// turns. Names are translatable texts (shown through the interface's language).
#include <string>
#include <vector>

#include "appinfo/Translatable.h"
#include "solvers/orchestration/LogCells.h"

namespace orchestration {

struct StageCount {
  const char* name = nullptr;
  int moves = 0;
};

struct SolveSummary {
  const char* route = nullptr;  // nullptr: nothing to say (no solve ran)
  std::vector<StageCount> stages;
  int total = 0;  // face turns: layer turns; M, E, S of a 3×3×3 count two; whole-cube turns and markers none
};

inline constexpr const char* kRouteLayered = ROVAN_TR_NOOP("层先流行玩法");
inline constexpr const char* kRouteNoFormula = ROVAN_TR_NOOP("不用背公式的玩法");
inline constexpr const char* kRoutePetrus = ROVAN_TR_NOOP("Lars Petrus玩法");
inline constexpr const char* kRouteFewest = ROVAN_TR_NOOP("最小步玩法");
inline constexpr const char* kRoute2x2 = ROVAN_TR_NOOP("二阶最少步解法");
inline constexpr const char* kRouteReduction = ROVAN_TR_NOOP("降阶法");
inline constexpr const char* kRouteShortcut = ROVAN_TR_NOOP("直接还原（离复原只差几步）");

// The face turns among the cells.
int FaceTurnCount(int order, const Cells& cells);

// The layer-by-layer and no-formula routes: stages end at the markers "[1]" …
// "[6]"; the moves after "[6]" are the last stage.
SolveSummary LayeredSummary(const Cells& cells);
SolveSummary NoFormulaSummary(const Cells& cells);
// Petrus: moves of the 2×2×2 block, 2×2×3 block, edge orientation, first two layers, last layer.
SolveSummary PetrusSummary(const Cells& cells, const std::vector<int>& stageMoves);
// The N×N solver's stage record ("centres", "edges", "parity", "reduction", "3x3x3").
struct NamedCount {
  std::string name;
  int moves = 0;
};
SolveSummary ReductionSummary(int order, const Cells& cells, const std::vector<NamedCount>& stages);
// A route without stages (2×2×2, fewest moves, the short search).
SolveSummary PlainSummary(const char* route, int order, const Cells& cells);

// Adjacent turns of one outer face ("B B" → "B2", "D2 D2" → nothing, "R R'"
// → nothing), repeated until none is left; markers and other cells stay as
// they are and keep turns apart.
Cells MergeSameFaceTurns(const Cells& cells);

}  // namespace orchestration
