/*
 * Test helpers for facelet nets: ApplyMoves and Turned turn a net through the shared sticker
 * oracle, RandomFaceTurns builds scramble text, and IsSolvedNet checks a net. Turned aborts on
 * moves the oracle refuses, so a test never goes on with an unturned net.
 */
#include "FaceletModel.h"

#include <cstdlib>

#include "tests/fixtures/StickerOracle.h"

namespace twophase_test {

bool ApplyMoves(std::string& net, const std::string& moves) {
  const auto after = oracle::AfterFaceTurns(3, net, moves);
  if (!after) return false;
  net = *after;
  return true;
}

std::string Turned(const std::string& net, const std::string& moves) {
  std::string out = net;
  if (!ApplyMoves(out, moves)) std::abort();
  return out;
}

std::string RandomFaceTurns(std::mt19937& rng, int n) {
  static const char* kFaces = "RLUDFB";
  static const char* kSuffix[] = {"", "2", "'"};
  std::string text;
  int last = -1;
  for (int i = 0; i < n; ++i) {
    int face;
    // Draws again until the face differs from the previous one, so no face is turned twice in a
    // row.
    do face = static_cast<int>(rng() % 6); while (face == last);
    last = face;
    if (i) text += ' ';
    text += kFaces[face];
    text += kSuffix[rng() % 3];
  }
  return text;
}

bool IsSolvedNet(const std::string& net) {
  // A net of any other length counts as unsolved, so a truncated CLI output line fails the check.
  if (net.size() != 54) return false;
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i)
      if (net[9 * f + i] != net[9 * f + 4]) return false;
  return true;
}

}  // namespace twophase_test
