// The window's solves on a worker: the contract (stop token, progress, typed
// result) and the controller's snapshot, stop and dropping of late results.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "input/Conversions.h"
#include "solvers/orchestration/SolveController.h"
#include "solvers/orchestration/SolveJob.h"
#include "solvers/orchestration/SolveMessages.h"
#include "tests/fixtures/CubeOracle.h"

namespace {

using namespace orchestration;
using Status = SolveOutcome::Status;

// Builds a beginner-route input from a net; every other field keeps the default that SolveInput
// gives it.
SolveInput Beginner(const std::string& facelets) {
  SolveInput input;
  input.command = SolveCommand::kBeginner;
  input.facelets = facelets;
  return input;
}

// Busy-waits with yield and no timeout, so a worker that never finishes hangs the test; the
// snapshot is taken only once WorkerBusy reports false.
SolveController::State WaitForIdle(const SolveController& controller) {
  while (controller.WorkerBusy()) std::this_thread::yield();
  return controller.Snapshot();
}

TEST(SolveJob, ReportsItsStepsAndStopsBetweenThem) {
  std::mt19937 rng(7);
  const std::string start = oracle::RandomState(rng, 25);
  std::vector<std::string> steps;
  // A default stop token never has a stop requested, so the whole solve runs; the progress
  // callback records each step name in the order the job reports it.
  const SolveResult done = Solve(Beginner(start), {}, [&](const char* step) { steps.push_back(step); });
  EXPECT_FALSE(done.stopped);
  ASSERT_EQ(done.outcome.status, Status::kLoaded);
  EXPECT_EQ(steps, (std::vector<std::string>{kStepShortcut, kStepSolve, kStepVerify}));

  std::stop_source source;
  // The stop is requested before Solve is called, so the job has to see it at its first check and
  // return kStopped instead of a loaded outcome.
  source.request_stop();
  const SolveResult stopped = Solve(Beginner(start), source.get_token(), {});
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(stopped.outcome.status, Status::kStopped);

  // A refusal keeps the solver's code beside its message.
  std::string bad = oracle::Solved(3);
  // Repaints one sticker of a solved cube; the beginner solver must refuse it, and the outcome
  // keeps both the bad-colours message and solver code 1.
  bad[13] = '0';
  const SolveResult refused = Solve(Beginner(bad), {}, {});
  EXPECT_EQ(refused.outcome.status, Status::kRefused);
  EXPECT_EQ(refused.outcome.message, kMsgBadColours);
  EXPECT_EQ(refused.outcome.solverCode, 1);
}

// Solve works on its own copy of the even-order counter and returns the advanced copy; the
// caller's input is left as it was.
TEST(SolveJob, AdvancesOnlyItsOwnCopyOfTheEvenOrderCounter) {
  SolveInput input;
  input.command = SolveCommand::kAdvanced;
  input.facelets = oracle::Solved(4);
  const SolveResult result = Solve(input, {}, {});
  ASSERT_EQ(result.outcome.status, Status::kLoaded) << result.outcome.message;
  EXPECT_EQ(input.counter.Value(), 0);
  EXPECT_EQ(result.counter.Value(), 1);
}

TEST(SolveController, FinishedJobLeavesItsResult) {
  std::mt19937 rng(11);
  const std::string start = oracle::RandomState(rng, 25);
  SolveController controller;
  // Start returns the id of the job it launches, and the idle snapshot must carry that same id.
  const std::uint64_t job = controller.Start(Beginner(start));
  const SolveController::State state = WaitForIdle(controller);
  EXPECT_EQ(state.job, job);
  EXPECT_FALSE(state.running);
  ASSERT_TRUE(state.result.has_value());
  EXPECT_EQ(state.result->outcome.status, Status::kLoaded);
}

TEST(SolveController, StoppedJobNeverShowsAResult) {
  std::mt19937 rng(12);
  SolveController controller;
  controller.Start(Beginner(oracle::RandomState(rng, 25)));
  // The revision is read before Stop so the test can check that Stop bumps it.
  const std::uint64_t before = controller.Snapshot().revision;
  // Stop shows at once in the snapshot, with running false even while the worker may still be
  // winding down; WaitForIdle afterwards proves any late result was dropped.
  controller.Stop();
  const SolveController::State stopped = controller.Snapshot();
  EXPECT_FALSE(stopped.running);
  EXPECT_GT(stopped.revision, before);
  EXPECT_FALSE(WaitForIdle(controller).result.has_value());
}

TEST(SolveController, OnlyTheLatestJobCounts) {
  std::mt19937 rng(13);
  SolveController controller;
  // This first job is superseded by the next Start, so its result must never reach the snapshot.
  controller.Start(Beginner(oracle::RandomState(rng, 25)));
  const std::string second = oracle::RandomState(rng, 25);
  const std::uint64_t job = controller.Start(Beginner(second));
  const SolveController::State state = WaitForIdle(controller);
  EXPECT_EQ(state.job, job);
  ASSERT_TRUE(state.result.has_value());
  // The cube turned as a whole by the route, then the log's moves: solved.
  std::string played = second;
  // Plays the outcome's whole-cube turns first, then its final cells, onto the second scramble; a
  // result left by the first job would not leave this cube uniform.
  for (const auto& turn : AllCubeTurns(state.result->outcome)) played = oracle::Apply(played, turn);
  for (const auto& cell : FinalCells(state.result->outcome)) played = oracle::Apply(played, cell);
  EXPECT_TRUE(input::IsUniform(played));
}

TEST(SolveController, DestroyedWhileRunning) {
  std::mt19937 rng(14);
  // Each controller goes out of scope with its job still running; the test passes only if that
  // neither crashes nor hangs, over three rounds.
  for (int i = 0; i < 3; ++i) {
    SolveController controller;
    controller.Start(Beginner(oracle::RandomState(rng, 25)));
  }
}

}  // namespace
