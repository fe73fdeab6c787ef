#pragma once
// Runs the window's solves on a worker thread, one at a time, and keeps what
// the window shows in a snapshot with a revision number that the window polls.
// Stop ends the current job at once as far as the window is concerned: the
// snapshot says it is no longer running and its result, should the solver
// finish later, is dropped. The solver itself ends at its next step; a new job
// waits on the worker for the one before. The destructor stops and joins.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "solvers/orchestration/SolveJob.h"

namespace orchestration {

class SolveController {
 public:
  struct State {
    std::uint64_t revision = 0;  // grows with every change
    std::uint64_t job = 0;       // the job this state describes (0: none yet)
    bool running = false;
    const char* step = nullptr;  // the step the job reported last (translatable)
    OptimalProgress search;      // the optimal solve's table build and bounds
    std::optional<SolveResult> result;  // once the job has finished (never for a stopped one)
  };

  SolveController() = default;
  ~SolveController();
  SolveController(const SolveController&) = delete;
  SolveController& operator=(const SolveController&) = delete;

  // Starts a job (a running one is stopped first); returns its number.
  std::uint64_t Start(SolveInput input);
  void Stop();
  State Snapshot() const;
  // A worker still runs, perhaps a stopped job's solver finishing its step.
  bool WorkerBusy() const;

 private:
  void Report(std::uint64_t job, const char* step);
  void ReportSearch(std::uint64_t job, const OptimalProgress& search);
  void Finish(std::uint64_t job, SolveResult result);

  mutable std::mutex mutex_;
  State state_;
  int workers_ = 0;
  std::jthread worker_;  // the latest job's thread; it joins the one before
};

}  // namespace orchestration
