#pragma once
// The Petrus tests' view of the shared sticker oracle (tests/fixtures): turns
// named by the axis they turn about, mirrors, standard notation, and scrambles.
// It shares no table with the solver.
//
// Axes: x from L to R, y from D to U, z from B to F.
#include <random>
#include <string>

#include "tests/fixtures/StickerOracle.h"

namespace oracle {

struct Vec {
  int x, y, z;
  bool operator==(const Vec&) const = default;
};

// Turns clockwise about `axis` (as seen from its end) the layers whose cubies
// lie at `layerMin` or beyond along it, in cubie steps −1..1 (−1 turns the whole cube).
inline std::string Turn(const std::string& facelets, Vec axis, int layerMin) {
  const int a = axis.x != 0 ? 0 : axis.y != 0 ? 1 : 2;
  const int sign = axis.x + axis.y + axis.z;
  Quarter quarter{a, {}, sign > 0 ? 0 : 1};
  for (int layer = 0; layer < 3; ++layer)
    if ((layer - 1) * sign >= layerMin) quarter.layers.push_back(layer);
  StickerCube cube(3, facelets);
  cube.Turn(quarter);
  return cube.Colours();
}

// Reflection that negates one coordinate (0 x, 1 y, 2 z).
inline std::string Reflect(const std::string& facelets, int coordinate) {
  StickerCube cube(3, facelets);
  cube.Mirror(coordinate);
  return cube.Colours();
}

inline Vec FaceAxis(char face) {
  switch (face) {
    case 'U': return {0, 1, 0};
    case 'D': return {0, -1, 0};
    case 'F': return {0, 0, 1};
    case 'B': return {0, 0, -1};
    case 'R': return {1, 0, 0};
    case 'L': return {-1, 0, 0};
    default: return {0, 0, 0};
  }
}

// Applies standard-notation tokens ("R", "U2", "F'", "x", "y2", "z'"), separated
// by spaces. Returns "" for a token it does not know.
inline std::string Apply(const std::string& facelets, const std::string& tokens) {
  return AfterFaceTurns(3, facelets, tokens).value_or("");
}

inline bool IsSolved(const std::string& facelets) {
  if (facelets.size() != 54) return false;
  for (int f = 0; f < 6; ++f)
    for (int i = 1; i < 9; ++i)
      if (facelets[9 * f + i] != facelets[9 * f]) return false;
  return true;
}

inline constexpr const char* kSolved = "000000000111111111222222222333333333444444444555555555";

// A cube scrambled by `count` random face turns.
inline std::string Scrambled(std::mt19937& random, int count, std::string* scramble = nullptr) {
  static constexpr const char* kTokens[] = {"U", "U2", "U'", "D", "D2", "D'", "F", "F2", "F'",
                                            "B", "B2", "B'", "L", "L2", "L'", "R", "R2", "R'"};
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i) text += ' ';
    text += kTokens[random() % 18];
  }
  if (scramble) *scramble = text;
  return Apply(kSolved, text);
}

}  // namespace oracle
