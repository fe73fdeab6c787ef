/*
 * Rewinds the current cube on a scratch copy by undoing the first `played` moves (clamped to the
 * log's length), last first, with each token's blocks reversed.
 */
#include "sharing/LogStart.h"

#include <algorithm>

#include "model/StandardNotation.h"
#include "model/WCube.h"

namespace sharing {

std::string CubeAtLogStart(int order, const std::string& facelets, const std::vector<std::string>& moves, int played) {
  model::WCube cube(model::WCube::Scratch{}, order);
  cube.ImportColours(facelets);
  played = std::clamp(played, 0, static_cast<int>(moves.size()));
  for (int i = played - 1; i >= 0; --i) {
    auto blocks = model::BlocksOfToken(order, moves[static_cast<std::size_t>(i)]);
    if (!blocks) continue;
    std::reverse(blocks->begin(), blocks->end());
    for (model::LayerBlock block : *blocks) {
      // Half turns are their own inverse, so only quarter turns change direction.
      if (block.quarters == 1) block.dir = 1 - block.dir;
      model::ApplyBlock(cube, block, 0, 0, 0);
    }
  }
  return cube.ExportColours();
}

}  // namespace sharing
