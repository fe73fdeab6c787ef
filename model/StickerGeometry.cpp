/*
 * Derives every sticker permutation from geometry rather than from tables. A sticker index splits
 * into face, row and column, which give a slot, and from it a doubled-coordinate position and an
 * outward normal; StickerIndexAt runs that chain backwards. Carry rotates or mirrors the spot of
 * each selected sticker and looks up the index it lands on, so LayerTurn and Reflection need only
 * a selection and a map. FaceTurn and WholeTurn raise a quarter LayerTurn to a power by repeated
 * Then; the only shared state is the constant tables.
 */
#include "model/StickerGeometry.h"

namespace model {

namespace {

// Outward normals in face order U F R B L D: U is +Y, F is +Z, R is +X, B is −Z, L is −X and D is
// −Y.
constexpr std::array<Int3, 6> kNormals = {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, -1, 0}}};

// The outer layer of each face: axis, layer (0 or N−1) and the dir of its clockwise turn.
struct FaceLayer {
  int axis;
  bool last;
  int clockwiseDir;
};
// A clockwise turn seen from a positive face (U, F, R) is −90° about its axis (dir 0), and from a
// negative face (B, L, D) it is +90° (dir 1).
constexpr std::array<FaceLayer, 6> kFaceLayers = {{
    {1, true, 0}, {2, true, 0}, {0, true, 0}, {2, false, 1}, {0, false, 1}, {1, false, 1},
}};

// Capping the order at 31 keeps 1u << order, which WholeTurn builds, within the 32-bit layer mask.
bool ValidOrder(int order) { return order >= 1 && order <= 31; }

// Slot of row r, column c of a face, as the face is seen from outside (WCube.h's net).
Int3 SlotOf(int order, int face, int r, int c) {
  const int m = order - 1;
  switch (face) {
    case 0: return {c, m, r};
    case 1: return {c, m - r, m};
    case 2: return {m, m - r, m - c};
    case 3: return {m - c, m - r, 0};
    case 4: return {0, m - r, c};
    default: return {c, 0, m - r};
  }
}

// Row and column of a slot on a face, the inverse of SlotOf.
std::array<int, 2> RowColumnOf(int order, int face, const Int3& s) {
  const int m = order - 1;
  switch (face) {
    case 0: return {s[2], s[0]};
    case 1: return {m - s[1], s[0]};
    case 2: return {m - s[1], m - s[2]};
    case 3: return {m - s[1], m - s[0]};
    case 4: return {m - s[1], s[2]};
    default: return {m - s[2], s[0]};
  }
}

// An exact quarter turn about the origin; dir 1 is +90° by the right-hand rule, e.g. axis 2
// carries (1, 0, 0) to (0, 1, 0). Doubled coordinates are centred on the origin, so positions
// rotate without any shift.
Int3 Rotated(const Int3& v, int axis, int dir) {
  const int x = v[0], y = v[1], z = v[2];
  const bool plus = dir == 1;
  switch (axis) {
    case 0: return plus ? Int3{x, -z, y} : Int3{x, z, -y};
    case 1: return plus ? Int3{z, y, -x} : Int3{-z, y, x};
    default: return plus ? Int3{-y, x, z} : Int3{y, -x, z};
  }
}

// The move that carries each sticker for which `moves` holds to where `where` puts it.
template <typename Moves, typename Where>
StickerMove Carry(int order, Moves moves, Where where) {
  // Starting from the identity leaves every unselected sticker in place; a selected sticker i
  // landing at index `to` gives from[to] = i, i.e. after[to] = before[i].
  StickerMove from = Identity(order);
  for (int i = 0; i < StickerCount(order); ++i) {
    if (!moves(i)) continue;
    const int to = StickerIndexAt(order, where(StickerAt(order, i)));
    if (to >= 0) from[to] = i;
  }
  return from;
}

StickerMove Power(const StickerMove& quarter, int times) {
  StickerMove out(quarter.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int>(i);
  // The count is reduced to 0..3 even when negative: times −1 gives three quarters.
  for (int t = 0; t < ((times % 4) + 4) % 4; ++t) out = Then(out, quarter);
  return out;
}

}  // namespace

