#pragma once
// The command box of the solving form ("发送"): a typed move sequence is
// checked character by character, then cut into move-log cells. A group in
// parentheses followed at once by a digit 2–9, "(R U R' U')3", stands for the
// group written out that many times; groups may nest.
#include <optional>
#include <string>
#include <string_view>

#include "solvers/orchestration/LogCells.h"

namespace orchestration {

// True when every character is one the notation uses: L R F B U D l r f b u d
// E M S x y z X Y Z, space, T W N V, 2 3 4 5 6, ( ) . C — where a "'" or "2"
// right after any of them but a space belongs to it. False means the message
// kMsgBadCommand and an unchanged log.
bool CheckSendText(std::string_view text);

// The tokens between the separators space, line feed, carriage return, form
// feed, tab, '.', '(' and ')'; empty pieces are dropped.
Cells TokeniseSendText(std::string_view text);

// The text with every repeated group written out: "(R U)3" becomes
// "(R U)(R U)(R U)". A ")n" that closes no group is left as it stands.
// Nothing when the result would exceed `limit` bytes.
std::optional<std::string> ExpandRepeats(std::string_view text, std::size_t limit);

struct SendReading {
  enum class Status { kLoaded, kRefused, kTooLong };
  Status status = Status::kLoaded;
  Cells cells;           // kLoaded: what the log gets
  std::string badToken;  // kRefused: the first token that is no move of either notation
};

// The cells a typed or pasted sequence loads for a cube of the order: the
// program's own tokens as they are, and standard notation (Rw, 3Rw, 2R, ...)
// where a token is not one of the program's own, as the program's tokens that
// turn alike. Refused when the text passes neither CheckSendText nor reads
// wholly as tokens of either notation, or when a ")n" closes no group; too
// long when the moves would not fit the move log.
SendReading ReadSendLine(std::string_view text, int order);

// The cells of ReadSendLine, nothing unless it loads.
std::optional<Cells> ReadSendText(std::string_view text, int order);

}  // namespace orchestration
