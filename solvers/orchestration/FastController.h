#pragma once
// What the solving form needs of the fast engine behind "仙人解法" when the
// engine "快速" is chosen: the same contract and texts as the classic search's
// controller. Start loads or builds the tables and runs the search on a
// worker thread (the form's thread never waits); the form polls Snapshot and
// calls Stop. Its destructor stops the search, abandons a table build and
// joins the thread.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "appinfo/Translatable.h"
#include "solvers/twophase/TwoPhaseController.h"

namespace orchestration {

// The box's text when the tables cannot be built (too little memory or disk).
inline constexpr const char* kTablesRefusedText =
    ROVAN_TR_NOOP("错误 : 内存或磁盘空间不足,快速引擎的表需要约 320 MB 内存和 270 MB 磁盘空间");

class FastController {
 public:
  using State = twophase::TwoPhaseController::State;

  explicit FastController(std::vector<std::string> tableFolders);
  ~FastController();
  FastController(const FastController&) = delete;
  FastController& operator=(const FastController&) = delete;

  void SetOnChange(std::function<void()> callback);  // set before the first Start

  // netString: the 54-character facelet text of a 3×3×3 cube. Stops a search
  // still running; the new one begins when the old one has ended.
  void Start(const std::string& netString);
  void Stop();  // returns at once
  State Snapshot() const;
  bool TablesReady() const;

 private:
  struct Run;
  void Work(const std::shared_ptr<Run>& run);

  std::vector<std::string> tableFolders_;
  std::function<void()> onChange_;
  std::atomic<std::uint64_t> revisions_{0};
  std::atomic<bool> closing_{false};
  mutable std::mutex mutex_;  // guards current_ and worker_
  std::shared_ptr<Run> current_;
  std::thread worker_;
};

// The output box's text of a solution: names joined by spaces, a line broken
// ("\r\n") before a name once the current line holds 70 characters or more.
std::string BoxText(const std::vector<int>& moves);

}  // namespace orchestration
