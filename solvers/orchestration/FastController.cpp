#include "solvers/orchestration/FastController.h"

#include "model/SolutionCheck.h"
#include "solvers/fast/Search.h"
#include "solvers/fast/TableStore.h"
#include "solvers/twophase/TwoPhaseSolver.h"

namespace orchestration {

std::string BoxText(const std::vector<int>& moves) {
  constexpr std::size_t kLineLimit = 70;
  std::string text;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (i > 0) {
      if (text.size() - lineStart >= kLineLimit) {
        text += "\r\n";
        lineStart = text.size();
      } else {
        text += ' ';
      }
    }
    text += fast::MoveName(moves[i]);
  }
  return text;
}

struct FastController::Run {
  std::string netString;
  fast::Solver solver;
  mutable std::mutex mutex;  // guards state
  State state;
};

FastController::FastController(std::vector<std::string> tableFolders) : tableFolders_(std::move(tableFolders)) {}

FastController::~FastController() {
  closing_.store(true);
  Stop();
  std::thread last;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    last = std::move(worker_);
  }
  if (last.joinable()) last.join();
}

void FastController::SetOnChange(std::function<void()> callback) {
  std::lock_guard<std::mutex> guard(mutex_);
  onChange_ = std::move(callback);
}

void FastController::Start(const std::string& netString) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (current_) current_->solver.RequestStop();
  auto run = std::make_shared<Run>();
  run->netString = netString;
  run->state.running = true;
  run->state.revision = ++revisions_;
  current_ = run;
  worker_ = std::thread([this, run, previous = std::move(worker_)]() mutable {
    if (previous.joinable()) previous.join();
    Work(run);
  });
}

void FastController::Work(const std::shared_ptr<Run>& run) {
  auto change = [&](auto&& edit) {
    {
      std::lock_guard<std::mutex> guard(run->mutex);
      edit(run->state);
      run->state.revision = ++revisions_;
    }
    // onChange_ is set before the first Start and never changes afterwards:
    // read without the controller's lock, which Start and Stop hold while they
    // reach into the solver (whose lock this thread may hold here).
    if (onChange_) onChange_();
  };
  const auto cube = fast::FromFacelets(run->netString);
  if (!cube) {
    change([](State& s) {
      s.text = twophase::kColourErrorText;
      s.rejected = true;
      s.running = false;
    });
    return;
  }
  int shown = -1;
  const std::string problem = fast::PrepareTables(
      tableFolders_,
      [&](double part) {
        // The classic search's progress bar: one "=" a step, twenty steps.
        const int steps = static_cast<int>(part * 20);
        if (steps == shown) return;
        shown = steps;
        change([&](State& s) { s.text = "初始化" + std::string(static_cast<std::size_t>(steps) + 1, '=') + ">>||"; });
      },
      true, &closing_);
  if (!problem.empty()) {
    // Closing: nobody reads the box. Otherwise a fixed text the user can read;
    // the detail (how much, where) is what rovan-cli prints.
    const bool closing = closing_.load();
    change([&](State& s) {
      if (!closing) s.text = kTablesRefusedText;
      s.running = false;
    });
    return;
  }
  run->solver.Run(*cube, *fast::ReadyTables(), {}, [&](const std::vector<int>& moves) {
    std::vector<std::string> names;
    for (int m : moves) names.push_back(fast::MoveName(m));
    // Shown only once it is played on a copy of the cube and solves it.
    if (!model::SolvesCube(run->netString, {}, names)) return;
    change([&](State& s) {
      s.text = moves.empty() ? twophase::kAlreadySolvedText : BoxText(moves);
      s.bestMoves = std::move(names);
      s.hasSolution = true;
    });
  });
  change([](State& s) { s.running = false; });
}

void FastController::Stop() {
  std::lock_guard<std::mutex> guard(mutex_);
  if (current_) current_->solver.RequestStop();
}

FastController::State FastController::Snapshot() const {
  std::shared_ptr<Run> run;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    run = current_;
  }
  if (!run) return State{};
  std::lock_guard<std::mutex> guard(run->mutex);
  return run->state;
}

bool FastController::TablesReady() const { return fast::ReadyTables() != nullptr; }

}  // namespace orchestration
