#pragma once
// Flat drawings of a cube for pictures: filled polygons in painting order, in
// pixels with y downwards. Three views:
//   iso  the U, F and R faces seen from above the U-F-R corner; a layer may be
//        drawn part-way through its turn (animations);
//   net  the six faces unfolded, L F R B in a row with U above F and D below;
//   top  the U face from above with the top-layer stickers of F, R, B and L
//        as strips along its edges (the last-layer diagram of algorithm sheets).
// Frame, layers and facelet text are the cube model's (model/WCube.h).
#include <optional>
#include <string_view>
#include <vector>

#include "model/StandardNotation.h"
#include "sharing/FaceColours.h"

namespace sharing {

enum class PictureView { kIso, kNet, kTop };

struct Point {
  double x = 0, y = 0;
};

struct Polygon {
  std::vector<Point> points;  // convex, either winding
  Rgb colour;
};

struct Drawing {
  int width = 0;
  int height = 0;
  Rgb background = kBackgroundColour;
  std::vector<Polygon> polygons;  // later ones cover earlier ones
};

// A block of layers turned `degrees` about its axis (positive = +dir 1), not
// yet applied to the facelets.
struct TurnInProgress {
  model::LayerBlock block;
  double degrees = 0;
};

// Picture sizes accepted: the width in pixels. The net is 3/4 as high as wide,
// the other views square.
inline constexpr int kMinPictureSize = 32;
inline constexpr int kMaxPictureSize = 4096;
int PictureHeight(PictureView view, int width);

// The drawing of an order-N cube (2..7) given by its facelet text (6N² digits
// '0'..'5'). A turn in progress is drawn by the iso view only.
Drawing DrawCube(int order, std::string_view facelets, PictureView view, int width, const FaceColours& colours,
                 const std::optional<TurnInProgress>& turn = std::nullopt);

}  // namespace sharing
