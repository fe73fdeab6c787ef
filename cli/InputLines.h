#pragma once
// Lines of a file descriptor (standard input for batches), each at most a
// fixed size: a longer line is reported and skipped without being kept, so an
// endless line never fills memory. A line ends at LF, CR LF or a lone CR; a
// UTF-8 byte-order mark in front of the first line is dropped.
#include <cstddef>
#include <string>

namespace cli {

class InputLines {
 public:
  enum class Result { kLine, kTooLong, kEnd, kError };

  InputLines(int fd, std::size_t maxLineBytes) : fd_(fd), max_(maxLineBytes) {}

  // The next line (without its end) into `line`; kTooLong when it held more
  // than the limit (line is then empty); kError when the descriptor could not
  // be read (closed, or a read error).
  Result Next(std::string& line);

 private:
  bool Fill();  // false at the end of the input or on an error (error_ set)

  int fd_;
  std::size_t max_;
  char buffer_[65536];
  std::size_t at_ = 0, size_ = 0;
  bool first_ = true;
  bool afterCr_ = false;  // a LF right after a CR belongs to that line end
  bool ended_ = false;
  bool error_ = false;
};

}  // namespace cli
