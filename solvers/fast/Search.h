#pragma once
// The fast two-phase search. Phase 1 brings twist, flip and the slice edges'
// places home, phase 2 finishes with U, D and half turns, both by iterative
// deepening bounded by exact distance tables. The cube is searched from six
// directions at once (its three axes as U–D, each for the cube and for its
// inverse), shared out over the threads; every solution found that is
// shorter than the best so far is checked on a copy of the cube and reported.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "solvers/fast/Cubie.h"
#include "solvers/fast/Tables.h"

namespace fast {

struct SolveOptions {
  double seconds = 0;  // wall-clock budget; 0 or less: none
  int target = 0;      // end once a solution of at most this many moves is found; 0: none
  int threads = 0;     // 0: every core
  int longest = 30;    // report only solutions shorter than this
  int longestPhase2 = 12;  // longer second phases cost more than they find
};

class Solver {
 public:
  // Called from a search thread, under the solver's lock, with each strictly
  // shorter solution after it has been checked.
  using Improved = std::function<void(const std::vector<int>& moves)>;

  // Ends a running search at its next node, or the next Run at once: a stop
  // asked before the search began is kept.
  void RequestStop();
  bool StopRequested() const { return stop_.load(std::memory_order_relaxed); }

  // Searches until no shorter solution can be found, the budget or target is
  // reached, or a stop. The best solution, or none when stopped before the
  // first. A solved cube gives the empty solution. A solver runs once (it
  // ends in the stopped state): make a new one for the next cube.
  std::optional<std::vector<int>> Run(const Cubie& cube, const TableView& tables, const SolveOptions& options,
                                      const Improved& onImproved = {});

  // Phase-1 nodes visited so far (for benchmarks).
  std::uint64_t Nodes() const { return nodes_.load(); }

 private:
  struct Direction;
  class Worker;
  void Offer(const Direction& dir, const int* path, int length);

  std::atomic<bool> stop_{false};
  std::atomic<int> best_{0};
  std::atomic<std::uint64_t> nodes_{0};
  std::mutex mutex_;
  std::condition_variable finished_;
  int running_ = 0;
  int target_ = 0;
  int longestPhase2_ = 12;
  Cubie cube_;
  std::optional<std::vector<int>> bestMoves_;
  Improved onImproved_;
};

// A move of the turned or inverted cube as a move of the cube itself.
// rotation r: the cube was turned r times about the URF–DBL diagonal.
int MoveInFrame(int move, int rotation);

}  // namespace fast
