#pragma once
// Fixed data of the layer-by-layer solver: which stickers move with each face,
// where the pieces sit, and the first-layer case tables.
#include <array>
#include <cstdint>

#include "solvers/layered/CubeSolver.h"

namespace layered {

struct StickerRef {
  int face;  // face object index (U F R L B D)
  int index; // 0..8 in the facelet layout of that face
};

// Face object index of a face letter (U F R L B D), or kNoFace.
int FaceOfLetter(char letter);

// A move of the solver's own stickers, numbered 9 × face object + index:
// after[i] = before[from[i]]. Built from the core's geometry unit.
using OwnMove = std::array<std::uint8_t, 54>;
// A quarter turn of a face object, clockwise or anticlockwise seen from outside.
const OwnMove& FaceQuarter(int face, bool clockwise);
// Whole-cube quarter turns: x (F comes to the top), x', y (R comes to the front), y'.
enum class WholeQuarter { kX, kXPrime, kY, kYPrime };
const OwnMove& WholeTurn(WholeQuarter which);

// Edge and corner positions in search order.
const std::array<std::array<StickerRef, 2>, 12>& EdgePositions();
const std::array<std::array<StickerRef, 3>, 8>& CornerPositions();

// First-layer algorithms by (p, q): p the face of the U-coloured sticker, q the
// face of the F-coloured one. nullptr where the pair cannot occur; "" when the
// piece is home.
const char* CrossAlgorithm(int p, int q);
const char* TopCornerAlgorithm(int p, int q);

}  // namespace layered
