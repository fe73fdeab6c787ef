#include "solvers/optimal/OptimalSearch.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "solvers/fast/Search.h"
#include "solvers/optimal/CornerTable.h"
#include "solvers/optimal/InversePieces.h"

namespace optimal {

namespace {

using fast::Cubie;
using fast::kMoves;

constexpr int kAxes = 3;
constexpr int kMaxDepth = 24;  // every cube is solvable in 20
// Before the last depth below the best solution, the fast engine gets this
// share of the time spent so far (when at least kShortestFastRun seconds).
constexpr double kFastShare = 0.25;
constexpr double kShortestFastRun = 0.2;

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

// The cube's inverse on each axis (the inverse of the cube with that axis
// turned to U–D).
struct Inverses {
  Pieces axis[kAxes];
};

Inverses InversesOf(const Cubie& cube) {
  Inverses inv{};
  Cubie turned = cube;
  for (int r = 0; r < kAxes; ++r) {
    inv.axis[r] = PiecesOf(fast::Inverse(turned));
    turned = fast::Conjugate(turned, fast::DiagonalTurn());
  }
  return inv;
}

// The two kinds of axis table, each read in two dependent steps (the class
// of the edges, then the entry) so that many lookups can be in flight.
struct LargeLookup {
  const SortedSliceView& v;
  const void* ClassOf(int flip, int sorted) const { return &v.classSym[std::size_t(sorted) * fast::kFlips + flip]; }
  std::size_t Entry(int flip, int sorted, int twist) const {
    const std::uint32_t cs = v.classSym[std::size_t(sorted) * fast::kFlips + flip];
    return std::size_t{cs >> 4} * kTwistSlots + v.twistConj[twist * fast::kSyms + (cs & 15)];
  }
  const void* Where(std::size_t entry) const { return v.depth + entry / 2; }
  int Read(std::size_t entry) const {
    const std::uint8_t b = v.depth[entry / 2];
    return entry & 1 ? b >> 4 : b & 15;
  }
};

// The fast engine's phase-1 table, which does not see the slice edges' order.
struct Phase1Lookup {
  const fast::TableView& t;
  const void* ClassOf(int flip, int sorted) const { return &t.flipSliceClassSym[sorted / 24 * fast::kFlips + flip]; }
  std::size_t Entry(int flip, int sorted, int twist) const {
    const std::uint32_t cs = t.flipSliceClassSym[sorted / 24 * fast::kFlips + flip];
    return std::size_t{cs >> 4} * fast::kTwists + t.twistConj[twist * fast::kSyms + (cs & 15)];
  }
  const void* Where(std::size_t entry) const { return t.phase1 + entry; }
  int Read(std::size_t entry) const { return static_cast<int>(t.phase1[entry] & 0xFF); }
};

// The lookups of a cube: the corners, each axis, each axis of the inverse.
constexpr int kCornerLookup = 0;
constexpr int kLookups = 1 + 2 * kAxes;
inline int ForwardLookup(int r) { return 1 + r; }
inline int InverseLookup(int r) { return 1 + kAxes + r; }

// One cube of the search: its coordinates, its inverses, and for each lookup
// a number its distance cannot exceed (the distance itself when looked up;
// one move changes a distance by at most one, so a child not looked up has
// its parent's number plus one).
struct Node {
  Coords c;
  Inverses inv;
  std::uint8_t most[kLookups];
};

// Every lookup of the node, made exact; the largest is the node's bound.
template <class Look>
int Measure(const Look& look, Node& node, const CornerTable& corners) {
  const PieceTables& pt = ThePieceTables();
  node.most[kCornerLookup] = static_cast<std::uint8_t>(corners.Distance(node.c.corners, node.c.twist[0]));
  for (int r = 0; r < kAxes; ++r) {
    node.most[ForwardLookup(r)] =
        static_cast<std::uint8_t>(look.Read(look.Entry(node.c.flip[r], node.c.sorted[r], node.c.twist[r])));
    const AxisCoords a = CoordsOf(pt, node.inv.axis[r]);
    node.most[InverseLookup(r)] = static_cast<std::uint8_t>(look.Read(look.Entry(a.flip, a.sorted, a.twist)));
  }
  return *std::max_element(node.most, node.most + kLookups);
}

Node NodeOf(const Cubie& cube) { return {CoordsOf(cube), InversesOf(cube), {}}; }

int Bound(Node& node, const fast::TableView& t, const SortedSliceView* sorted) {
  const CornerTable& corners = CornerTable::For(t);
  return sorted ? Measure(LargeLookup{*sorted}, node, corners) : Measure(Phase1Lookup{t}, node, corners);
}

// The cube after move m (coordinates and inverses).
Node Child(const Node& from, int m, const fast::TableView& t) {
  const AxisMoves& am = TheAxisMoves();
  const PieceTables& pt = ThePieceTables();
  Node to;
  to.c.corners = t.cornerMove[from.c.corners * kMoves + m];
  for (int r = 0; r < kAxes; ++r) {
    const int k = am.table[r][m];
    to.c.twist[r] = t.twistMove[from.c.twist[r] * kMoves + k];
    to.c.flip[r] = t.flipMove[from.c.flip[r] * kMoves + k];
    to.c.sorted[r] = t.sortedMove[from.c.sorted[r] * kMoves + k];
    MoveBefore(pt, from.inv.axis[r], k, to.inv.axis[r]);
  }
  return to;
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
  DepthRun(const Cubie& cube, const Node& root, const fast::TableView& t, const SortedSliceView* sorted, int depth,
           const std::atomic<bool>& stop, std::atomic<std::uint64_t>& nodes,
           std::chrono::steady_clock::time_point deadline, bool timed, int split)
      : cube_(cube), root_(root), t_(t), sorted_(sorted), depth_(depth), stop_(stop), nodes_(nodes),
        deadline_(deadline), timed_(timed), jobs_(BeginningsOf(std::min(depth, split))) {}

  void Work() {
    if (sorted_)
      Work(LargeLookup{*sorted_});
    else
      Work(Phase1Lookup{t_});
  }

  bool Interrupted() const { return interrupted_.load(); }
  std::optional<std::vector<int>> Solution() {
    std::lock_guard<std::mutex> guard(mutex_);
    return solution_;
  }

 private:
  template <class Look>
  void Work(const Look& look) {
    local_ = 0;
    int path[kMaxDepth];
    for (;;) {
      const std::size_t j = next_.fetch_add(1, std::memory_order_relaxed);
      if (j >= jobs_.size() || Ended()) break;
      const std::vector<int>& job = jobs_[j];
      Node node = root_;
      bool open = true;
      int lastFace = -1;
      for (std::size_t i = 0; i < job.size() && open; ++i) {
        node = Child(node, job[i], t_);
        open = Measure(look, node, corners_) <= depth_ - static_cast<int>(i) - 1;
        path[i] = job[i];
        lastFace = fast::FaceOf(job[i]);
      }
      if (!open) continue;
      const int done = static_cast<int>(job.size());
      if (Dfs(look, node, depth_ - done, lastFace, path, done)) break;
    }
    nodes_.fetch_add(local_, std::memory_order_relaxed);
  }

  bool Ended() {
    if (found_.load(std::memory_order_relaxed)) return true;
    if (stop_.load(std::memory_order_relaxed) || (timed_ && std::chrono::steady_clock::now() >= deadline_)) {
      interrupted_.store(true);
      return true;
    }
    return false;
  }

  bool Over() const { return found_.load(std::memory_order_relaxed) || interrupted_.load(std::memory_order_relaxed); }

  // True (the depth is over) when the path solves the cube.
  bool Finish(const int* path, int at) {
    if (!(fast::Apply(cube_, std::vector<int>(path, path + at)) == Cubie{})) return false;
    std::lock_guard<std::mutex> guard(mutex_);
    if (!solution_) solution_ = std::vector<int>(path, path + at);
    found_.store(true);
    return true;
  }

  // One move left: only a move that solves every coordinate can do, which the
  // small move tables tell without any distance lookup.
  bool LastMove(const Coords& c, int lastFace, int* path, int at) {
    const AxisMoves& am = TheAxisMoves();
    for (int m = 0; m < kMoves; ++m) {
      const int face = fast::FaceOf(m);
      if (!fast::MayFollow(lastFace, face)) {
        m = 3 * face + 2;
        continue;
      }
      if (t_.cornerMove[c.corners * kMoves + m] != 0 || t_.twistMove[c.twist[0] * kMoves + m] != 0 ||
          t_.flipMove[c.flip[0] * kMoves + m] != 0)
        continue;
      bool solved = true;
      for (int r = 0; r < kAxes && solved; ++r)
        solved = t_.sortedMove[c.sorted[r] * kMoves + am.table[r][m]] == fast::kSolvedSliceSorted;
      if (!solved) continue;
      path[at] = m;
      if (Finish(path, at + 1)) return true;
    }
    return Over();
  }

  // True when the search of this depth is over (solution found or stopped).
  // The children's lookups miss the caches: each step of them is issued for
  // all children before any is needed, and only where the parent's number
  // says the child could be out of reach. The inverse is looked up only for
  // the children its own cube's bounds leave open.
  template <class Look>
  bool Dfs(const Look& look, const Node& node, int togo, int lastFace, int* path, int at) {
    if (togo == 0) return Finish(path, at);
    if ((++local_ & 0x3FFF) == 0 && Ended()) return true;
    if (togo == 1) return LastMove(node.c, lastFace, path, at);
    const AxisMoves& am = TheAxisMoves();
    const PieceTables& pt = ThePieceTables();
    const int left = togo - 1;
    bool need[kLookups];
    for (int b = 0; b < kLookups; ++b) need[b] = node.most[b] >= left;
    Node kids[kMoves];
    int kidMove[kMoves];
    const std::uint8_t* cornerEntry[kMoves];
    int n = 0;
    for (int m = 0; m < kMoves; ++m) {
      const int face = fast::FaceOf(m);
      if (!fast::MayFollow(lastFace, face)) {
        m = 3 * face + 2;
        continue;
      }
      Node& k = kids[n];
      k.c.corners = t_.cornerMove[node.c.corners * kMoves + m];
      k.c.twist[0] = t_.twistMove[node.c.twist[0] * kMoves + m];
      for (int b = 0; b < kLookups; ++b) k.most[b] = static_cast<std::uint8_t>(node.most[b] + 1);
      if (need[kCornerLookup]) {
        cornerEntry[n] = corners_.EntryOf(k.c.corners, k.c.twist[0]);
        __builtin_prefetch(cornerEntry[n]);
      }
      kidMove[n++] = m;
    }
    std::size_t entry[kMoves][kLookups];
    int open[kMoves];
    int kept = 0;
    for (int i = 0; i < n; ++i) {
      Node& k = kids[i];
      if (need[kCornerLookup]) {
        k.most[kCornerLookup] = *cornerEntry[i];
        if (k.most[kCornerLookup] > left) continue;
      }
      for (int r = 0; r < kAxes; ++r) {
        const int km = am.table[r][kidMove[i]];
        if (r > 0) k.c.twist[r] = t_.twistMove[node.c.twist[r] * kMoves + km];
        k.c.flip[r] = t_.flipMove[node.c.flip[r] * kMoves + km];
        k.c.sorted[r] = t_.sortedMove[node.c.sorted[r] * kMoves + km];
        if (need[ForwardLookup(r)]) __builtin_prefetch(look.ClassOf(k.c.flip[r], k.c.sorted[r]));
      }
      open[kept++] = i;
    }
    for (int j = 0; j < kept; ++j) {
      const Coords& c = kids[open[j]].c;
      for (int r = 0; r < kAxes; ++r)
        if (need[ForwardLookup(r)]) {
          std::size_t& e = entry[open[j]][ForwardLookup(r)];
          e = look.Entry(c.flip[r], c.sorted[r], c.twist[r]);
          __builtin_prefetch(look.Where(e));
        }
    }
    n = kept;
    kept = 0;
    for (int j = 0; j < n; ++j) {
      const int i = open[j];
      Node& k = kids[i];
      if (!Within(look, entry[i], need, k.most, ForwardLookup(0), left)) continue;
      for (int r = 0; r < kAxes; ++r) {
        MoveBefore(pt, node.inv.axis[r], am.table[r][kidMove[i]], k.inv.axis[r]);
        if (!need[InverseLookup(r)]) continue;
        const AxisCoords a = CoordsOf(pt, k.inv.axis[r]);
        __builtin_prefetch(look.ClassOf(a.flip, a.sorted));
        entry[i][InverseLookup(r)] = static_cast<std::size_t>(a.flip) << 32 | std::size_t(a.sorted) << 16 | a.twist;
      }
      open[kept++] = i;
    }
    for (int j = 0; j < kept; ++j)
      for (int r = 0; r < kAxes; ++r)
        if (need[InverseLookup(r)]) {
          std::size_t& e = entry[open[j]][InverseLookup(r)];
          e = look.Entry(static_cast<int>(e >> 32), static_cast<int>(e >> 16 & 0xFFFF), static_cast<int>(e & 0xFFFF));
          __builtin_prefetch(look.Where(e));
        }
    for (int j = 0; j < kept; ++j) {
      const int i = open[j];
      if (!Within(look, entry[i], need, kids[i].most, InverseLookup(0), left)) continue;
      path[at] = kidMove[i];
      if (Dfs(look, kids[i], left, fast::FaceOf(kidMove[i]), path, at + 1)) return true;
    }
    return Over();
  }

  // Reads the three axis lookups from `first` on that were made, keeping
  // their distances; false when one is beyond `left`.
  template <class Look>
  static bool Within(const Look& look, const std::size_t* entry, const bool* need, std::uint8_t* most, int first,
                     int left) {
    for (int b = first; b < first + kAxes; ++b) {
      if (!need[b]) continue;
      most[b] = static_cast<std::uint8_t>(look.Read(entry[b]));
      if (most[b] > left) return false;
    }
    return true;
  }

  const Cubie& cube_;
  const Node root_;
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
  Node node = NodeOf(cube);
  return Bound(node, tables, sorted);
}

void Search::RequestStop() {
  stop_.store(true);
  std::lock_guard<std::mutex> guard(fastMutex);
  if (fast_) fast_->RequestStop();
}

void Search::Improve(const Cubie& cube, const fast::TableView& tables, double seconds, int target, int threads,
                     Result& result, const Improved& onImproved) {
  fast::Solver solver;
  {
    std::lock_guard<std::mutex> guard(fastMutex);
    fast_ = &solver;
  }
  if (StopRequested()) solver.RequestStop();
  fast::SolveOptions fastOptions;
  fastOptions.seconds = seconds;
  fastOptions.target = target;
  fastOptions.threads = threads;
  if (result.moves) fastOptions.longest = static_cast<int>(result.moves->size());
  const auto found = solver.Run(cube, tables, fastOptions);
  {
    std::lock_guard<std::mutex> guard(fastMutex);
    fast_ = nullptr;
  }
  if (found && fast::Apply(cube, *found) == Cubie{} && (!result.moves || found->size() < result.moves->size())) {
    result.moves = *found;
    if (onImproved) onImproved(*found);
  }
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
  Node root = NodeOf(cube);
  result.lowerBound = std::max(1, Bound(root, tables, options.sorted));
  if (onDepth) onDepth(result.lowerBound - 1);
  if (StopRequested()) return result;

  int threads = options.threads > 0 ? options.threads : static_cast<int>(std::thread::hardware_concurrency());
  threads = std::max(threads, 1);

  // An upper bound first: the fast engine's solution, which may already meet
  // the lower bound.
  if (options.upperSeconds > 0)
    Improve(cube, tables, timed ? std::min(options.upperSeconds, options.seconds) : options.upperSeconds,
            result.lowerBound, threads, result, onImproved);

  for (int depth = result.lowerBound; depth <= kMaxDepth; ++depth) {
    if (result.moves && static_cast<int>(result.moves->size()) <= depth) {
      result.optimal = true;
      return result;
    }
    if (StopRequested() || (timed && std::chrono::steady_clock::now() >= deadline)) return result;
    // Searching a depth takes several times as long as all the depths before
    // it, but most cubes have many solutions at their optimal depth, which
    // the fast engine often finds in a fraction of that time: a depth it
    // reaches need not be searched once the one below is proven impossible.
    // Worth trying where that depth is the last one left to search.
    if (options.upperSeconds > 0 && result.moves && static_cast<int>(result.moves->size()) == depth + 1) {
      const auto now = std::chrono::steady_clock::now();
      double budget = kFastShare * std::chrono::duration<double>(now - start).count();
      if (timed) budget = std::min(budget, std::chrono::duration<double>(deadline - now).count());
      if (budget >= kShortestFastRun) Improve(cube, tables, budget, depth, threads, result, onImproved);
      if (static_cast<int>(result.moves->size()) <= depth) {
        result.optimal = true;
        return result;
      }
      if (StopRequested() || (timed && std::chrono::steady_clock::now() >= deadline)) return result;
    }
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