int FaceOfLetter(char letter) {
  const size_t at = kFaceOrder.find(letter);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The face must be 0..5; it indexes the table unchecked.
Int3 FaceNormal(int face) { return kNormals[face]; }

// An invalid order gives 0, so Identity and every move built from it come out empty.
int StickerCount(int order) { return ValidOrder(order) ? 6 * order * order : 0; }

StickerSpot StickerAt(int order, int index) {
  const int area = order * order;
  // Example, order 3, index 0: face 0, row 0, column 0, slot (0, 2, 0), normal (0, 1, 0), position
  // (−2, 3, −2).
  const int face = index / area, r = index % area / order, c = index % order;
  const Int3 slot = SlotOf(order, face, r, c);
  const Int3& n = kNormals[face];
  StickerSpot spot{{}, n};
  for (int a = 0; a < 3; ++a) spot.position[a] = 2 * slot[a] - (order - 1) + n[a];
  return spot;
}

// The order is not checked against StickerAt's input.
int StickerIndexAt(int order, const StickerSpot& spot) {
  if (!ValidOrder(order)) return -1;
  for (int face = 0; face < 6; ++face) {
    if (spot.normal != kNormals[face]) continue;
    Int3 slot{};
    for (int a = 0; a < 3; ++a) {
      // Subtracting the normal and adding N − 1 gives twice the slot; (−2, 3, −2) with normal (0,
      // 1, 0) gives (0, 4, 0), slot (0, 2, 0), index 0 again.
      const int twice = spot.position[a] - spot.normal[a] + order - 1;
      if (twice % 2 != 0 || twice < 0 || twice > 2 * (order - 1)) return -1;
      slot[a] = twice / 2;
    }
    const int axis = kFaceLayers[face].axis;
    // A spot off the face's outer layer is a point inside the cube, not a sticker.
    if (slot[axis] != (kFaceLayers[face].last ? order - 1 : 0)) return -1;
    const auto [r, c] = RowColumnOf(order, face, slot);
    return face * order * order + r * order + c;
  }
  return -1;
}

int LayerOf(int order, int index, int axis) {
  const StickerSpot spot = StickerAt(order, index);
  // The same halving as StickerIndexAt: index 0 at order 3 has y layer (3 − 1 + 2) / 2 = 2, the
  // top.
  return (spot.position[axis] - spot.normal[axis] + order - 1) / 2;
}

int CubieSticker(int order, std::string_view cubieFaces, char face) {
  const int f = FaceOfLetter(face);
  if (f < 0 || !ValidOrder(order) || cubieFaces.find(face) == std::string_view::npos) return -1;
  Int3 cubie{};
  for (char letter : cubieFaces) {
    const int g = FaceOfLetter(letter);
    if (g < 0) return -1;
    // The sum of normals times N − 1 is the cubie's doubled centre: "UFR" at order 3 gives (2, 2,
    // 2). At even orders "U" gives an odd coordinate once the normal is added, so StickerIndexAt
    // returns −1.
    for (int a = 0; a < 3; ++a) cubie[a] += kNormals[g][a] * (order - 1);
  }
  StickerSpot spot{cubie, kNormals[f]};
  for (int a = 0; a < 3; ++a) spot.position[a] += kNormals[f][a];
  return StickerIndexAt(order, spot);
}

StickerMove Identity(int order) {
  StickerMove out(StickerCount(order));
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int>(i);
  return out;
}

StickerMove LayerTurn(int order, int axis, std::uint32_t layers, int dir) {
  return Carry(
      order, [&](int i) { return (layers >> LayerOf(order, i, axis)) & 1u; },
      [&](const StickerSpot& s) {
        return StickerSpot{Rotated(s.position, axis, dir), Rotated(s.normal, axis, dir)};
      });
}

StickerMove FaceTurn(int order, int face, int quarters) {
  const FaceLayer& f = kFaceLayers[face];
  // Bit N − 1 is the positive-side layer, bit 0 the negative side; Power makes 3 quarters a
  // counter-clockwise turn.
  const std::uint32_t layer = 1u << (f.last ? order - 1 : 0);
  return Power(LayerTurn(order, f.axis, layer, f.clockwiseDir), quarters);
}

StickerMove WholeTurn(int order, int face, int quarters) {
  const FaceLayer& f = kFaceLayers[face];
  // The mask with all N bits set turns every layer.
  return Power(LayerTurn(order, f.axis, (1u << order) - 1, f.clockwiseDir), quarters);
}

StickerMove Reflection(int order, int axis) {
  return Carry(
      order, [](int) { return true; },
      [&](StickerSpot s) {
        // Negating one coordinate of both position and normal sends every sticker to a sticker.
        s.position[axis] = -s.position[axis];
        s.normal[axis] = -s.normal[axis];
        return s;
      });
}

StickerMove Then(const StickerMove& first, const StickerMove& second) {
  // after_second[i] = after_first[second[i]] = before[first[second[i]]]
  StickerMove out(second.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = first[second[i]];
  return out;
}

StickerMove Inverse(const StickerMove& move) {
  StickerMove out(move.size());
  // The move must be a permutation; {1, 2, 0} inverts to {2, 0, 1}.
  for (size_t i = 0; i < move.size(); ++i) out[move[i]] = static_cast<int>(i);
  return out;
}

std::string Applied(const StickerMove& move, std::string_view text) {
  if (text.size() != move.size()) return std::string(text);
  std::string out(text.size(), '\0');
  // Example: {1, 2, 0} applied to "abc" gives "bca".
  for (size_t i = 0; i < move.size(); ++i) out[i] = text[move[i]];
  return out;
}

}  // namespace model
