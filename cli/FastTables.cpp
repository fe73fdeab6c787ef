#include "cli/FastTables.h"

#include <unistd.h>

#include <cstdio>

#include "cli/CliArgs.h"
#include "cli/SolveOutcomeOutput.h"
#include "solvers/fast/TableStore.h"
#include "solvers/twophase/TwoPhaseSolver.h"

namespace cli {

std::string PrepareFastTables() {
  const bool terminal = ::isatty(STDERR_FILENO) == 1;
  int shown = -1;
  const std::string problem = fast::PrepareTables(
      fast::ProgramTableFolders(twophase::TableFileCandidates(ExecutableDir())), [&](double part) {
        const int percent = static_cast<int>(part * 100);
        if (!terminal || percent == shown) return;
        shown = percent;
        std::fprintf(stderr, "\rbuilding the fast engine's tables (once per machine): %3d%%", percent);
        std::fflush(stderr);
      });
  if (terminal && shown >= 0) std::fprintf(stderr, "\n");
  return problem;
}

std::optional<fast::Cubie> TakeFastCube(Args& args, std::string& facelets) {
  if (!TakeFacelets(args, facelets) || !CheckFacelets(facelets, 3)) return std::nullopt;
  auto cube = fast::FromFacelets(facelets);
  if (!cube) PrintError("the colours do not make a solvable cube");
  return cube;
}

}  // namespace cli
