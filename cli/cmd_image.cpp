// rovan-cli image: a picture of a cube as PNG or SVG.
#include <iostream>

#include "cli/CliArgs.h"
#include "cli/PictureInput.h"
#include "model/StandardNotation.h"
#include "model/WCube.h"
#include "sharing/CubeDrawing.h"
#include "sharing/PictureFormats.h"
#include "sharing/Raster.h"

namespace cli {
namespace {

// Takes --view out of args. A missing option means iso; any other word is refused with a message
// and false.
bool TakeView(Args& args, sharing::PictureView& view) {
  std::optional<std::string> text;
  if (!TakeOption(args, "--view", text)) return false;
  if (!text || *text == "iso") {
    view = sharing::PictureView::kIso;
  } else if (*text == "net") {
    view = sharing::PictureView::kNet;
  } else if (*text == "top") {
    view = sharing::PictureView::kTop;
  } else {
    PrintError("--view must be iso, net or top, not \"" + *text + "\"");
    return false;
  }
  return true;
}

int RunImage(const Args& arguments) {
  Args args = arguments;
  sharing::PictureView view = sharing::PictureView::kIso;
  PictureInput input;
  // TakeView runs first so that "--view" and its value are gone before TakePictureInput looks at
  // what remains.
  if (!TakeView(args, view) || !TakePictureInput(args, 320, sharing::kMaxPictureSize, input)) return kExitBadInput;
  const sharing::PictureKind kind = sharing::KindOfName(input.out);
  if (kind != sharing::PictureKind::kPng && kind != sharing::PictureKind::kSvg) {
    PrintError("OUT must end in .png or .svg");
    return kExitBadInput;
  }
  // The cube starts from its Scratch form and is then overwritten by the input facelets.
  model::WCube cube(model::WCube::Scratch{}, input.order);
  cube.ImportColours(input.facelets);
  // Every token is read before the cube turns, so that a bad one changes nothing.
  std::vector<model::LayerBlock> blocks;
  for (const std::string& token : input.tokens) {
    // One token may expand into several blocks; all are appended in token order, and the first
    // unreadable token refuses the command.
    const auto turns = model::BlocksOfToken(input.order, token);
    if (!turns) {
      PrintError("\"" + token + "\" is not a move of order " + std::to_string(input.order));
      return kExitBadInput;
    }
    blocks.insert(blocks.end(), turns->begin(), turns->end());
  }
  for (const model::LayerBlock& block : blocks) model::ApplyBlock(cube, block, 0, 0, 0);
  // The turned cube's colours are both drawn and printed, so "facelets:" matches the picture.
  const std::string facelets = cube.ExportColours();
  const sharing::Drawing drawing = sharing::DrawCube(input.order, facelets, view, input.size, input.colours);
  std::vector<std::uint8_t> bytes;
  if (kind == sharing::PictureKind::kPng) {
    // PNG goes through a raster step; SVG is written as its text bytes.
    bytes = sharing::EncodePng(sharing::Rasterise(drawing));
  } else {
    const std::string svg = sharing::ToSvg(drawing);
    bytes.assign(svg.begin(), svg.end());
  }
  // Empty bytes count as failure for either kind, an empty SVG text included.
  if (bytes.empty()) {
    PrintError("the picture could not be encoded");
    return kExitFailure;
  }
  const int status = WritePictureFile(input.out, bytes);
  // Nothing is printed on stdout when writing failed; the write's status is returned as it is.
  if (status == kExitOk) std::cout << "facelets: " << facelets << "\n";
  return status;
}

const CliRegistrar registrar(
    {"image",
     "rovan-cli image ORDER [--state FACELETS] [--moves TOKENS] [--view iso|net|top] [--size PX]\n"
     "                [--colours standard|RRGGBB,...] OUT.svg|OUT.png\n"
     "    draws the cube (solved, or FACELETS, then turned by the move tokens given as\n"
     "    one argument) as a picture PX wide (default 320): iso shows U, F and R from\n"
     "    above, net the six faces unfolded, top the U face with the top layer's side\n"
     "    stickers. Colours: the standard scheme (white U, green F) or six hex values\n"
     "    U,F,R,B,L,D. An existing OUT is replaced only when it is a picture; prints\n"
     "    the \"facelets:\" drawn.",
     RunImage});

}  // namespace
}  // namespace cli
