#include "solvers/optimal/OptimalSearch.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "solvers/fast/Search.h"
#include "solvers/optimal/CornerTable.h"

namespace optimal {

namespace {

using fast::Cubie;
using fast::kMoves;

constexpr int kAxes = 3;
constexpr int kMaxDepth = 24;  // every cube is solvable in 20

// A move of the cube as the same move seen with axis r turned to U–D.
struct AxisMoves {
  int table[kAxes][kMoves];
};

const AxisMoves& TheAxisMoves() {
  static const AxisMoves moves = [] {
    AxisMoves a{};
    for (int m = 0; m < kMoves; ++m) {
      Cubie turned = fast::MoveCube(m);
      for (int r = 0; r < kAxes; ++r) {
        for (int k = 0; k < kMoves; ++k)
          if (fast::MoveCube(k) == turned) a.table[r][m] = k;
        turned = fast::Conjugate(turned, fast::DiagonalTurn());
      }
    }
    return a;
  }();
  return moves;
}

// The phase-1 coordinates of the cube on each of its three axes.
struct Coords {
  std::uint16_t corners;  // corner permutation (U–D axis)
  std::uint16_t twist[kAxes];
  std::uint16_t flip[kAxes];
  std::uint16_t sorted[kAxes];  // places and order of the slice edges
};

Coords CoordsOf(const Cubie& cube) {
  Coords c{};
  c.corners = static_cast<std::uint16_t>(fast::CornerPerm(cube));
  Cubie turned = cube;
  for (int r = 0; r < kAxes; ++r) {
    c.twist[r] = static_cast<std::uint16_t>(fast::Twist(turned));
    c.flip[r] = static_cast<std::uint16_t>(fast::Flip(turned));
    c.sorted[r] = static_cast<std::uint16_t>(fast::SliceSorted(turned));
    turned = fast::Conjugate(turned, fast::DiagonalTurn());
  }
  return c;
}

// The distance bound of one axis: the large table's when there is one, else
// the fast engine's phase-1 table (which does not see the slice edges' order).
int AxisBound(const Coords& c, int r, const fast::TableView& t, const SortedSliceView* sorted) {
  return sorted ? sorted->Distance(c.flip[r], c.sorted[r], c.twist[r])
                : t.Phase1Distance(c.flip[r], c.sorted[r] / 24, c.twist[r]);
}

int Bound(const Coords& c, const fast::TableView& t, const SortedSliceView* sorted) {
  int h = CornerTable::For(t).Distance(c.corners, c.twist[0]);
  for (int r = 0; r < kAxes; ++r) h = std::max(h, AxisBound(c, r, t, sorted));
  return h;
}

// The cube after move m, or false when a lookup shows it is more than togo
// moves from solved (the remaining axes are then not looked at).
bool Step(const Coords& from, int m, int togo, const fast::TableView& t, const CornerTable& corners,
          const SortedSliceView* sorted, Coords& to) {
  const AxisMoves& am = TheAxisMoves();
  to.corners = t.cornerMove[from.corners * kMoves + m];
  to.twist[0] = t.twistMove[from.twist[0] * kMoves + m];
  if (corners.Distance(to.corners, to.twist[0]) > togo) return false;
  for (int r = 0; r < kAxes; ++r) {
    const int k = am.table[r][m];
    if (r > 0) to.twist[r] = t.twistMove[from.twist[r] * kMoves + k];
    to.flip[r] = t.flipMove[from.flip[r] * kMoves + k];
    to.sorted[r] = t.sortedMove[from.sorted[r] * kMoves + k];
    if (AxisBound(to, r, t, sorted) > togo) return false;
  }
  return true;
}

// The canonical beginnings of `length` moves.
void Beginnings(int length, int lastFace, std::vector<int>& path, std::vector<std::vector<int>>& out) {
  if (static_cast<int>(path.size()) == length) {
    out.push_back(path);
    return;
  }
  for (int m = 0; m < kMoves; ++m) {
    if (!fast::MayFollow(lastFace, fast::FaceOf(m))) continue;
    path.push_back(m);
    Beginnings(length, fast::FaceOf(m), path, out);
    path.pop_back();
  }
}

// The beginnings of every length up to three, made once.
const std::vector<std::vector<int>>& BeginningsOf(int length) {
  static const auto all = [] {
    std::vector<std::vector<std::vector<int>>> lists(4);
    for (int n = 0; n < 4; ++n) {
      std::vector<int> path;
      Beginnings(n, -1, path, lists[static_cast<std::size_t>(n)]);
    }
    return lists;
  }();
  return all[static_cast<std::size_t>(length)];
}

// One depth of the search, shared by the threads.
class DepthRun {
 public:
  DepthRun(const Cubie& cube, const Coords& root, const fast::TableView& t, const SortedSliceView* sorted, int depth,
           const std::atomic<bool>& stop, std::atomic<std::uint64_t>& nodes,
           std::chrono::steady_clock::time_point deadline, bool timed, int split)
      : cube_(cube), root_(root), t_(t), sorted_(sorted), depth_(depth), stop_(stop), nodes_(nodes),
        deadline_(deadline), timed_(timed), jobs_(BeginningsOf(std::min(depth, split))) {}

