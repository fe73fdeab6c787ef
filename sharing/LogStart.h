#pragma once
// The move log's moves as a sequence to share: the cube as it was at the log's
// start cell and every move to its end, whatever cell the cursor is on.
#include <string>
#include <vector>

namespace sharing {

// The cube before the log's first `played` moves, given the cube now (a
// facelet text) and the log's moves; moves the order does not know are
// passed over, as playback passes over them.
std::string CubeAtLogStart(int order, const std::string& facelets, const std::vector<std::string>& moves, int played);

}  // namespace sharing
