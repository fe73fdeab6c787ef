/*
 * Holds the move log's cell array and cursor, the re-lettering tables for whole-cube rotations,
 * and the demonstration buttons' state. The stepping methods change only cursor_, forwardMode_ and
 * pageOffset_, and return PostedStep values or command texts for the owner to apply. The cube and
 * log therefore stay in step only if every returned step is played, in order. Re-lettering works
 * on cell text alone, using the nine rules indexed by the WholeRotation value.
 */
#include "model/MoveLog.h"

#include "appinfo/Translatable.h"

#include "model/LogRelabel.h"

#include <algorithm>
#include <utility>

namespace movelog {

namespace {

// How one whole-cube rotation re-letters the log: whole-cell replacements for
// rotations and slices first, then the first face letter found (tested in the
// listed order) is replaced throughout the cell.
struct RelabelRule {
  const char* token;
  // Matched by exact string equality, so "y2" under x matches no pair and falls through to the
  // letter step, where it holds no face letter and stays as it is.
  std::vector<std::pair<const char*, const char*>> cells;
  // Only the first pair whose letter occurs in the cell is used. Under x, "2F'" becomes "2U'", and
  // "Rw" stays "Rw".
  std::vector<std::pair<char, char>> letters;
};

// Built once on first use. The array order must follow the WholeRotation enumerators, because
// callers index it by the enum value cast to int.
const std::array<RelabelRule, kWholeRotationCount>& RelabelRules() {
  static const std::array<RelabelRule, kWholeRotationCount> rules = {{
      {"x",
       {{"y", "z'"}, {"y'", "z"}, {"z", "y"}, {"z'", "y'"}, {"S", "E'"}, {"S'", "E"},
        {"S2", "E2"}, {"E'", "S'"}, {"E", "S"}, {"E2", "S2"}},
       {{'F', 'U'}, {'U', 'B'}, {'B', 'D'}, {'D', 'F'},
        {'f', 'u'}, {'u', 'b'}, {'b', 'd'}, {'d', 'f'}}},
      {"x2",
       {{"y", "y'"}, {"y'", "y"}, {"z", "z'"}, {"z'", "z"}, {"E", "E'"}, {"E'", "E"},
        {"S", "S'"}, {"S'", "S"}},
       {{'F', 'B'}, {'U', 'D'}, {'B', 'F'}, {'D', 'U'},
        {'f', 'b'}, {'u', 'd'}, {'b', 'f'}, {'d', 'u'}}},
      {"x'",
       {{"y", "z"}, {"y'", "z'"}, {"z", "y'"}, {"z'", "y"}, {"E'", "S"}, {"E", "S'"},
        {"E2", "S2"}, {"S", "E"}, {"S'", "E'"}, {"S2", "E2"}},
       {{'U', 'F'}, {'F', 'D'}, {'D', 'B'}, {'B', 'U'},
        {'u', 'f'}, {'f', 'd'}, {'d', 'b'}, {'b', 'u'}}},
      {"y",
       {{"x", "z"}, {"x'", "z'"}, {"z", "x'"}, {"z'", "x"}, {"M", "S'"}, {"M'", "S"},
        {"M2", "S2"}, {"S", "M"}, {"S'", "M'"}, {"S2", "M2"}},
       {{'F', 'L'}, {'L', 'B'}, {'B', 'R'}, {'R', 'F'},
        {'f', 'l'}, {'l', 'b'}, {'b', 'r'}, {'r', 'f'}}},
      {"y2",
       {{"x", "x'"}, {"x'", "x"}, {"z", "z'"}, {"z'", "z"}, {"S", "S'"}, {"S'", "S"},
        {"M", "M'"}, {"M'", "M"}},
       {{'F', 'B'}, {'L', 'R'}, {'B', 'F'}, {'R', 'L'},
        {'f', 'b'}, {'l', 'r'}, {'b', 'f'}, {'r', 'l'}}},
      {"y'",
       {{"x", "z'"}, {"x'", "z"}, {"z", "x"}, {"z'", "x'"}, {"S", "M'"}, {"S'", "M"},
        {"S2", "M2"}, {"M", "S"}, {"M2", "S2"}, {"M'", "S'"}},
       {{'F', 'R'}, {'L', 'F'}, {'B', 'L'}, {'R', 'B'},
        {'f', 'r'}, {'l', 'f'}, {'b', 'l'}, {'r', 'b'}}},
      {"z",
       {{"x", "y'"}, {"x'", "y"}, {"y", "x"}, {"y'", "x'"}, {"E", "M"}, {"E'", "M'"},
        {"E2", "M2"}, {"M", "E'"}, {"M2", "E2"}, {"M'", "E"}},
       {{'U', 'R'}, {'R', 'D'}, {'D', 'L'}, {'L', 'U'},
        {'u', 'r'}, {'r', 'd'}, {'d', 'l'}, {'l', 'u'}}},
      {"z2",
       {{"y", "y'"}, {"y'", "y"}, {"x", "x'"}, {"x'", "x"}, {"M", "M'"}, {"M'", "M"},
        {"E", "E'"}, {"E'", "E"}},
       {{'U', 'D'}, {'R', 'L'}, {'L', 'R'}, {'D', 'U'},
        {'u', 'd'}, {'r', 'l'}, {'l', 'r'}, {'d', 'u'}}},
      {"z'",
       {{"x", "y"}, {"x'", "y'"}, {"y", "x'"}, {"y'", "x"}, {"M", "E"}, {"M'", "E'"},
        {"M2", "E2"}, {"E", "M'"}, {"E'", "M"}, {"E2", "M2"}},
       {{'U', 'L'}, {'L', 'D'}, {'D', 'R'}, {'R', 'U'},
        {'u', 'l'}, {'l', 'd'}, {'d', 'r'}, {'r', 'u'}}},
  }};
  return rules;
}

// An out-of-range Cell() returns a reference to this, so it needs static storage rather than a
// temporary.
const std::string kEmpty;

}  // namespace

std::string InvertCommand(const std::string& text) {
  // One-letter texts such as "R", and the empty text, get "'" appended. Longer texts are judged by
  // their last character, so "Rw" becomes "Rw'" and "Rw'" becomes "Rw".
  if (text.size() < 2) return text + "'";
  if (text.back() == '2') return text;
  if (text.back() == '\'') return text.substr(0, text.size() - 1);
  return text + "'";
}

// There is no range check, so rotation must be one of the nine enumerators.
const char* RotationToken(WholeRotation rotation) {
  return RelabelRules()[static_cast<int>(rotation)].token;
}

// Linear search over the nine tokens with exact comparison, so "X" or " x" gives nothing.
std::optional<WholeRotation> RotationOfToken(std::string_view token) {
  for (int r = 0; r < kWholeRotationCount; ++r)
    if (token == RelabelRules()[r].token) return static_cast<WholeRotation>(r);
  return std::nullopt;
}

std::string RelabelCommand(WholeRotation rotation, const std::string& text) {
  const RelabelRule& rule = RelabelRules()[static_cast<int>(rotation)];
  // Whole-cell matches win over letter swaps, so under y the slice "M" becomes "S'" instead of
  // being scanned for face letters.
  for (const auto& [from, to] : rule.cells) {
    if (text == from) return to;
  }
  for (const auto& [from, to] : rule.letters) {
    if (text.find(from) != std::string::npos) {
      std::string out = text;
      std::replace(out.begin(), out.end(), from, to);
      return out;
    }
  }
  return text;
}

MoveLog::MoveLog() = default;

bool MoveLog::LoadSequence(const std::vector<std::string>& tokens) {
  // Checked before anything is cleared, so a refused sequence leaves the old log intact. With 1022
  // moves the end marker lands in cell 1023, the last cell.
  if (tokens.size() > static_cast<size_t>(kMaxMoves)) return false;
  // All cells are cleared, not only those about to be written, so no move from a longer earlier
  // log survives past the new end marker.
  for (auto& cell : cells_) cell.clear();
  const int count = static_cast<int>(tokens.size());
  cells_[0] = kStartMarker;
  for (int i = 0; i < count; ++i) cells_[i + 1] = tokens[i];
  cells_[count + 1] = kEndMarker;
  pageOffset_ = 0;
  cursor_ = 0;
  forwardMode_ = 1;
  return true;
}

void MoveLog::ClearLog() {
  // Only the first kCellsPerPage cells are emptied. IsEmpty looks at cell 0 alone, so the log
  // counts as empty even while later cells still hold text.
  for (int i = 0; i < kCellsPerPage; ++i) cells_[i].clear();
}

const std::string& MoveLog::Cell(int index) const {
  return (index >= 0 && index < kCellCount) ? cells_[index] : kEmpty;
}

std::vector<std::string> MoveLog::Moves() const {
  std::vector<std::string> moves;
  if (IsEmpty()) return moves;
  // Stops at the first empty cell or at the end marker, whichever comes first. The start marker in
  // cell 0 is never included.
  for (int i = 1; i < kCellCount && !cells_[i].empty() && cells_[i] != kEndMarker; ++i) {
    moves.push_back(cells_[i]);
  }
  return moves;
}

std::vector<std::string> MoveLog::MovesFromCursor() const {
  std::vector<std::string> moves = Moves();
  // With cursor 3 in mode 1, moves 1 to 3 are dropped; if move 3 was just undone (mode 0), only
  // moves 1 and 2 are. A cursor on the end marker gives n+1, which is clamped to n, so nothing
  // remains.
  const int played = cursor_ < 0 ? 0 : forwardMode_ ? cursor_ : cursor_ - 1;  // cells 1..played
  moves.erase(moves.begin(), moves.begin() + std::clamp(played, 0, static_cast<int>(moves.size())));
  return moves;
}

std::string MoveLog::PostedText(const PostedStep& step) const {
  const std::string& text = Cell(step.cell);
  return step.forwardMode ? text : InvertCommand(text);
}

std::vector<PostedStep> MoveLog::SetCursor(int index) {
  std::vector<PostedStep> posted;
  // No step is posted when the index is unchanged. The step carries the current mode, so callers
  // set forwardMode_ before calling.
  if (index != cursor_) posted.push_back({index, forwardMode_});
  cursor_ = index;
  ShowPageOf(index);
  return posted;
}

// The cursor never leaves the cells and nothing moves on an empty log (a cleared
// log keeps its cursor, so an arrow key must not walk past the last cell).
std::vector<PostedStep> MoveLog::StepForward() {
  if (IsEmpty() || cursor_ < 0 || IsCell(cursor_, kEndMarker)) return {};
  if (forwardMode_ == 0) {
    forwardMode_ = 1;
    // Mode 0 means the cursor's own move was undone, so stepping forward first replays it without
    // moving the cursor.
    return {{cursor_, 1}};
  }
  if (cursor_ + 1 >= kCellCount) return {};
  return SetCursor(cursor_ + 1);
}

std::vector<PostedStep> MoveLog::StepBack() {
  if (IsEmpty() || cursor_ < 0) return {};
  // In mode 1 the cursor's move is applied, so the first step back undoes it in place. Only a
  // further step moves the cursor, posting the undo of the cell before it.
  if (forwardMode_ == 1) {
    forwardMode_ = 0;
    return {{cursor_, 0}};
  }
  if (cursor_ > 0) return SetCursor(cursor_ - 1);
  return {};
}

std::vector<PostedStep> MoveLog::PressStepForward() {
  if (IsEmpty() || IsCell(cursor_, kEndMarker)) return {};
  return StepForward();
}

std::vector<PostedStep> MoveLog::PressStepBack() {
  // Cursor 0 is refused outright, whereas StepBack there in mode 1 would still post an undo of the
  // start marker.
  if (IsEmpty() || cursor_ <= 0 || IsCell(cursor_, kStartMarker)) return {};
  if (forwardMode_ == 1) {
    // Step onto the last move and undo it, rather than "undo" the end marker.
    if (IsCell(cursor_, kEndMarker)) forwardMode_ = 0;
    // With n moves and the cursor on cell n+1, the mode change makes StepBack move to cell n and
    // post {n, 0}, undoing the last move.
    return StepBack();
  }
  auto posted = StepBack();
  if (IsCell(cursor_, kStartMarker)) forwardMode_ = 1;
  return posted;
}

MoveLog::Jump MoveLog::JumpToEnd() {
  Jump jump;
  if (IsEmpty() || cursor_ < 0) return jump;
  jump.done = true;
  if (forwardMode_ == 0) {
    // The cursor's move was undone, so it is replayed before the later cells.
    jump.commands.push_back(Cell(cursor_));
    forwardMode_ = 1;
  }
  int i = cursor_;
  // Each following cell is queued up to and including the end marker's cell, so the last command
  // is "@@" and the cursor ends on it in mode 1.
  while (i + 1 < kCellCount && !IsCell(i, kEndMarker)) {
    jump.commands.push_back(Cell(i + 1));
    ++i;
  }
  ShowPageOf(i);
  cursor_ = i;
  return jump;
}

MoveLog::Jump MoveLog::JumpToStart() {
  Jump jump;
  if (IsEmpty() || cursor_ < 0) return jump;
  jump.done = true;
  if (forwardMode_ == 1) {
    // In mode 1 the cursor's own move is undone first.
    jump.commands.push_back(InvertCommand(Cell(cursor_)));
    forwardMode_ = 0;
  }
  for (int a = cursor_; a > 0 && !IsCell(a, kStartMarker); --a) {
    jump.commands.push_back(InvertCommand(Cell(a - 1)));
  }
  // The cursor ends on cell 0 in mode 1, the same state LoadSequence leaves.
  forwardMode_ = 1;
  pageOffset_ = 0;
  cursor_ = 0;
  return jump;
}

void MoveLog::Relabel(WholeRotation rotation, int order) {
  // Starts at cell 1, so the start marker is never touched. The scan runs until the first empty
  // cell, so the end marker is passed in as well and comes back unchanged.
  for (int i = 1; i < kCellCount && !cells_[i].empty(); ++i) {
    cells_[i] = RelabelCommand(rotation, cells_[i], order);
  }
}

DemoButtonLook DemoLook(Demo demo, bool running) {
  if (demo == Demo::Forward) {
    // Both demonstrations show "||" while running; the idle caption points the way the
    // demonstration plays.
    return running ? DemoButtonLook{"||", ROVAN_TR_NOOP("暂停正方向自动演示")}
                   : DemoButtonLook{">>", ROVAN_TR_NOOP("正方向自动演示")};
  }
  return running ? DemoButtonLook{"||", ROVAN_TR_NOOP("暂停反方向自动演示")}
                 : DemoButtonLook{"<<", ROVAN_TR_NOOP("反方向自动演示")};
}

void DemoState::Press(Demo demo) {
  // Stopping the other demonstration first keeps at most one running.
  Stop(demo == Demo::Forward ? Demo::Reverse : Demo::Forward);
  bool& flag = demo == Demo::Forward ? forward_ : reverse_;
  flag = !flag;
}

bool DemoState::Tick(Demo demo, const MoveLog& log) {
  if (!running(demo)) return false;
  const char* marker = demo == Demo::Forward ? kEndMarker : kStartMarker;
  // Stops once the cursor sits on its marker: the end marker going forward, the start marker going
  // back. A cursor of −1 reads as "" and never matches.
  if (log.Cell(log.cursor()) == marker) {
    Stop(demo);
    return false;
  }
  return true;
}

}  // namespace movelog
