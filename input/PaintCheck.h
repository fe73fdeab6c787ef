#pragma once
// What is wrong with a painted net, said so that the user can find it on the
// physical cube: a colour painted too often or too rarely, and on the 3×3×3
// (the 2×2×2: its corners) also a piece no cube has, a mirrored corner, a
// piece painted twice, a twisted corner, a flipped edge or two pieces swapped. "应用" loads the net
// whatever this says; the solvers keep their own refusals.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "appinfo/Translatable.h"

namespace input {

// Cells of each colour '0'..'5' (the tools U F R B L D) in a facelet text.
std::array<int, 6> ColourCounts(std::string_view text);

struct PaintProblem {
  enum class Kind {
    kNone,              // nothing wrong that can be told for this order
    kColourCounts,      // some colour is not on exactly N² cells (see counts)
    kSameCentres,       // pieces: the two faces whose centres share a colour
    kImpossibleEdge,    // pieces: an edge whose two colours no edge carries
    kImpossibleCorner,  // pieces: a corner whose three colours no corner carries
    kMirroredCorner,    // pieces: a corner whose colours run the wrong way round
    kSameEdges,         // pieces: two edges painted as the same piece
    kSameCorners,       // pieces: two corners painted as the same piece
    kTwistedCorner,     // twist: one corner turned in place, 1 anticlockwise, 2 clockwise
    kFlippedEdge,       // one edge turned over in place
    kSwappedPieces,     // the permutation is odd: two pieces swapped
  };
  Kind kind = Kind::kNone;
  std::array<int, 6> counts{};  // always filled
  int needed = 0;               // cells each colour needs, N²
  std::vector<std::string> pieces;
  int twist = 0;
};

// The first problem found, in the order of the kinds above (a colour count
// first: every later check presumes the counts are right). The 2×2×2: its
// corners too (no parity: every arrangement of its corners can be reached).
// The 4×4×4: the colour counts only.
PaintProblem DiagnosePainting(int order, std::string_view text);

// The line under the net for each kind (Qt-style %1 %2 for the parts the
// window fills in: the tool's letter and how many cells too many or too few,
// piece names).
inline constexpr const char* kPaintColourOver = ROVAN_TR_NOOP("%1 色多涂了 %2 格");
inline constexpr const char* kPaintColourUnder = ROVAN_TR_NOOP("%1 色少涂了 %2 格");
inline constexpr const char* kPaintSameCentres = ROVAN_TR_NOOP("%1 面和 %2 面的中心块颜色相同");
inline constexpr const char* kPaintImpossibleEdge = ROVAN_TR_NOOP("%1 棱块的两种颜色不可能在同一个棱块上");
inline constexpr const char* kPaintImpossibleCorner = ROVAN_TR_NOOP("%1 角块的三种颜色不可能在同一个角块上");
inline constexpr const char* kPaintMirroredCorner = ROVAN_TR_NOOP("%1 角块是镜像的：有两片颜色对调了");
inline constexpr const char* kPaintSameEdges = ROVAN_TR_NOOP("%1 棱块和 %2 棱块涂成了同一个块");
inline constexpr const char* kPaintSameCorners = ROVAN_TR_NOOP("%1 角块和 %2 角块涂成了同一个块");
inline constexpr const char* kPaintTwistClockwise = ROVAN_TR_NOOP("有一个角块被顺时针拧转了");
inline constexpr const char* kPaintTwistAnticlockwise = ROVAN_TR_NOOP("有一个角块被逆时针拧转了");
inline constexpr const char* kPaintFlippedEdge = ROVAN_TR_NOOP("有一个棱块被翻转了");
inline constexpr const char* kPaintSwapped = ROVAN_TR_NOOP("排列奇偶性不对：有两个块被对调了");

}  // namespace input
