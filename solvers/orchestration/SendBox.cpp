#include "solvers/orchestration/SendBox.h"

#include <vector>

#include "model/MoveNotation.h"
#include "model/StandardNotation.h"

namespace orchestration {

namespace {

constexpr std::string_view kAllowed = "LRFBUDlrfbudEMSxyzXYZ TWNV23456().C";
constexpr std::string_view kSeparators = " \n\r\f\t.()";
// Room for every move the log holds, however they are spaced; a longer text is
// refused before it is stored, so "((((R)9)9)9)9…" cannot fill the memory.
constexpr std::size_t kExpandedLimit = 64 * 1024;

bool IsRepeatCount(char c) { return c >= '2' && c <= '9'; }

bool ReadsAsMove(int order, const std::string& token) {
  return model::IsInVocabulary(order, token) || model::ReadStandardToken(order, token).has_value();
}

// The first ")n" that closes no group, as typed; empty when there is none.
std::string StrayRepeat(std::string_view text) {
  int open = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++open;
    if (text[i] != ')') continue;
    if (open > 0) {
      --open;
    } else if (i + 1 < text.size() && IsRepeatCount(text[i + 1])) {
      return std::string(text.substr(i, 2));
    }
  }
  return {};
}

}  // namespace

bool CheckSendText(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (kAllowed.find(c) == std::string_view::npos) return false;
    if (c != ' ' && i + 1 < text.size() && (text[i + 1] == '\'' || text[i + 1] == '2')) ++i;
  }
  return true;
}

Cells TokeniseSendText(std::string_view text) {
  Cells out;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find_first_of(kSeparators, start), text.size());
    if (end > start) out.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::optional<std::string> ExpandRepeats(std::string_view text, std::size_t limit) {
  // One buffer per open group; a closed group goes into the one around it,
  // as often as its count says, still in parentheses (they separate tokens).
  std::vector<std::string> open{std::string()};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(') {
      open.emplace_back();
      continue;
    }
    if (c != ')' || open.size() == 1) {
      open.back() += c;
      if (open.back().size() > limit) return std::nullopt;
      continue;
    }
    const std::string group = "(" + open.back() + ")";
    open.pop_back();
    int count = 1;
    if (i + 1 < text.size() && IsRepeatCount(text[i + 1])) count = text[++i] - '0';
    if (open.back().size() + group.size() * static_cast<std::size_t>(count) > limit) return std::nullopt;
    for (int k = 0; k < count; ++k) open.back() += group;
  }
  // A group never closed is a separator and what follows it, as before.
  std::string out;
  for (std::size_t k = 0; k < open.size(); ++k) out += (k == 0 ? "" : "(") + open[k];
  if (out.size() > limit) return std::nullopt;
  return out;
}

SendReading ReadSendLine(std::string_view text, int order) {
  SendReading reading;
  if (std::string stray = StrayRepeat(text); !stray.empty()) {
    reading.status = SendReading::Status::kRefused;
    reading.badToken = std::move(stray);
    return reading;
  }
  const std::optional<std::string> expanded = ExpandRepeats(text, kExpandedLimit);
  if (!expanded) {
    reading.status = SendReading::Status::kTooLong;
    return reading;
  }
  for (const std::string& token : TokeniseSendText(*expanded)) {
    const auto standard = model::IsInVocabulary(order, token) ? std::nullopt : model::ReadStandardToken(order, token);
    if (!standard) {
      if (reading.badToken.empty() && !ReadsAsMove(order, token)) reading.badToken = token;
      reading.cells.push_back(token);
      continue;
    }
    for (std::string& own : model::ProgramTokensOf(order, *standard)) reading.cells.push_back(std::move(own));
  }
  // A token neither notation reads is still loaded (the log passes over it)
  // when every character is one of the notation's, as the box always did.
  if (!reading.badToken.empty() && !CheckSendText(*expanded)) {
    reading.status = SendReading::Status::kRefused;
    reading.cells.clear();
    return reading;
  }
  reading.badToken.clear();
  if (reading.cells.size() > static_cast<std::size_t>(movelog::kMaxMoves)) {
    reading.status = SendReading::Status::kTooLong;
    reading.cells.clear();
  }
  return reading;
}

std::optional<Cells> ReadSendText(std::string_view text, int order) {
  SendReading reading = ReadSendLine(text, order);
  if (reading.status != SendReading::Status::kLoaded) return std::nullopt;
  return std::move(reading.cells);
}

}  // namespace orchestration
