// rovan-cli scramble: the scrambler's turn selection, reproducible from a seed.
#include <ctime>
#include <iostream>

#include "cli/CliArgs.h"
#include "cli/CubeForms.h"
#include "model/Scrambler.h"
#include "model/WCube.h"
#include "solvers/orchestration/RandomStateScramble.h"
#include "solvers/fast/TableStore.h"
#include "solvers/twophase/TwoPhaseSolver.h"

namespace cli {
namespace {

// Order 3 needs the two-phase tables and builds them if needed, failing with exit 1 when that is
// impossible. The fast tables are only mapped if present. Order 2 needs neither.
int RunRandomState(int order, std::uint32_t seed, FaceletForm form) {
  if (!orchestration::OffersRandomStateScramble(order)) {
    PrintError("--random-state is offered for orders 2 and 3 only");
    return kExitBadInput;
  }
  if (order == 3 && !twophase::PrepareTables(twophase::TableFileCandidates(ExecutableDir()), nullptr)) {
    PrintError("the two-phase tables could not be built");
    return kExitFailure;
  }
  // The fast engine's tables when they are on disk: mapped, never built here.
  if (order == 3) fast::PrepareTables(fast::ProgramTableFolders(twophase::TableFileCandidates(ExecutableDir())), nullptr, false);
  // The state and moves depend only on order and seed, which makes a given seed reproducible.
  const auto scramble = orchestration::MakeRandomStateScramble(order, seed);
  // StandardLine gets an empty list of whole-cube turns, so only the scramble's moves are written.
  std::cout << FaceletsLine(scramble.facelets, form) << StandardLine(order, {}, scramble.moves);
  return kExitOk;
}

// Without --random-state, count turns are drawn from ScrambleTurns with the seed and played on a
// solved cube. The result is printed as facelets plus the raw axis,layer,dir triples.
int RunScramble(const Args& input) {
  Args args = input;
  std::optional<std::string> countText, seedText, keepText;
  FaceletForm form = FaceletForm::kDigits;
  const bool randomState = TakeFlag(args, "--random-state");
  if (!TakeOption(args, "--count", countText) || !TakeOption(args, "--seed", seedText) ||
      !TakeOption(args, "--keep-center", keepText) || !TakeFaceletForm(args, form)) {
    return kExitBadInput;
  }
  // Exactly one positional argument, ORDER. --random-state cannot be combined with --count or
  // --keep-center, but --seed and --format are allowed with it.
  if (args.size() != 1 || (randomState && (countText || keepText))) {
    PrintError("usage: rovan-cli scramble ORDER [--count N] [--seed S] [--keep-center 0|1] [--format F]\n"
               "       rovan-cli scramble ORDER --random-state [--seed S] [--format F]");
    return kExitBadInput;
  }
  int order = 0, count = 100, keep = 1;
  // Held as long long so a typed seed can be range-checked before it is narrowed to 32 bits.
  long long seed = static_cast<long long>(std::time(nullptr));
  if (!ParseOrder(args[0], order)) return kExitBadInput;
  if (countText && !ParseInt(*countText, 0, 5000, "--count", count)) return kExitBadInput;
  if (keepText && !ParseInt(*keepText, 0, 1, "--keep-center", keep)) return kExitBadInput;
  if (seedText) {
    // Seeds are 32-bit unsigned values.
    try {
      size_t used = 0;
      seed = std::stoll(*seedText, &used);
      // Trailing characters, negatives and values above 2^32-1 all fall into the same error
      // message; "12abc" stops at used = 2 and is refused, and a value too large for stoll throws
      // out_of_range, which is caught below.
      if (used != seedText->size() || seed < 0 || seed > 0xFFFFFFFFLL) throw std::out_of_range("seed");
    } catch (const std::exception&) {
      PrintError("--seed must be an integer from 0 to 4294967295");
      return kExitBadInput;
    }
  }

  // The seed is within 0..0xFFFFFFFF here, so the cast keeps its value.
  if (randomState) return RunRandomState(order, static_cast<std::uint32_t>(seed), form);

  const auto turns = scramble::ScrambleTurns(order, count, keep != 0, static_cast<std::uint32_t>(seed));
  model::WCube cube;
  cube.Init(order);
  std::string listed;
  for (const auto& t : turns) {
    cube.TurnLayer(t.axis, t.layer, t.dir, 0, 0, 0);
    if (!listed.empty()) listed += ' ';
    // Each turn is written as its three numbers joined by commas, with single spaces between
    // turns.
    listed += std::to_string(t.axis) + "," + std::to_string(t.layer) + "," + std::to_string(t.dir);
  }
  std::cout << FaceletsLine(cube.ExportColours(), form) << "turns: " << listed << "\n";
  return kExitOk;
}

CliRegistrar registrar({"scramble",
                        "rovan-cli scramble ORDER [--count N] [--seed S] [--keep-center 0|1] [--format digits|urfdlb]\n"
                        "    scrambles a solved cube as the program does (N turns, default 100; seed\n"
                        "    default: the current time; keep-center default 1) and prints \"facelets:\"\n"
                        "    and \"turns:\" as axis,layer,dir triples\n"
                        "rovan-cli scramble ORDER --random-state [--seed S] [--format digits|urfdlb]\n"
                        "    orders 2 and 3: a uniformly random state (the 2x2x2 with its D-R-B corner\n"
                        "    home), printed as \"facelets:\" and as \"standard:\", the turns reaching it\n"
                        "    from solved in standard notation (at most 11 for 2x2x2, 21 for 3x3x3)",
                        RunScramble});

}  // namespace
}  // namespace cli
