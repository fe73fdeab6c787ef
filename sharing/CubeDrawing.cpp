#include "sharing/CubeDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sharing {

namespace {

using Vec = std::array<double, 3>;

constexpr double kStickerHalf = 0.44;  // of a cubie edge; the rest is the body between stickers

// The outward direction of each face of the facelet text, U F R B L D.
struct FaceDirection {
  int axis;
  int sign;
};
constexpr std::array<FaceDirection, 6> kFaceDirections{{{1, 1}, {2, 1}, {0, 1}, {2, -1}, {0, -1}, {1, -1}}};

// The cubie (x, y, z) that carries a sticker, from the facelet layout of model/WCube.h.
std::array<int, 3> CubieOf(int n, int face, int row, int col) {
  const int last = n - 1;
  switch (face) {
    case 0: return {col, last, row};
    case 1: return {col, last - row, last};
    case 2: return {last, last - row, last - col};
    case 3: return {last - col, last - row, 0};
    case 4: return {0, last - row, col};
    default: return {col, 0, last - row};
  }
}

int ColourAt(std::string_view facelets, std::size_t index) {
  const int value = index < facelets.size() ? facelets[index] - '0' : -1;
  return value >= 0 && value < 6 ? value : -1;
}

Rgb StickerColour(const FaceColours& colours, std::string_view facelets, std::size_t index) {
  const int value = ColourAt(facelets, index);
  return value < 0 ? kInnerColour : colours[static_cast<std::size_t>(value)];
}

// ---- iso view ----

// Orthographic view from the U-F-R corner: F to the left, R to the right.
const Vec kToViewer{1 / std::numbers::sqrt3, 1 / std::numbers::sqrt3, 1 / std::numbers::sqrt3};
const Vec kRight{1 / std::numbers::sqrt2, 0, -1 / std::numbers::sqrt2};
const Vec kUp{-1 / std::sqrt(6.0), 2 / std::sqrt(6.0), -1 / std::sqrt(6.0)};

double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

struct Rotation {
  int axis = 0;
  double cosine = 1, sine = 0;
  Vec Apply(Vec p) const {
    const int b = (axis + 1) % 3, c = (axis + 2) % 3;
    const double pb = p[b], pc = p[c];
    p[b] = pb * cosine - pc * sine;
    p[c] = pb * sine + pc * cosine;
    return p;
  }
};

struct IsoFrame {
  double scale, cx, cy;
  Point Project(const Vec& p) const { return {cx + scale * Dot(p, kRight), cy - scale * Dot(p, kUp)}; }
};

// A slab of layers first..first+count-1 along `axis`, turned by `rotation`.
struct Block {
  int axis, first, count;
  Rotation rotation;
};

Polygon Quad(const IsoFrame& frame, const Rotation& rotation, const std::array<Vec, 4>& corners, Rgb colour) {
  Polygon polygon{{}, colour};
  for (const Vec& corner : corners) polygon.points.push_back(frame.Project(rotation.Apply(corner)));
  return polygon;
}

// A rectangle in the plane where coordinate `axis` is `level`, spanning lo..hi on the other two.
std::array<Vec, 4> Rectangle(int axis, double level, const Vec& lo, const Vec& hi) {
  const int b = (axis + 1) % 3, c = (axis + 2) % 3;
  std::array<Vec, 4> corners{};
  const double bs[4] = {lo[b], hi[b], hi[b], lo[b]};
  const double cs[4] = {lo[c], lo[c], hi[c], hi[c]};
  for (int i = 0; i < 4; ++i) {
    corners[i][axis] = level;
    corners[i][b] = bs[i];
    corners[i][c] = cs[i];
  }
  return corners;
}

void DrawBlock(int n, std::string_view facelets, const FaceColours& colours, const Block& block,
               const IsoFrame& frame, std::vector<Polygon>& out) {
  const double h = n / 2.0;
  Vec lo{-h, -h, -h}, hi{h, h, h};
  lo[block.axis] = block.first - h;
  hi[block.axis] = block.first + block.count - h;
  for (int axis = 0; axis < 3; ++axis) {
    for (int sign : {-1, 1}) {
      Vec normal{0, 0, 0};
      normal[axis] = sign;
      if (Dot(block.rotation.Apply(normal), kToViewer) <= 1e-9) continue;
      const bool outer = axis != block.axis || (sign < 0 ? block.first == 0 : block.first + block.count == n);
      const double level = sign < 0 ? lo[axis] : hi[axis];
      out.push_back(Quad(frame, block.rotation, Rectangle(axis, level, lo, hi), outer ? kBodyColour : kInnerColour));
      if (!outer) continue;
      for (int face = 0; face < 6; ++face) {
        if (kFaceDirections[face].axis != axis || kFaceDirections[face].sign != sign) continue;
        for (int row = 0; row < n; ++row) {
          for (int col = 0; col < n; ++col) {
            const auto cubie = CubieOf(n, face, row, col);
            const int along = cubie[block.axis];
            if (along < block.first || along >= block.first + block.count) continue;
            Vec centre{cubie[0] - (n - 1) / 2.0, cubie[1] - (n - 1) / 2.0, cubie[2] - (n - 1) / 2.0};
            Vec sLo = centre, sHi = centre;
            for (int k = 0; k < 3; ++k) {
              sLo[k] -= kStickerHalf;
              sHi[k] += kStickerHalf;
            }
            const std::size_t index = static_cast<std::size_t>((face * n + row) * n + col);
            out.push_back(Quad(frame, block.rotation, Rectangle(axis, level, sLo, sHi),
                               StickerColour(colours, facelets, index)));
          }
        }
      }
    }
  }
}

Drawing DrawIso(int n, std::string_view facelets, int width, const FaceColours& colours,
                const std::optional<TurnInProgress>& turn) {
  Drawing drawing{width, width, kBackgroundColour, {}};
  // Scaled so that a turning layer's corners stay inside too: the cube's
  // circumscribed sphere fits, and every frame of an animation keeps the framing.
  const IsoFrame frame{width / (std::numbers::sqrt3 * n * 1.04), width / 2.0, width / 2.0};
  std::vector<Block> blocks;
  if (!turn) {
    blocks.push_back({0, 0, n, {}});
  } else {
    const model::LayerBlock& b = turn->block;
    const double radians = turn->degrees * std::numbers::pi / 180.0;
    const Rotation spin{b.axis, std::cos(radians), std::sin(radians)};
    const Rotation still{b.axis, 1, 0};
    blocks.push_back({b.axis, 0, b.first, still});
    blocks.push_back({b.axis, b.first, b.count, spin});
    blocks.push_back({b.axis, b.first + b.count, n - b.first - b.count, still});
    std::erase_if(blocks, [](const Block& block) { return block.count <= 0; });
    // Slabs along the axis never overlap the nearer ones: paint the far ones first.
    if (kToViewer[b.axis] < 0) std::reverse(blocks.begin(), blocks.end());
  }
  for (const Block& block : blocks) DrawBlock(n, facelets, colours, block, frame, drawing.polygons);
  return drawing;
}

// ---- flat views ----

Polygon Rect(double x, double y, double w, double h, Rgb colour) {
  return Polygon{{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, colour};
}

// One face as seen from outside, its top-left corner at (x, y), `side` wide.
void DrawFlatFace(int n, std::string_view facelets, const FaceColours& colours, int face, double x, double y,
                  double side, std::vector<Polygon>& out) {
  out.push_back(Rect(x, y, side, side, kBodyColour));
  const double cell = side / n, inset = cell * 0.06;
  for (int row = 0; row < n; ++row) {
    for (int col = 0; col < n; ++col) {
      const std::size_t index = static_cast<std::size_t>((face * n + row) * n + col);
      out.push_back(Rect(x + col * cell + inset, y + row * cell + inset, cell - 2 * inset, cell - 2 * inset,
                         StickerColour(colours, facelets, index)));
    }
  }
}

Drawing DrawNet(int n, std::string_view facelets, int width, const FaceColours& colours) {
  Drawing drawing{width, PictureHeight(PictureView::kNet, width), kBackgroundColour, {}};
  // Grid places (column, row) of U F R B L D in the 4 × 3 unfolding.
  constexpr std::array<std::array<int, 2>, 6> kPlaces{{{1, 0}, {1, 1}, {2, 1}, {3, 1}, {0, 1}, {1, 2}}};
  const double unit = width / 4.0, margin = unit * 0.03;
  for (int face = 0; face < 6; ++face) {
    DrawFlatFace(n, facelets, colours, face, kPlaces[face][0] * unit + margin, kPlaces[face][1] * unit + margin,
                 unit - 2 * margin, drawing.polygons);
  }
  return drawing;
}

Drawing DrawTop(int n, std::string_view facelets, int width, const FaceColours& colours) {
  Drawing drawing{width, width, kBackgroundColour, {}};
  const double cell = width / (n + 1.4), border = 0.7 * cell, inset = cell * 0.06;
  const double depth = 0.38 * cell, gap = 0.12 * cell;
  DrawFlatFace(n, facelets, colours, 0, border, border, n * cell, drawing.polygons);
  auto strip = [&](int face, int col, double x, double y, double w, double h) {
    const std::size_t index = static_cast<std::size_t>(face * n * n + col);  // row 0: the top layer
    drawing.polygons.push_back(Rect(x, y, w, h, StickerColour(colours, facelets, index)));
  };
  const double nearEdge = border - gap - depth, farEdge = border + n * cell + gap;
  for (int i = 0; i < n; ++i) {
    const double along = border + i * cell + inset, length = cell - 2 * inset;
    strip(3, n - 1 - i, along, nearEdge, length, depth);  // B above, its columns run from R to L
    strip(1, i, along, farEdge, length, depth);           // F below
    strip(4, i, nearEdge, along, depth, length);          // L to the left, its columns run B to F
    strip(2, n - 1 - i, farEdge, along, depth, length);   // R to the right, its columns run F to B
  }
  return drawing;
}

}  // namespace

int PictureHeight(PictureView view, int width) { return view == PictureView::kNet ? width * 3 / 4 : width; }

Drawing DrawCube(int order, std::string_view facelets, PictureView view, int width, const FaceColours& colours,
                 const std::optional<TurnInProgress>& turn) {
  switch (view) {
    case PictureView::kNet: return DrawNet(order, facelets, width, colours);
    case PictureView::kTop: return DrawTop(order, facelets, width, colours);
    default: return DrawIso(order, facelets, width, colours, turn);
  }
}

}  // namespace sharing
