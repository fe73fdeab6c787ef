/*
 * Splits a descriptor's bytes into lines through a fixed buffer. The contents of a line over the
 * limit are dropped, but the line is still consumed up to its end, so the next call starts on the
 * following line.
 */
#include "cli/InputLines.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cli {

namespace {
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
}

bool InputLines::Fill() {
  if (ended_) return false;
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_, sizeof buffer_);
    if (got > 0) {
      at_ = 0;
      size_ = static_cast<std::size_t>(got);
      return true;
    }
    // A read interrupted by a signal is retried. Zero bytes or any other failure ends the input
    // for good, and error_ tells the two apart.
    if (got < 0 && errno == EINTR) continue;
    ended_ = true;
    error_ = got < 0;
    return false;
  }
}

InputLines::Result InputLines::Next(std::string& line) {
  line.clear();
  bool tooLong = false;
  bool any = false;  // bytes or a line end seen for this line
  for (;;) {
    // At the end of the input a final line without a line end is still returned. kEnd comes only
    // when nothing at all was seen for this line.
    if (at_ == size_ && !Fill()) {
      if (error_) return Result::kError;
      if (!any) return Result::kEnd;
      break;
    }
    // The CR of a CR LF pair has already ended the previous line. Its LF may arrive at the start
    // of a later buffer, so it is skipped here.
    if (afterCr_) {
      afterCr_ = false;
      if (buffer_[at_] == '\n') {
        ++at_;
        continue;
      }
    }
    const char* start = buffer_ + at_;
    const std::size_t left = size_ - at_;
    std::size_t n = 0;
    while (n < left && start[n] != '\n' && start[n] != '\r') ++n;
    if (n > 0) any = true;
    if (!tooLong) {
      // The extra allowance of sizeof kByteOrderMark leaves room for a byte-order mark on the
      // first line. The exact limit is applied below, after the mark has been removed.
      if (line.size() + n > max_ + sizeof kByteOrderMark) {
        tooLong = true;
        line.clear();
      } else {
        line.append(start, n);
      }
    }
    at_ += n;
    if (n < left) {
      afterCr_ = start[n] == '\r';
      ++at_;
      any = true;
      break;
    }
  }
  if (first_) {
    first_ = false;
    if (!tooLong && line.compare(0, 3, kByteOrderMark) == 0) line.erase(0, 3);
  }
  // Example: with max_ at 10, a 12-byte line passes the buffered check above but is refused here.
  if (tooLong || line.size() > max_) {
    line.clear();
    return Result::kTooLong;
  }
  return Result::kLine;
}

}  // namespace cli
