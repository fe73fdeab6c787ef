#pragma once
// The three-stage tests' view of the shared sticker oracle (tests/fixtures),
// which knows nothing of the solver's geometry: colour arrays turned by the
// solver's face numbers, to scramble cubes and to check solutions by applying them.
#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "tests/fixtures/StickerOracle.h"

namespace threestage_test {

using Colours = std::array<std::uint8_t, 54>;  // facelet order U F R B L D

inline Colours SolvedColours() {
  Colours c{};
  for (int i = 0; i < 54; ++i) c[i] = static_cast<std::uint8_t>(i / 9);
  return c;
}

inline std::string ToText(const Colours& c);

// Face letters in the solver's numbering: R U F L D B; amount 1..3 clockwise quarter turns.
inline void TurnFace(Colours& c, int face, int amount) {
  static const char* const kSuffix[] = {"", "", "2", "'"};
  const int quarters = (amount % 4 + 4) % 4;
  if (quarters == 0) return;
  oracle::StickerCube cube(3, ToText(c));
  cube.Apply(std::string(1, "RUFLDB"[face]) + kSuffix[quarters]);
  const std::string after = cube.Colours();
  for (int i = 0; i < 54; ++i) c[i] = static_cast<std::uint8_t>(after[i] - '0');
}

inline bool IsSolved(const Colours& c) {
  for (int i = 0; i < 54; ++i) {
    if (c[i] != c[(i / 9) * 9 + 4]) return false;
  }
  return true;
}

inline Colours Scrambled(std::mt19937& random, int turns) {
  Colours c = SolvedColours();
  std::uniform_int_distribution<int> face(0, 5), amount(1, 3);
  for (int i = 0; i < turns; ++i) TurnFace(c, face(random), amount(random));
  return c;
}

inline std::string ToText(const Colours& c) {
  std::string s;
  for (auto v : c) s.push_back(static_cast<char>('0' + v));
  return s;
}

}  // namespace threestage_test