  void Work() {
    local_ = 0;
    int path[kMaxDepth];
    for (;;) {
      const std::size_t j = next_.fetch_add(1, std::memory_order_relaxed);
      if (j >= jobs_.size() || Ended()) break;
      const std::vector<int>& job = jobs_[j];
      Coords c = root_;
      bool open = true;
      int lastFace = -1;
      for (std::size_t i = 0; i < job.size() && open; ++i) {
        Coords n;
        open = Step(c, job[i], depth_ - static_cast<int>(i) - 1, t_, corners_, sorted_, n);
        c = n;
        path[i] = job[i];
        lastFace = fast::FaceOf(job[i]);
      }
      if (!open) continue;
      const int done = static_cast<int>(job.size());
      if (Dfs(c, depth_ - done, lastFace, path, done)) break;
    }
    nodes_.fetch_add(local_, std::memory_order_relaxed);
  }

  bool Interrupted() const { return interrupted_.load(); }
  std::optional<std::vector<int>> Solution() {
    std::lock_guard<std::mutex> guard(mutex_);
    return solution_;
  }

 private:
  bool Ended() {
    if (found_.load(std::memory_order_relaxed)) return true;
    if (stop_.load(std::memory_order_relaxed) || (timed_ && std::chrono::steady_clock::now() >= deadline_)) {
      interrupted_.store(true);
      return true;
    }
    return false;
  }

  // True when the search of this depth is over (solution found or stopped).
  bool Dfs(const Coords& c, int togo, int lastFace, int* path, int at) {
    if (togo == 0) {
      if (!(fast::Apply(cube_, std::vector<int>(path, path + at)) == Cubie{})) return false;
      std::lock_guard<std::mutex> guard(mutex_);
      if (!solution_) solution_ = std::vector<int>(path, path + at);
      found_.store(true);
      return true;
    }
    if ((++local_ & 0x3FFF) == 0 && Ended()) return true;
    if (sorted_) return DfsLarge(c, togo, lastFace, path, at);
    for (int m = 0; m < kMoves; ++m) {
      const int face = fast::FaceOf(m);
      if (!fast::MayFollow(lastFace, face)) {
        m = 3 * face + 2;
        continue;
      }
      Coords n;
      if (!Step(c, m, togo - 1, t_, corners_, sorted_, n)) continue;
      path[at] = m;
      if (Dfs(n, togo - 1, face, path, at + 1)) return true;
    }
    return found_.load(std::memory_order_relaxed) || interrupted_.load(std::memory_order_relaxed);
  }

  // The same over the large table, whose lookups miss the caches: the
  // children's class entries are fetched together, then their distance
  // entries, and only then is any of them needed.
  bool DfsLarge(const Coords& c, int togo, int lastFace, int* path, int at) {
    const AxisMoves& am = TheAxisMoves();
    Coords kids[kMoves];
    int kidMove[kMoves];
    int n = 0;
    for (int m = 0; m < kMoves; ++m) {
      const int face = fast::FaceOf(m);
      if (!fast::MayFollow(lastFace, face)) {
        m = 3 * face + 2;
        continue;
      }
      Coords& k = kids[n];
      k.corners = t_.cornerMove[c.corners * kMoves + m];
      k.twist[0] = t_.twistMove[c.twist[0] * kMoves + m];
      if (corners_.Distance(k.corners, k.twist[0]) > togo - 1) continue;
      for (int r = 0; r < kAxes; ++r) {
        const int km = am.table[r][m];
        if (r > 0) k.twist[r] = t_.twistMove[c.twist[r] * kMoves + km];
        k.flip[r] = t_.flipMove[c.flip[r] * kMoves + km];
        k.sorted[r] = t_.sortedMove[c.sorted[r] * kMoves + km];
        __builtin_prefetch(&sorted_->classSym[std::size_t{k.sorted[r]} * fast::kFlips + k.flip[r]]);
      }
      kidMove[n++] = m;
    }
    std::size_t entry[kMoves][kAxes];  // nibble index: class × kTwistSlots + twist in its frame
    for (int i = 0; i < n; ++i)
      for (int r = 0; r < kAxes; ++r) {
        const Coords& k = kids[i];
        const std::uint32_t cs = sorted_->classSym[std::size_t{k.sorted[r]} * fast::kFlips + k.flip[r]];
        entry[i][r] = std::size_t{cs >> 4} * kTwistSlots + sorted_->twistConj[k.twist[r] * fast::kSyms + (cs & 15)];
        __builtin_prefetch(sorted_->depth + entry[i][r] / 2);
      }
    for (int i = 0; i < n; ++i) {
      bool open = true;
      for (int r = 0; r < kAxes && open; ++r) {
        const std::uint8_t b = sorted_->depth[entry[i][r] / 2];
        open = (entry[i][r] & 1 ? b >> 4 : b & 15) <= togo - 1;
      }
      if (!open) continue;
      path[at] = kidMove[i];
      if (Dfs(kids[i], togo - 1, fast::FaceOf(kidMove[i]), path, at + 1)) return true;
    }
    return found_.load(std::memory_order_relaxed) || interrupted_.load(std::memory_order_relaxed);
  }

