/*
 * Gives each started job its own thread, which joins the previous one before solving, so solves
 * never overlap. Everything the window sees is kept in state_ under one mutex, and revision is
 * bumped for each visible change. Reports carry their job number and are ignored once a newer job
 * starts or the job is stopped. workers_ counts threads that have not yet finished.
 */
#include "solvers/orchestration/SolveController.h"

namespace orchestration {

SolveController::~SolveController() {
  Stop();
  if (worker_.joinable()) worker_.join();  // joins the chain of earlier workers too
}

std::uint64_t SolveController::Start(SolveInput input) {
  std::uint64_t job = 0;
  {
    std::lock_guard lock(mutex_);
    // The new job is marked running at once, so from here on the older job's reports and result
    // are rejected.
    job = state_.job + 1;
    state_.job = job;
    state_.running = true;
    state_.step = nullptr;
    state_.search = {};
    state_.result.reset();
    ++state_.revision;
    ++workers_;
  }
  // The previous thread moves into the new one's lambda, so worker_ holds only the latest and the
  // destructor's single join waits for them all.
  std::jthread before = std::move(worker_);
  if (before.joinable()) before.request_stop();
  worker_ = std::jthread([this, job, input = std::move(input), before = std::move(before)](
                             std::stop_token stop) mutable {
    if (before.joinable()) before.join();
    SolveResult result;
    // If a stop arrived while the predecessor was being joined, the solve is skipped.
    if (stop.stop_requested()) {
      result.stopped = true;
    } else {
      result = Solve(input, stop, [this, job](const char* step) { Report(job, step); },
                     [this, job](const OptimalProgress& search) { ReportSearch(job, search); });
    }
    Finish(job, std::move(result));
  });
  return job;
}

void SolveController::Stop() {
  std::lock_guard lock(mutex_);
  if (state_.running) {
    state_.running = false;
    ++state_.revision;
  }
  // running was already cleared under the lock, so Finish drops any result the solver still
  // delivers.
  worker_.request_stop();
}

SolveController::State SolveController::Snapshot() const {
  std::lock_guard lock(mutex_);
  return state_;
}

bool SolveController::WorkerBusy() const {
  std::lock_guard lock(mutex_);
  return workers_ > 0;
}

void SolveController::Report(std::uint64_t job, const char* step) {
  std::lock_guard lock(mutex_);
  if (job != state_.job || !state_.running) return;
  state_.step = step;
  ++state_.revision;
}

void SolveController::ReportSearch(std::uint64_t job, const OptimalProgress& search) {
  std::lock_guard lock(mutex_);
  if (job != state_.job || !state_.running) return;
  state_.search = search;
  ++state_.revision;
}

void SolveController::Finish(std::uint64_t job, SolveResult result) {
  std::lock_guard lock(mutex_);
  --workers_;
  // workers_ drops even when the result is dropped, so WorkerBusy turns false once the last thread
  // ends.
  if (job != state_.job || !state_.running || result.stopped) return;
  state_.running = false;
  state_.result = std::move(result);
  ++state_.revision;
}

}  // namespace orchestration
