// rovan-cli apply: turn a cube with move tokens as typed commands would, and
// print its facelet text, sticker turns and move count.
#include <iostream>

#include "cli/CliArgs.h"
#include "cli/CubeForms.h"
#include "model/MoveNotation.h"
#include "model/StandardNotation.h"
#include "sharing/ShareLink.h"

namespace cli {

namespace {

// Standard tokens are all read before the cube turns, so that a bad one changes nothing.
bool ApplyStandard(model::WCube& cube, const Args& tokens, std::vector<std::string>& names) {
  // Every name StandardTokensOf gives a block is appended to names, so the printed "standard:"
  // line uses that spelling rather than the token as typed.
  std::vector<model::LayerBlock> blocks;
  for (const std::string& token : tokens) {
    const auto block = model::ReadStandardToken(cube.Order(), token);
    if (!block) {
      PrintError("\"" + token + "\" is not a move of the standard notation for order " +
                 std::to_string(cube.Order()));
      return false;
    }
    blocks.push_back(*block);
  }
  for (const model::LayerBlock& block : blocks) {
    // These trailing arguments differ from the 0, 0, 0 the image command passes to ApplyBlock;
    // keep them when editing.
    model::ApplyBlock(cube, block, 0, 1, 0);
    for (std::string& name : model::StandardTokensOf(cube.Order(), block)) names.push_back(std::move(name));
  }
  return true;
}

// Options are taken first, then ORDER, then the optional start state. The link's setup is computed
// from the start cube before any token turns it, because the link must bring a solved cube to
// where the moves begin.
int RunApply(const Args& arguments) {
  // A mutable copy, so the Take helpers can remove what they read; what remains is ORDER followed
  // by the move tokens.
  Args args = arguments;
  std::optional<std::string> state, notation;
  FaceletForm form = FaceletForm::kDigits;
  const bool link = TakeFlag(args, "--link");
  if (!TakeOption(args, "--state", state) || !TakeOption(args, "--notation", notation) ||
      !TakeFaceletForm(args, form)) {
    return kExitBadInput;
  }
  // With no --notation the own notation is used; only the two listed words are accepted.
  if (notation && *notation != "own" && *notation != "standard") {
    PrintError("--notation must be \"own\" or \"standard\", not \"" + *notation + "\"");
    return kExitBadInput;
  }
  if (args.empty()) {
    PrintError("apply needs an ORDER; see rovan-cli --help");
    return kExitBadInput;
  }
  int order = 0;
  if (!ParseOrder(args[0], order)) return kExitBadInput;
  // The state is checked against ORDER before ImportColours reads it.
  if (state && !CheckFacelets(*state, order)) return kExitBadInput;

  model::WCube cube;
  cube.Init(order);
  if (state) cube.ImportColours(*state);
  std::optional<std::string> setup;
  if (link) {
    // An empty result means the start colours cannot be reached from solved, and with --link that
    // refuses the whole command.
    setup = sharing::SetupMoves(order, cube.ExportColours());
    if (!setup) {
      PrintError("no link: the cube's colours cannot be reached from a solved cube");
      return kExitBadInput;
    }
  }
  const Args tokens(args.begin() + 1, args.end());
  std::string standard;
  // Comparing the optional with a string is false when --notation is absent, so that case takes
  // the own-notation branch.
  if (notation == "standard") {
    std::vector<std::string> names;
    if (!ApplyStandard(cube, tokens, names)) return kExitBadInput;
    // Joins the names with single spaces and no leading space; no tokens gives an empty
    // "standard:".
    for (const std::string& name : names) standard += (standard.empty() ? "" : " ") + name;
  } else {
    // Tokens are applied one by one and are not checked first; the usage text says tokens the
    // order does not know are ignored.
    for (const std::string& token : tokens) model::ApplyCommand(cube, token, 0, 1, 0);
    standard = model::ToStandardText(order, tokens);
  }
  std::string linkLine;
  // Stays empty without --link, so the output then ends at "standard:".
  if (setup) linkLine = "link: " + sharing::AlgCubingLink(order, *setup, standard) + "\n";

  std::cout << FaceletsLine(cube.ExportColours(), form)
            << "stickers: " << cube.ExportStickerTurns() << "\n"
            << "moves: " << cube.MoveCount() << "\n"
            << "standard: " << standard << "\n"
            << linkLine;
  return kExitOk;
}

const CliRegistrar registrar(
    {"apply",
     "rovan-cli apply ORDER [--state FACELETS] TOKEN...\n"
     "    options: [--notation own|standard] [--format digits|urfdlb] [--link]\n"
     "    starts from the solved cube of ORDER (2..7), or from FACELETS, applies each\n"
     "    move token as a typed command would (tokens the order does not know are\n"
     "    ignored) and prints \"facelets:\", \"stickers:\" (sticker turns), \"moves:\" and\n"
     "    \"standard:\" (the tokens in standard notation). With --notation standard the\n"
     "    tokens are standard notation (R U' F2, Rw 3Rw r, 2R 3R, M E S on 3x3x3, x y z);\n"
     "    one it cannot read is refused. --format urfdlb writes the facelets as letters.\n"
     "    --link adds \"link:\", an alg.cubing.net address whose setup brings a solved\n"
     "    cube to the start cube and whose alg is the standard moves.",
     RunApply});

}  // namespace

}  // namespace cli
