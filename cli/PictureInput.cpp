/*
 * Reads the shared picture options in a fixed order. The options are taken out of args first, so
 * only ORDER and OUT may remain; the order is then parsed before --state is checked against it.
 * Anything absent gets a default: a cube built from scratch at that order, the standard colour
 * scheme and defaultSize.
 */
#include "cli/PictureInput.h"

#include <iostream>
#include <optional>
#include <sstream>

#include "cli/CliArgs.h"
#include "model/WCube.h"
#include "sharing/CubeDrawing.h"
#include "sharing/PictureFormats.h"

namespace cli {

bool TakePictureInput(Args& args, int defaultSize, int maxSize, PictureInput& input) {
  std::optional<std::string> state, moves, colours, size;
  if (!TakeOption(args, "--state", state) || !TakeOption(args, "--moves", moves) ||
      !TakeOption(args, "--colours", colours) || !TakeOption(args, "--size", size)) {
    return false;
  }
  // Every known option has already been removed, so an unknown option or an extra word shows up
  // here as a wrong count.
  if (args.size() != 2) {
    PrintError("needs ORDER and OUT; see rovan-cli --help");
    return false;
  }
  if (!ParseOrder(args[0], input.order)) return false;
  input.out = args[1];
  if (state) {
    if (!CheckFacelets(*state, input.order)) return false;
    input.facelets = *state;
  } else {
    input.facelets = model::WCube(model::WCube::Scratch{}, input.order).ExportColours();
  }
  if (moves) {
    std::istringstream words(*moves);
    // The text is only split at white space. Tokens are not checked here, so an invalid move is
    // found by the caller.
    for (std::string token; words >> token;) input.tokens.push_back(token);
  }
  input.colours = sharing::StandardScheme();
  if (colours) {
    const auto parsed = sharing::ParseFaceColours(*colours);
    if (!parsed) {
      PrintError("--colours must be \"standard\" or six RRGGBB values separated by commas (U,F,R,B,L,D)");
      return false;
    }
    input.colours = *parsed;
  }
  input.size = defaultSize;
  // --size must lie between kMinPictureSize and the caller's maxSize. input.size already holds
  // defaultSize, and ParseInt leaves it unchanged when it refuses the value.
  return !size || ParseInt(*size, sharing::kMinPictureSize, maxSize, "--size", input.size);
}

int WritePictureFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const sharing::SaveResult result = sharing::SavePicture(path, bytes);
  // Any result other than kSaved becomes a message naming the path, with exit status 1.
  if (result != sharing::SaveResult::kSaved) {
    PrintError(path + ": " + sharing::SaveProblem(result));
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace cli
