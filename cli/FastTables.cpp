/*
 * Gets the solvers' tables ready before a search. Both prepare functions look in folders derived
 * from the executable's directory and redraw a percentage on one stderr line, but only when stderr
 * is a terminal. PrepareOptimalTable dereferences fast::ReadyTables, so PrepareFastTables must
 * have succeeded first. TakeFastCube turns the single positional argument into the fast engine's
 * 3×3×3 cube.
 */
#include "cli/FastTables.h"

#include <unistd.h>

#include <cstdio>

#include "cli/CliArgs.h"
#include "cli/SolveOutcomeOutput.h"
#include "solvers/fast/TableStore.h"
#include "solvers/optimal/SortedSliceStore.h"
#include "solvers/twophase/TwoPhaseSolver.h"

namespace cli {

std::string PrepareFastTables() {
  const bool terminal = ::isatty(STDERR_FILENO) == 1;
  // shown starts at -1 so that the first callback, even at 0%, prints. It also records whether any
  // progress was drawn, so the closing newline is written only in that case.
  int shown = -1;
  const std::string problem = fast::PrepareTables(
      fast::ProgramTableFolders(twophase::TableFileCandidates(ExecutableDir())), [&](double part) {
        // The cast truncates rather than rounds: a part of 0.999 shows as 99%. The line is redrawn
        // only when the whole percentage changes.
        const int percent = static_cast<int>(part * 100);
        if (!terminal || percent == shown) return;
        shown = percent;
        std::fprintf(stderr, "\rbuilding the fast engine's tables (once per machine): %3d%%", percent);
        std::fflush(stderr);
      });
  if (terminal && shown >= 0) std::fprintf(stderr, "\n");
  return problem;
}

std::string PrepareOptimalTable(bool build) {
  const auto folders = fast::ProgramTableFolders(twophase::TableFileCandidates(ExecutableDir()));
  const fast::TableView& tables = *fast::ReadyTables();
  if (!build) {
    // With build false the table is only looked for. Any problem it reports is replaced by the
    // message below, which says how to build the table or how to search without it.
    if (optimal::PrepareSortedSlice(folders, tables, nullptr, false).empty()) return {};
    return "the optimal solver's table is not built yet (" +
           std::to_string(optimal::SortedSliceFileBytes() >> 20) +
           " MB on disk and in memory, built once per machine in about " + std::to_string(optimal::kSortedSliceBuildMinutes) +
           " minutes on every core): run \"rovan-cli solve optimal --build-tables FACELETS\" to build it, or add "
           "--small-tables to search without it (for cubes up to about 13 moves from solved)";
  }
  const bool terminal = ::isatty(STDERR_FILENO) == 1;
  int shown = -1;
  const std::string problem = optimal::PrepareSortedSlice(folders, tables, [&](double part) {
    const int percent = static_cast<int>(part * 100);
    if (!terminal || percent == shown) return;
    shown = percent;
    std::fprintf(stderr, "\rbuilding the optimal solver's table (once per machine): %3d%%", percent);
    std::fflush(stderr);
  }, true);
  if (terminal && shown >= 0) std::fprintf(stderr, "\n");
  return problem;
}

std::optional<fast::Cubie> TakeFastCube(Args& args, std::string& facelets) {
  // The order is fixed at 3 here, so a valid text for another order passes TakeFacelets but fails
  // this size check.
  if (!TakeFacelets(args, facelets) || !CheckFacelets(facelets, 3)) return std::nullopt;
  auto cube = fast::FromFacelets(facelets);
  if (!cube) PrintError("the colours do not make a solvable cube");
  return cube;
}

}  // namespace cli
