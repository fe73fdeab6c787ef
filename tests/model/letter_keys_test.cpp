/*
 * Checks that a face letter typed in either case maps to that outer face's quarter turn, and that
 * shift gives its inverse. Other keys, such as the rotation x, the slice M, digits and space, map
 * to nothing.
 */
#include <gtest/gtest.h>

#include "model/LetterKeys.h"

namespace {

TEST(LetterKeys, FaceLettersTurnTheOuterFaceWhateverTheCase) {
  struct Row {
    char typed;
    bool shift;
    const char* token;  // nullptr: the key keeps its usual meaning
  };
  const Row rows[] = {
      {'r', false, "R"},  {'R', false, "R"},  {'r', true, "R'"}, {'R', true, "R'"}, {'u', false, "U"},
      {'F', true, "F'"},  {'l', false, "L"},  {'d', true, "D'"}, {'B', false, "B"}, {'x', false, nullptr},
      {'M', true, nullptr}, {'2', false, nullptr}, {' ', false, nullptr},
  };
  for (const Row& row : rows) {
    const auto token = model::OuterFaceKeyToken(row.typed, row.shift);
    if (row.token) {
      EXPECT_EQ(token, std::string(row.token)) << row.typed << " shift " << row.shift;
    } else {
      EXPECT_FALSE(token) << row.typed;
    }
  }
}

}  // namespace
