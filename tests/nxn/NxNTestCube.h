#pragma once
// Test helpers: cubes built and checked with the independent sticker oracle
// (tests/fixtures), which knows nothing of the N×N solver's frame or move codes.
#include <random>
#include <string>

#include "input/Conversions.h"
#include "tests/fixtures/StickerOracle.h"

namespace nxntest {

inline std::string SolvedNet(int order) {
  std::string net;
  for (int f = 0; f < 6; ++f) net += std::string(order * order, static_cast<char>('0' + f));
  return net;
}

// A random state: many random single-layer quarter turns.
inline std::string RandomNet(int order, std::mt19937& rng, int turns = 300) {
  oracle::StickerCube cube(order);
  // One call with the three draws as its arguments, so that seeded cubes stay what they were.
  auto turn = [&cube](int axis, int layer, int dir) { cube.Turn({axis, {layer}, dir}); };
  for (int i = 0; i < turns; ++i)
    turn(static_cast<int>(rng() % 3), static_cast<int>(rng() % order), static_cast<int>(rng() % 2));
  return cube.Colours();
}

// Applies a solution text (tokens separated by spaces) to the net.
inline std::string Apply(int order, const std::string& net, const std::string& text) {
  oracle::StickerCube cube(order, net);
  const int unknown = cube.ApplySequence(text);
  return unknown == 0 ? cube.Colours() : std::string("unknown tokens in: ") + text;
}

inline bool IsSolvedNet(const std::string& net) { return input::IsUniform(net); }

// Index of face f (U F R B L D = 0..5), row r, column c in a net.
inline int At(int order, int face, int row, int col) { return face * order * order + row * order + col; }

}  // namespace nxntest
