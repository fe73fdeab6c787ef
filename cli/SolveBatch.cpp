/*
 * Runs one solve route per line of standard input by replacing the last argument and calling the
 * route again in this process. stderr is redirected while each line runs, so the route's messages
 * can be prefixed with the line number. The first of those messages is also reused for the
 * "refused:" block on stdout. Output blocks are separated by a single blank line.
 */
#include "cli/SolveBatch.h"

#include <unistd.h>

#include <iostream>
#include <sstream>
#include <string>

#include "cli/CliArgs.h"
#include "cli/InputLines.h"

namespace cli {

namespace {

// Far above any facelet text (294 characters at order 7) with spaces around it.
constexpr std::size_t kMaxLineBytes = 65536;

// Example: "  UUU\t" gives "UUU". A line of only white space becomes empty, and the caller skips
// it.
std::string Trimmed(const std::string& line) {
  const char* space = " \t\r\n\f\v";
  const size_t first = line.find_first_not_of(space);
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(space) - first + 1);
}

// The route's messages for one line, caught so that they can be labelled with it.
class CapturedErrors {
 public:
  // Members are initialised in declaration order, so text_ already exists when its buffer is
  // handed to std::cerr. The destructor puts the saved buffer back.
  CapturedErrors() : saved_(std::cerr.rdbuf(text_.rdbuf())) {}
  ~CapturedErrors() { std::cerr.rdbuf(saved_); }
  std::string Text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  std::streambuf* saved_;
};

// The message for the line's own block, without the program's name in front.
std::string FirstLine(const std::string& text) {
  static const std::string kProgram = "rovan-cli: ";
  std::string line = text.substr(0, text.find('\n'));
  if (line.rfind(kProgram, 0) == 0) line.erase(0, kProgram.size());
  // A route that failed without printing anything still gets a reason.
  return line.empty() ? "not solved" : line;
}

}  // namespace

int RunSolveBatch(const SolveRoute& route, const Args& optionsThenDash) {
  Args args = optionsThenDash;
  int status = kExitOk;
  bool first = true;
  std::string line;
  InputLines input(STDIN_FILENO, kMaxLineBytes);
  // number counts every line read, including skipped blank ones, so the labels match the input's
  // own line numbers.
  for (int number = 1;; ++number) {
    const InputLines::Result read = input.Next(line);
    if (read == InputLines::Result::kEnd) break;
    if (read == InputLines::Result::kError) {
      PrintError("standard input cannot be read");
      return kExitBadInput;
    }
    const std::string facelets = Trimmed(line);
    // A too-long line arrives here with an empty text but is not skipped, so it still gets its own
    // refused block.
    if (read == InputLines::Result::kLine && facelets.empty()) continue;
    if (!first) std::cout << "\n";
    first = false;
    int lineStatus = kExitOk;
    std::string errors;
    if (read == InputLines::Result::kTooLong) {
      lineStatus = kExitBadInput;
      errors = "line longer than " + std::to_string(kMaxLineBytes) + " bytes; skipped\n";
    } else {
      // The final "-" is replaced by this line's text, so the options before it reach the route
      // unchanged for every line.
      args.back() = facelets;
      // captured restores stderr when this block ends, before its messages are rewritten below
      // with the line prefix.
      const CapturedErrors captured;
      lineStatus = route.run(args);
      errors = captured.Text();
    }
    std::istringstream messages(errors);
    for (std::string message; std::getline(messages, message);)
      std::cerr << "line " << number << ": " << message << "\n";
    if (lineStatus != kExitOk) {
      std::cout << "refused: " << FirstLine(errors) << "\n";
      // Only the status of the first refused line is kept.
      if (status == kExitOk) status = lineStatus;
    }
    std::cout.flush();
    // stdout is checked after every block, so a closed output stops the batch at that line.
    if (!std::cout) {
      PrintError("standard output cannot be written; stopped at line " + std::to_string(number));
      return kExitFailure;
    }
  }
  // If first is still set, no non-blank line was found at all.
  if (first) {
    PrintError("no facelet text on standard input");
    return kExitBadInput;
  }
  return status;
}

}  // namespace cli
