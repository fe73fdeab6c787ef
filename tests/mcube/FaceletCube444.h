#pragma once
// A 4×4×4 cube for the mcube tests: the shared sticker oracle (tests/fixtures),
// which knows nothing of the solver's grid, turned by the solver's tokens.
#include <random>
#include <string>

#include "tests/fixtures/StickerOracle.h"

namespace test444 {

class FaceletCube444 {
 public:
  explicit FaceletCube444(std::string facelets = Solved()) : cube_(4, facelets) {}

  static std::string Solved() {
    std::string s;
    for (int face = 0; face < 6; ++face) s += std::string(16, static_cast<char>('0' + face));
    return s;
  }

  std::string Facelets() const { return cube_.Colours(); }

  // Layer 0..3 from the negative end of the axis (x: L, y: D, z: B); quarter turns
  // counted +90° about the positive axis, right-handed.
  void Turn(int axis, int layer, int quarters) {
    for (int q = 0; q < ((quarters % 4) + 4) % 4; ++q) cube_.Turn({axis, {layer}, 1});
  }

  // Applies the solver's tokens ("RU.dL."); false on an unknown token.
  bool ApplyTokens(const std::string& text) {
    for (size_t i = 0; i + 3 <= text.size(); i += 3) {
      if (!ApplyToken(text[i], text[i + 1])) return false;
    }
    return text.size() % 3 == 0;
  }

  bool IsSolved() const {
    const std::string colours = Facelets();
    for (int face = 0; face < 6; ++face)
      for (int i = 1; i < 16; ++i)
        if (colours[face * 16 + i] != colours[face * 16]) return false;
    return true;
  }

  void Scramble(std::mt19937& rng, int turns) {
    std::uniform_int_distribution<int> axis(0, 2), layer(0, 3), amount(1, 3);
    for (int i = 0; i < turns; ++i) Turn(axis(rng), layer(rng), amount(rng));
  }

 private:
  // Token letters as the solver documents them: layers L l r R, D d u U numbered
  // from L and D; F f b B from the front; directions U front→top, L front→left,
  // A anticlockwise seen from the front, and their opposites D, R, C.
  bool ApplyToken(char layerLetter, char direction) {
    int axis, quarters;
    switch (direction) {
      case 'U': axis = 0; quarters = 3; break;
      case 'D': axis = 0; quarters = 1; break;
      case 'L': axis = 1; quarters = 3; break;
      case 'R': axis = 1; quarters = 1; break;
      case 'A': axis = 2; quarters = 1; break;
      case 'C': axis = 2; quarters = 3; break;
      default: return false;
    }
    const std::string layers[3] = {"LlrR", "DduU", "BbfF"};
    if (layerLetter == 'C') {
      for (int l = 0; l < 4; ++l) Turn(axis, l, quarters);
      return true;
    }
    const auto at = layers[axis].find(layerLetter);
    if (at == std::string::npos) return false;
    Turn(axis, static_cast<int>(at), quarters);
    return true;
  }

  oracle::StickerCube cube_;
};

}  // namespace test444
