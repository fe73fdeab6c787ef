// rovan-cli gif: an animated GIF of a move sequence.
#include <iostream>

#include "cli/CliArgs.h"
#include "cli/PictureInput.h"
#include "sharing/GifAnimation.h"
#include "sharing/PictureFormats.h"

namespace cli {
namespace {

// Reads options and the picture input, plans the whole animation, encodes it, and writes OUT. The
// counts are printed only after the write succeeded.
int RunGif(const Args& arguments) {
  Args args = arguments;
  std::optional<std::string> framesText;
  PictureInput input;
  if (!TakeOption(args, "--frames-per-turn", framesText) ||
      !TakePictureInput(args, 320, sharing::kMaxAnimationSize, input)) {
    return kExitBadInput;
  }
  int frames = sharing::kDefaultFramesPerTurn;
  // Without --frames-per-turn the default is used; a given value outside the min..max range is
  // refused.
  if (framesText &&
      !ParseInt(*framesText, sharing::kMinFramesPerTurn, sharing::kMaxFramesPerTurn, "--frames-per-turn", frames)) {
    return kExitBadInput;
  }
  if (sharing::KindOfName(input.out) != sharing::PictureKind::kGif) {
    PrintError("OUT must end in .gif");
    return kExitBadInput;
  }
  std::string problem;
  // PlanAnimation does its refusals, such as too many frames times pixels, before anything is
  // drawn, and fills problem with the message printed.
  const auto plan = sharing::PlanAnimation(input.order, input.facelets, input.tokens, input.size, frames, false, problem);
  if (!plan) {
    PrintError(problem);
    return kExitBadInput;
  }
  const auto bytes = sharing::MakeGif(*plan, input.colours);
  // An encoding failure is the command failing (exit 1), not unusable input (exit 2).
  if (!bytes) {
    PrintError("the animation could not be encoded");
    return kExitFailure;
  }
  const int status = WritePictureFile(input.out, *bytes);
  if (status == kExitOk) {
    std::cout << "frames: " << plan->FrameCount() << "\n"
              << "bytes: " << bytes->size() << "\n"
              << "facelets: " << plan->endFacelets << "\n";
  }
  return status;
}

const CliRegistrar registrar(
    {"gif",
     "rovan-cli gif ORDER [--state FACELETS] --moves TOKENS [--size PX] [--frames-per-turn N]\n"
     "              [--colours standard|RRGGBB,...] OUT.gif\n"
     "    an animated GIF (iso view, PX wide, default 320, at most 1024) of the move\n"
     "    tokens played from the solved cube or FACELETS, each turn in N frames\n"
     "    (1..30, default 6), pausing on the first and last frame. Too many frames ×\n"
     "    pixels are refused before any drawing. Prints \"frames:\", \"bytes:\" and the\n"
     "    end cube's \"facelets:\".",
     RunGif});

}  // namespace
}  // namespace cli
