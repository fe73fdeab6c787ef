#include "solvers/twophase/BudgetedSolve.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "solvers/twophase/SolverControl.h"
#include "solvers/twophase/TwoPhaseSolver.h"

namespace twophase {

namespace {

constexpr std::chrono::milliseconds kRestopInterval{1};

// From the end of the budget until it is destroyed, keeps the stop flag set.
class BudgetTimer {
 public:
  explicit BudgetTimer(std::chrono::duration<double> budget)
      : thread_([this, budget] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (cv_.wait_for(lock, budget, [this] { return done_; })) return;
          do {
            RequestStop();
          } while (!cv_.wait_for(lock, kRestopInterval, [this] { return done_; }));
        }) {}
  ~BudgetTimer() {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      done_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
  BudgetTimer(const BudgetTimer&) = delete;
  BudgetTimer& operator=(const BudgetTimer&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool done_ = false;
  std::thread thread_;  // last: starts once the members it uses exist
};

}  // namespace

bool SolveWithin(const std::string& labelledFaces, OutputWindow* window, const std::vector<std::string>& tableFiles,
                 std::chrono::duration<double> budget) {
  Control().stop.store(false);  // before the budget starts: a stop from here on holds
  BudgetTimer timer(budget);
  return SolveKeepingStop(labelledFaces, window, tableFiles);
}

}  // namespace twophase
