#include <gtest/gtest.h>

#include "solvers/orchestration/SendBox.h"

namespace {

using orchestration::Cells;

TEST(SendBox, CharacterCheck) {
  struct Row {
    const char* text;
    bool accepted;
  };
  const Row rows[] = {
      {"", true},
      {"R U R' U'", true},
      {"R2 L' x y' z2", true},
      {"R2'", false},          // only one "'" or "2" goes with a letter
      {"NR T3F V4B' W2U CF", true},
      {"(R U).(R' U')", true},
      {"M E S l r f b u d X Y Z", true},
      {"R K U", false},        // K is no command letter
      {"' R", false},          // a prime needs a move before it
      {"R ''", false},         // one prime belongs to the move, the second does not
      {"R\tU", false},         // tab splits tokens but is not typed in the box
      {"R7", false},
      {"R U ;", false},
      {"右", false},
  };
  for (const auto& row : rows) EXPECT_EQ(orchestration::CheckSendText(row.text), row.accepted) << row.text;
}

TEST(SendBox, Tokenising) {
  struct Row {
    const char* text;
    Cells tokens;
  };
  const Row rows[] = {
      {"", {}},
      {"R U R' U'", {"R", "U", "R'", "U'"}},
      {"  R  U2 ", {"R", "U2"}},
      {"(R U).(R' U')", {"R", "U", "R'", "U'"}},
      {"R\nU\r\nF\tB\fD", {"R", "U", "F", "B", "D"}},
  };
  for (const auto& row : rows) EXPECT_EQ(orchestration::TokeniseSendText(row.text), row.tokens) << row.text;
}

// A pasted sequence in standard notation loads as the program's tokens where
// they differ; the program's own tokens keep their meaning.
TEST(SendBox, ReadsStandardNotationToo) {
  struct Row {
    int order;
    const char* text;
    std::optional<Cells> cells;
  };
  const Row rows[] = {
      {3, "R U' (F2.x) L", Cells{"R", "U'", "F2", "x", "L"}},
      {3, "Rw U 3Rw'", Cells{"TR", "U", "x'"}},
      {4, "Rw 2R 3Fw2 r", Cells{"TR", "NR", "T3F2", "r"}},  // r stays the second layer
      {7, "2-3Rw", std::nullopt},
      {3, "R U K", std::nullopt},
      {3, "R 7R", std::nullopt},  // no seventh layer; '7' is no character of the notation
      {3, "R 4R", Cells{"R", "4R"}},  // characters of the notation: loaded as typed
  };
  for (const auto& row : rows) EXPECT_EQ(orchestration::ReadSendText(row.text, row.order), row.cells) << row.text;
}

}  // namespace

namespace {

using Status = orchestration::SendReading::Status;

// Repetitions are written out before the tokens are read; a refused line names
// the first token that neither notation reads.
TEST(SendBox, RepetitionsAndTheFirstUnreadableToken) {
  struct Row {
    int order;
    const char* text;
    Status status;
    Cells cells;          // when loaded
    const char* bad = "";  // when refused
  };
  const Row rows[] = {
      {3, "(R U R' U')3", Status::kLoaded, {"R", "U", "R'", "U'", "R", "U", "R'", "U'", "R", "U", "R'", "U'"}},
      {3, "F (R U)2 F'", Status::kLoaded, {"F", "R", "U", "R", "U", "F'"}},
      {3, "((R U)2 D)2", Status::kLoaded, {"R", "U", "R", "U", "D", "R", "U", "R", "U", "D"}},
      {3, "(R)9", Status::kLoaded, Cells(9, "R")},
      {3, "(R U) 3", Status::kLoaded, {"R", "U", "3"}},  // the count belongs right after ")"; a lone 3 is passed over
      {3, "(R U", Status::kLoaded, {"R", "U"}},            // an open group is only a separator
      {4, "(Rw 2R)2", Status::kLoaded, {"TR", "NR", "TR", "NR"}},
      {3, "(R U)1", Status::kRefused, {}, "1"},            // counts are 2 to 9
      {3, "(R U)10", Status::kRefused, {}, "10"},
      {3, "R U)3", Status::kRefused, {}, ")3"},            // a count that closes no group
      {3, "R U K F", Status::kRefused, {}, "K"},
      {3, "R UK F", Status::kRefused, {}, "UK"},
      {3, "R RRR U Q", Status::kRefused, {}, "RRR"},       // the first the box cannot read, not the first bad letter
      {3, "R U 右", Status::kRefused, {}, "右"},
      {3, "((((((R)9)9)9)9)9)9", Status::kTooLong, {}},         // 531 441 moves: never written out
      {3, "((R U)9)9", Status::kLoaded, {}},                // 162 moves fit (cells checked below)
      {3, "(((R U)9)9)9", Status::kTooLong, {}},                // 1 458 do not fit the log
  };
  for (const auto& row : rows) {
    const auto reading = orchestration::ReadSendLine(row.text, row.order);
    EXPECT_EQ(reading.status, row.status) << row.text;
    EXPECT_EQ(reading.badToken, row.bad) << row.text;
    if (row.status == Status::kLoaded && !row.cells.empty()) {
      EXPECT_EQ(reading.cells, row.cells) << row.text;
    }
  }
  EXPECT_EQ(orchestration::ReadSendLine("((R U)9)9", 3).cells.size(), 162u);
}

TEST(SendBox, ExpandingStaysWithinItsLimit) {
  EXPECT_EQ(orchestration::ExpandRepeats("(R U)3 F", 100), "(R U)(R U)(R U) F");
  EXPECT_EQ(orchestration::ExpandRepeats("(R U)3", 14), std::nullopt);
  EXPECT_EQ(orchestration::ExpandRepeats("R)2 (U", 100), "R)2 (U");
}

}  // namespace
