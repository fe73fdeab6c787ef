// libFuzzer target for the standard-notation reader: any text is refused or
// read into layer blocks that lie inside the cube, and each block turns the
// cube as its own standard tokens (read again) and its program tokens do.
// Input: a byte picking the order (2..7), then the text. Core library: rovan_model.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/MoveNotation.h"
#include "model/StandardNotation.h"
#include "model/WCube.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

std::string Turned(int order, const model::LayerBlock& block) {
  model::WCube cube(model::WCube::Scratch{}, order);
  model::ApplyBlock(cube, block, 0, 0, 0);
  return cube.ExportColours();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int order = 2 + data[0] % 6;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto blocks = model::ReadStandardText(order, text);
  if (!blocks) return 0;
  for (const model::LayerBlock& block : *blocks) {
    Require(block.axis >= 0 && block.axis < 3 && block.first >= 0 && block.count >= 1 &&
            block.first + block.count <= order && (block.dir == 0 || block.dir == 1) &&
            (block.quarters == 1 || block.quarters == 2));
    const std::string expected = Turned(order, block);
    model::WCube byStandard(model::WCube::Scratch{}, order);
    for (const std::string& token : model::StandardTokensOf(order, block)) {
      const auto again = model::ReadStandardToken(order, token);
      Require(again.has_value());
      model::ApplyBlock(byStandard, *again, 0, 0, 0);
    }
    Require(byStandard.ExportColours() == expected);
    model::WCube byProgram(model::WCube::Scratch{}, order);
    for (const std::string& token : model::ProgramTokensOf(order, block)) model::ApplyCommand(byProgram, token, 0, 0, 0);
    Require(byProgram.ExportColours() == expected);
  }
  return 0;
}
