/*
 * Builds the summary line of a solve: the face-turn total over the loaded cells plus per-stage
 * move counts. Stage counts come from the stage markers in the layered and no-formula logs, from
 * the Petrus solver's list, or from the N×N solver's named stages mapped through a fixed key
 * table. The file also merges adjacent turns of one outer face before a no-formula solution is
 * loaded.
 */
#include "solvers/orchestration/SolveSummary.h"

#include <array>
#include <string_view>

namespace orchestration {

namespace {

// x, x2, x', y, …: the whole cube turns, no layer.
bool IsWholeCubeTurn(std::string_view cell) {
  // Any cell of one or two characters starting with x, y or z, such as "x", "y2" or "z'"; these
  // count no face turns.
  return !cell.empty() && cell.size() <= 2 && (cell[0] == 'x' || cell[0] == 'y' || cell[0] == 'z');
}

bool IsMarker(std::string_view cell) { return cell.empty() || cell[0] == '[' || cell == "??" || cell == "@@"; }

constexpr std::array<const char*, 7> kLayeredStages = {
    ROVAN_TR_NOOP("顶层十字"), ROVAN_TR_NOOP("顶层角块"),     ROVAN_TR_NOOP("中层棱块"),
    ROVAN_TR_NOOP("底层十字"), ROVAN_TR_NOOP("底层棱块归位"), ROVAN_TR_NOOP("底层角块翻转"),
    ROVAN_TR_NOOP("底层角块归位"),
};
constexpr std::array<const char*, 7> kNoFormulaStages = {
    ROVAN_TR_NOOP("顶层棱块"),     ROVAN_TR_NOOP("顶层角块"),     ROVAN_TR_NOOP("中层棱块"),
    ROVAN_TR_NOOP("底层棱块翻转"), ROVAN_TR_NOOP("底层棱块归位"), ROVAN_TR_NOOP("底层角块归位"),
    ROVAN_TR_NOOP("底层角块翻转"),
};
constexpr std::array<const char*, 5> kPetrusStages = {
    ROVAN_TR_NOOP("2×2×2块"), ROVAN_TR_NOOP("2×2×3块"), ROVAN_TR_NOOP("棱块定向"),
    ROVAN_TR_NOOP("前两层"),  ROVAN_TR_NOOP("顶层"),
};
struct ReductionStage {
  const char* key;
  const char* name;
};
constexpr ReductionStage kReductionStages[] = {
    {"centres", ROVAN_TR_NOOP("中心块")},   {"edges", ROVAN_TR_NOOP("棱块配对")},
    {"parity", ROVAN_TR_NOOP("奇偶校正")},  {"reduction", ROVAN_TR_NOOP("降阶")},
    {"3x3x3", ROVAN_TR_NOOP("三阶阶段")},
};

template <std::size_t N>
SolveSummary ByMarkers(const char* route, const std::array<const char*, N>& names, const Cells& cells) {
  // The total is taken at order 3 because these routes only solve the 3×3×3.
  SolveSummary summary{route, {}, FaceTurnCount(3, cells)};
  std::size_t stage = 0;
  int count = 0;
  for (const std::string& cell : cells) {
    if (cell.size() == 3 && cell[0] == '[' && cell[1] >= '1' && cell[1] <= '6' && stage + 1 < N) {
      summary.stages.push_back({names[stage++], count});
      count = 0;
    } else if (!IsMarker(cell)) {
      // Counting each cell through FaceTurnCount makes slice moves count two here as in the total.
      count += FaceTurnCount(3, {cell});
    }
  }
  // The moves after the last marker form the final stage, pushed even when empty, so six markers
  // yield seven stages.
  summary.stages.push_back({names[stage], count});
  return summary;
}

// A plain outer-face turn: its face letter and quarter turns (1, 2, 3), or 0.
int QuarterTurns(std::string_view cell, char& face) {
  static constexpr std::string_view kFaces = "URFDLB";
  // Wide or suffixed forms such as "Rw" or "R2'" return 0, so MergeSameFaceTurns leaves them
  // alone.
  if (cell.empty() || kFaces.find(cell[0]) == std::string_view::npos) return 0;
  face = cell[0];
  const std::string_view rest = cell.substr(1);
  if (rest.empty()) return 1;
  if (rest == "2") return 2;
  if (rest == "'") return 3;
  return 0;
}

}  // namespace

int FaceTurnCount(int order, const Cells& cells) {
  int total = 0;
  for (const std::string& cell : cells) {
    if (IsMarker(cell) || IsWholeCubeTurn(cell)) continue;
    // Only at order 3 do M, E and S count two; otherwise every non-marker, non-whole-cube cell
    // counts one. Example at order 3: "R M2 x" totals 3.
    const bool slice = order == 3 && (cell[0] == 'M' || cell[0] == 'E' || cell[0] == 'S');
    total += slice ? 2 : 1;
  }
  return total;
}

SolveSummary LayeredSummary(const Cells& cells) { return ByMarkers(kRouteLayered, kLayeredStages, cells); }
SolveSummary NoFormulaSummary(const Cells& cells) { return ByMarkers(kRouteNoFormula, kNoFormulaStages, cells); }

SolveSummary PetrusSummary(const Cells& cells, const std::vector<int>& stageMoves) {
  SolveSummary summary{kRoutePetrus, {}, FaceTurnCount(3, cells)};
  // Counts beyond the five known names are dropped; a shorter list gives fewer stages.
  for (std::size_t i = 0; i < stageMoves.size() && i < kPetrusStages.size(); ++i)
    summary.stages.push_back({kPetrusStages[i], stageMoves[i]});
  return summary;
}

SolveSummary ReductionSummary(int order, const Cells& cells, const std::vector<NamedCount>& stages) {
  SolveSummary summary{kRouteReduction, {}, FaceTurnCount(order, cells)};
  // Stages keep the solver's order; names absent from the key table are left out.
  for (const NamedCount& stage : stages)
    for (const ReductionStage& known : kReductionStages)
      if (stage.name == known.key) summary.stages.push_back({known.name, stage.moves});
  return summary;
}

SolveSummary PlainSummary(const char* route, int order, const Cells& cells) {
  return {route, {}, FaceTurnCount(order, cells)};
}

Cells MergeSameFaceTurns(const Cells& cells) {
  // Indexed by the quarter-turn sum mod 4; index 0 is not used because a zero sum removes the
  // cell.
  static constexpr const char* kSuffix[4] = {"", "", "2", "'"};
  Cells out;
  for (const std::string& cell : cells) {
    char face = 0, previous = 0;
    const int turns = QuarterTurns(cell, face);
    // Comparing against out.back() rather than the previous input cell lets merges cascade: "R U
    // U' R" becomes "R2" once U U' cancels.
    const int before = out.empty() ? 0 : QuarterTurns(out.back(), previous);
    if (turns == 0 || before == 0 || face != previous) {
      out.push_back(cell);
      continue;
    }
    // Example: "B2" then "B'" gives (2+3)%4 = 1, written "B".
    const int sum = (turns + before) % 4;
    if (sum == 0)
      out.pop_back();
    else
      out.back() = std::string(1, face) + kSuffix[sum];
  }
  return out;
}

}  // namespace orchestration
