#include "input/PaintCheck.h"

#include <algorithm>
#include <optional>

#include "input/PieceStickers.h"

namespace input {

namespace {

constexpr const char* kFaceNames[6] = {"U", "F", "R", "B", "L", "D"};
constexpr int kOpposite[6] = {5, 3, 4, 1, 2, 0};  // U–D, F–B, R–L

bool Adjacent(int a, int b) { return a != b && kOpposite[a] != b; }

// A piece as the faces (0..5) of its stickers, in position order.
using Faces = std::array<int, 3>;

// The home position (0..19) of the piece with these faces in any order, and
// how it sits there; nothing when no piece of the cube has them.
struct Placement {
  int home;
  int orientation;  // edges: 0 or 1 flipped; corners: 0..2 the U/D sticker's place
  bool mirrored;    // a corner whose faces run the other way round
};

// Each position's faces, read from its name.
const std::array<Faces, kPieceStickers.size()>& HomeFaces() {
  static const auto table = [] {
    std::array<Faces, kPieceStickers.size()> faces{};
    for (size_t p = 0; p < kPieceStickers.size(); ++p)
      for (int s = 0; s < kPieceStickers[p].count; ++s)
        faces[p][s] = static_cast<int>(std::string_view("UFRBLD").find(kPieceStickers[p].name[s]));
    return faces;
  }();
  return table;
}

std::optional<Placement> Place(const Faces& faces, int count) {
  for (int f = 0; f < count; ++f)
    for (int g = f + 1; g < count; ++g)
      if (!Adjacent(faces[f], faces[g])) return std::nullopt;
  const int first = count == 2 ? 0 : kEdgeCount;
  const int last = count == 2 ? kEdgeCount : static_cast<int>(kPieceStickers.size());
  for (int home = first; home < last; ++home) {
    const Faces& homeFaces = HomeFaces()[home];
    for (int shift = 0; shift < count; ++shift) {
      bool turned = true, reflected = count == 3;
      for (int s = 0; s < count; ++s) {
        turned = turned && faces[s] == homeFaces[(s + shift) % count];
        reflected = reflected && faces[s] == homeFaces[(count + shift - s) % count];
      }
      if (turned || reflected) {
        // The place (0..count−1) the piece's primary sticker (its first at home) has now.
        const int primaryAt = (count - shift) % count;
        return Placement{home, reflected && !turned ? 0 : primaryAt, reflected && !turned};
      }
    }
  }
  return std::nullopt;
}

// Parity of a permutation of 0..n−1: true when odd.
bool Odd(std::vector<int> p) {
  bool odd = false;
  for (size_t i = 0; i < p.size(); ++i) {
    while (p[i] != static_cast<int>(i)) {
      std::swap(p[i], p[p[i]]);
      odd = !odd;
    }
  }
  return odd;
}

PaintProblem Problem(PaintProblem base, PaintProblem::Kind kind, std::vector<std::string> pieces = {}) {
  base.kind = kind;
  base.pieces = std::move(pieces);
  return base;
}

// One piece as painted: its position's name and the faces its colours stand for.
struct PaintedPiece {
  const char* name;
  int count;
  Faces faces;
};

// The pieces' own problems, then (for a whole set of edges and corners) those
// of the cube as a whole. Corners alone (the 2×2×2) have no parity to keep.
PaintProblem JudgePieces(const std::vector<PaintedPiece>& pieces, PaintProblem result) {
  using Kind = PaintProblem::Kind;
  std::vector<Placement> placed;
  for (const PaintedPiece& piece : pieces) {
    const auto at = Place(piece.faces, piece.count);
    if (!at) return Problem(result, piece.count == 2 ? Kind::kImpossibleEdge : Kind::kImpossibleCorner, {piece.name});
    if (at->mirrored) return Problem(result, Kind::kMirroredCorner, {piece.name});
    placed.push_back(*at);
  }
  for (size_t a = 0; a < placed.size(); ++a)
    for (size_t b = a + 1; b < placed.size(); ++b)
      if (placed[a].home == placed[b].home)
        return Problem(result, pieces[a].count == 2 ? Kind::kSameEdges : Kind::kSameCorners,
                       {pieces[a].name, pieces[b].name});
  int flips = 0, twist = 0;
  std::vector<int> edges, corners;
  for (size_t p = 0; p < placed.size(); ++p) {
    if (pieces[p].count == 2) {
      flips += placed[p].orientation;
      edges.push_back(placed[p].home);
    } else {
      twist += placed[p].orientation;
      corners.push_back(placed[p].home - kEdgeCount);
    }
  }
  if (twist % 3 != 0) {
    result = Problem(result, Kind::kTwistedCorner);
    result.twist = twist % 3;
    return result;
  }
  if (flips % 2 != 0) return Problem(result, Kind::kFlippedEdge);
  if (!edges.empty() && Odd(edges) != Odd(corners)) return Problem(result, Kind::kSwappedPieces);
  return result;
}

// The 3×3×3: the centres say which colour belongs to which face.
PaintProblem Diagnose3(std::string_view text, PaintProblem result) {
  std::array<int, 6> faceOf{};
  faceOf.fill(-1);
  for (int f = 0; f < 6; ++f) {
    const int colour = text[kCentreStickers[f]] - '0';
    if (faceOf[colour] >= 0)
      return Problem(result, PaintProblem::Kind::kSameCentres, {kFaceNames[faceOf[colour]], kFaceNames[f]});
    faceOf[colour] = f;
  }
  std::vector<PaintedPiece> pieces;
  for (const PieceStickers& piece : kPieceStickers) {
    Faces faces{};
    for (int s = 0; s < piece.count; ++s) faces[s] = faceOf[text[piece.at[s]] - '0'];
    pieces.push_back({piece.name, piece.count, faces});
  }
  return JudgePieces(pieces, result);
}

// The 2×2×2 has no centres: the colours belong to the faces as most of the
// painted corners say (every way of giving six colours to six faces is tried),
// and the corners are judged by that.
PaintProblem Diagnose2(std::string_view text, PaintProblem result) {
  // A corner's sticker at 3×3×3 row r, column c sits at row r/2, column c/2 here.
  auto at2 = [](int at3) { return at3 / 9 * 4 + (at3 % 9 / 3 / 2) * 2 + at3 % 3 / 2; };
  auto paintedWith = [&](const std::array<int, 6>& faceOf) {
    std::vector<PaintedPiece> corners;
    for (size_t p = kEdgeCount; p < kPieceStickers.size(); ++p) {
      Faces faces{};
      for (int s = 0; s < 3; ++s) faces[s] = faceOf[text[at2(kPieceStickers[p].at[s])] - '0'];
      corners.push_back({kPieceStickers[p].name, 3, faces});
    }
    return corners;
  };
  std::array<int, 6> faceOf{0, 1, 2, 3, 4, 5}, best = faceOf;
  int bestGood = -1;
  do {
    int good = 0;
    for (const PaintedPiece& corner : paintedWith(faceOf)) {
      const auto placement = Place(corner.faces, 3);
      good += placement && !placement->mirrored;
    }
    if (good > bestGood) {
      bestGood = good;
      best = faceOf;
    }
  } while (std::next_permutation(faceOf.begin(), faceOf.end()));
  return JudgePieces(paintedWith(best), result);
}

}  // namespace

std::array<int, 6> ColourCounts(std::string_view text) {
  std::array<int, 6> counts{};
  for (char c : text)
    if (c >= '0' && c <= '5') ++counts[c - '0'];
  return counts;
}

PaintProblem DiagnosePainting(int order, std::string_view text) {
  PaintProblem result;
  result.counts = ColourCounts(text);
  result.needed = order * order;
  if (text.size() != static_cast<size_t>(6 * order * order)) return result;
  for (int count : result.counts)
    if (count != result.needed) return Problem(result, PaintProblem::Kind::kColourCounts);
  if (order == 3) return Diagnose3(text, result);
  if (order == 2) return Diagnose2(text, result);
  return result;
}

}  // namespace input