  const Cubie& cube_;
  const Coords root_;
  const fast::TableView& t_;
  const SortedSliceView* sorted_;
  const CornerTable& corners_ = CornerTable::For(t_);
  const int depth_;
  const std::atomic<bool>& stop_;
  std::atomic<std::uint64_t>& nodes_;
  const std::chrono::steady_clock::time_point deadline_;
  const bool timed_;
  const std::vector<std::vector<int>>& jobs_;
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> found_{false};
  std::atomic<bool> interrupted_{false};
  std::mutex mutex_;
  std::optional<std::vector<int>> solution_;
  static thread_local std::uint64_t local_;
};

thread_local std::uint64_t DepthRun::local_ = 0;

std::mutex fastMutex;  // guards the fast engine run by a search, for RequestStop

}  // namespace

int LowerBound(const Cubie& cube, const fast::TableView& tables, const SortedSliceView* sorted) {
  return Bound(CoordsOf(cube), tables, sorted);
}

void Search::RequestStop() {
  stop_.store(true);
  std::lock_guard<std::mutex> guard(fastMutex);
  if (fast_) fast_->RequestStop();
}

Result Search::Run(const Cubie& cube, const fast::TableView& tables, const Options& options,
                   const DepthProven& onDepth, const Improved& onImproved) {
  const auto start = std::chrono::steady_clock::now();
  const bool timed = options.seconds > 0;
  const auto deadline =
      start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                  std::chrono::duration<double>(timed ? options.seconds : 0));
  Result result;
  if (cube == Cubie{}) {
    result.moves = std::vector<int>{};
    result.optimal = true;
    if (onImproved) onImproved({});
    return result;
  }
  const Coords root = CoordsOf(cube);
  result.lowerBound = std::max(1, Bound(root, tables, options.sorted));
  if (onDepth) onDepth(result.lowerBound - 1);
  if (StopRequested()) return result;

  int threads = options.threads > 0 ? options.threads : static_cast<int>(std::thread::hardware_concurrency());
  threads = std::max(threads, 1);

  // An upper bound first: the fast engine's solution, which may already meet
  // the lower bound.
  if (options.upperSeconds > 0) {
    fast::Solver solver;
    {
      std::lock_guard<std::mutex> guard(fastMutex);
      fast_ = &solver;
    }
    if (StopRequested()) solver.RequestStop();
    fast::SolveOptions fastOptions;
    fastOptions.seconds = timed ? std::min(options.upperSeconds, options.seconds) : options.upperSeconds;
    fastOptions.target = result.lowerBound;
    fastOptions.threads = threads;
    const auto found = solver.Run(cube, tables, fastOptions);
    {
      std::lock_guard<std::mutex> guard(fastMutex);
      fast_ = nullptr;
    }
    if (found && fast::Apply(cube, *found) == Cubie{}) {
      result.moves = *found;
      if (onImproved) onImproved(*found);
    }
  }

  for (int depth = result.lowerBound; depth <= kMaxDepth; ++depth) {
    if (result.moves && static_cast<int>(result.moves->size()) <= depth) {
      result.optimal = true;
      return result;
    }
    if (StopRequested() || (timed && std::chrono::steady_clock::now() >= deadline)) return result;
    // Beginnings of up to three moves to share out; one thread takes the whole tree.
    const int split = threads == 1 ? 0 : depth >= 8 ? 3 : 2;
    DepthRun run(cube, root, tables, options.sorted, depth, stop_, nodes_, deadline, timed, split);
    if (threads == 1) {
      run.Work();
    } else {
      std::vector<std::thread> pool;
      for (int i = 0; i < threads; ++i) pool.emplace_back([&run] { run.Work(); });
      for (auto& t : pool) t.join();
    }
    if (auto solution = run.Solution()) {
      result.moves = *solution;
      result.lowerBound = depth;
      result.optimal = true;
      if (onImproved) onImproved(*solution);
      return result;
    }
    if (run.Interrupted()) return result;
    result.lowerBound = depth + 1;
    if (onDepth) onDepth(depth);
  }
  return result;
}

}  // namespace optimal
