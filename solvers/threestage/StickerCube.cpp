/*
 * Builds once, on first use, the sticker geometry the three-stage solver works on: each sticker's
 * cubie and facing, a permutation for every turn code, and the whole-cube rotations with their
 * face maps, inverses and products. A State records, for each sticker, the position it now
 * occupies. Turns and rotations are where-to tables applied by lookup. The functions after the
 * anonymous namespace only read the static Geometry.
 */
#include "solvers/threestage/StickerCube.h"

#include <vector>

#include "model/StickerGeometry.h"

namespace threestage {

namespace {

// A geometry-unit move (after[i] = before[from[i]]) as this cube's table: where each position goes.
Perm WhereTo(const model::StickerMove& from) {
  Perm p{};
  // Inverts the geometry unit's from-table: if after[i] = before[from[i]], then the sticker at
  // from[i] moves to i, so p[from[i]] = i.
  for (int i = 0; i < kStickerCount; ++i) p[from[i]] = static_cast<std::uint8_t>(i);
  return p;
}

struct Geometry {
  std::array<StickerPlace, kStickerCount> places{};
  std::array<Perm, kTurnCodes> turns{};
  std::array<Perm, kRotationCount> rotations{};
  std::array<std::array<int, kFaceCount>, kRotationCount> faceMaps{};
  std::array<int, kRotationCount> inverse{};
  std::array<std::array<int, kRotationCount>, kRotationCount> compose{};
  std::array<std::array<std::array<int, 4>, 4>, 4> index{};  // [x][y][z] turns
};

Perm Then(const Perm& first, const Perm& second) {
  Perm p{};
  // Applies first, then second: p[i] is where position i ends up after both.
  for (int i = 0; i < kStickerCount; ++i) p[i] = second[first[i]];
  return p;
}

Perm Power(const Perm& p, int n) {
  Perm r{};
  for (int i = 0; i < kStickerCount; ++i) r[i] = static_cast<std::uint8_t>(i);
  // With n = 0 this gives the identity, which TheGeometry compares against when it looks for
  // inverses.
  for (int k = 0; k < n; ++k) r = Then(r, p);
  return r;
}

void PlaceStickers(Geometry& g) {
  for (int i = 0; i < kStickerCount; ++i) {
    const model::StickerSpot spot = model::StickerAt(3, i);
    // Positions are in doubled units, with a sticker one unit out from its cubie along the normal,
    // so (position − normal) / 2 gives the cubie coordinate; PositionAt reverses this with 2x + n.
    const auto cubie = [&](int a) { return (spot.position[a] - spot.normal[a]) / 2; };
    g.places[i] = {cubie(0), cubie(1), cubie(2), spot.normal[0], spot.normal[1], spot.normal[2]};
  }
}

const Geometry& TheGeometry() {
  static const Geometry geometry = [] {
    Geometry g;
    PlaceStickers(g);
    for (int f = 0; f < kFaceCount; ++f) {
      for (int a = 1; a <= 3; ++a) g.turns[TurnCode(f, a)] = WhereTo(model::FaceTurn(3, kBlockOfFace[f], a));
    }
    // Every rotation as x^i y^j z^k; the 64 products cover the 24 rotations.
    // x, y and z turn the cube as R, U and F do.
    const Perm x = WhereTo(model::WholeTurn(3, kBlockOfFace[kR], 1)),
               y = WhereTo(model::WholeTurn(3, kBlockOfFace[kU], 1)),
               z = WhereTo(model::WholeTurn(3, kBlockOfFace[kF], 1));
    int count = 0;
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) {
        for (int k = 0; k < 4; ++k) {
          Perm p = Then(Then(Power(x, i), Power(y, j)), Power(z, k));
          // A product equal to a rotation already stored reuses that index, so different x, y, z
          // counts that give the same rotation share one entry.
          int found = -1;
          for (int r = 0; r < count; ++r) {
            if (g.rotations[r] == p) found = r;
          }
          if (found < 0) {
            found = count++;
            g.rotations[found] = p;
          }
          g.index[i][j][k] = found;
        }
      }
    }
    for (int r = 0; r < kRotationCount; ++r) {
      for (int f = 0; f < kFaceCount; ++f) {
        // The position that face f's centre moves to lies in a block of nine, and that block names
        // the face the centre now sits on.
        int centre = g.rotations[r][CentrePosition(f)];
        g.faceMaps[r][f] = kFaceOfBlock[centre / 9];
      }
      for (int s = 0; s < kRotationCount; ++s) {
        // both is r followed by s; when it equals the identity, s is the inverse of r, and in
        // every case its index is the composition.
        const Perm both = Then(g.rotations[r], g.rotations[s]);
        if (both == Power(x, 0)) g.inverse[r] = s;
        for (int t = 0; t < kRotationCount; ++t) {
          if (g.rotations[t] == both) g.compose[r][s] = t;
        }
      }
    }
    return g;
  }();
  return geometry;
}

}  // namespace

const StickerPlace& PlaceOf(int position) { return TheGeometry().places[position]; }

int PositionAt(int x, int y, int z, int nx, int ny, int nz) {
  return model::StickerIndexAt(3, {{2 * x + nx, 2 * y + ny, 2 * z + nz}, {nx, ny, nz}});
}

const Perm& TurnPerm(int code) { return TheGeometry().turns[code]; }

State SolvedState() {
  State s{};
  for (int i = 0; i < kStickerCount; ++i) s[i] = static_cast<std::uint8_t>(i);
  return s;
}

void ApplyTurn(State& state, int code) {
  const Perm& p = TurnPerm(code);
  for (auto& position : state) position = p[position];
}

const Perm& RotationPerm(int rotation) { return TheGeometry().rotations[rotation]; }
const std::array<int, kFaceCount>& RotationFaceMap(int rotation) { return TheGeometry().faceMaps[rotation]; }
int RotationIndex(int xTurns, int yTurns, int zTurns) {
  // & 3 wraps the turn counts, so 4 means none and −1 means three quarter turns.
  return TheGeometry().index[xTurns & 3][yTurns & 3][zTurns & 3];
}
int InverseRotation(int rotation) { return TheGeometry().inverse[rotation]; }
int ComposeRotations(int first, int second) { return TheGeometry().compose[first][second]; }

State RotatedState(const State& state, int rotation) {
  const Perm& g = RotationPerm(rotation);
  State out{};
  // The sticker that the rotation carries to position g[i] is placed where the rotation carries
  // the old position, so the same cube is described in the turned frame.
  for (int i = 0; i < kStickerCount; ++i) out[g[i]] = g[state[i]];
  return out;
}

}  // namespace threestage
