#include "solvers/fast/Search.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace fast {

namespace {

constexpr int kMaxPath = 40;

struct FrameMoves {
  int table[3][kMoves];
};

FrameMoves MakeFrameMoves() {
  FrameMoves f{};
  const Cubie backTurn = Inverse(DiagonalTurn());
  for (int m = 0; m < kMoves; ++m) {
    f.table[0][m] = m;
    for (int r = 1; r < 3; ++r) {
      const Cubie c = Conjugate(MoveCube(f.table[r - 1][m]), backTurn);
      for (int k = 0; k < kMoves; ++k)
        if (MoveCube(k) == c) f.table[r][m] = k;
    }
  }
  return f;
}

}  // namespace

int MoveInFrame(int move, int rotation) {
  static const FrameMoves frames = MakeFrameMoves();
  return frames.table[rotation][move];
}

struct Solver::Direction {
  int rotation = 0;
  bool inverse = false;
  Cubie cube;
  int flip = 0, twist = 0, sliceSorted = 0, corners = 0, uEdges = 0, dEdges = 0;
  int distance = 0;  // phase-1 distance of the root
};

class Solver::Worker {
 public:
  Worker(Solver& solver, const TableView& t, std::vector<const Direction*> dirs)
      : solver_(solver), t_(t), dirs_(std::move(dirs)) {}

  void Run() {
    int depth = 99;
    for (const Direction* d : dirs_) depth = std::min(depth, d->distance);
    for (; depth + solver_.longestPhase2_ < kMaxPath && !solver_.StopRequested(); ++depth) {
      if (depth >= solver_.best_.load(std::memory_order_relaxed)) break;
      for (const Direction* d : dirs_) {
        if (d->distance > depth) continue;
        dir_ = d;
        Phase1(d->flip, d->twist, d->sliceSorted, d->corners, d->distance, depth, 0, -1);
        if (solver_.StopRequested()) break;
      }
    }
    solver_.nodes_.fetch_add(nodes_);
  }

 private:
  // dist: this node's phase-1 distance.
  void Phase1(int flip, int twist, int sliceSorted, int corners, int dist, int togo, int depth, int lastFace) {
    if (togo == 0) {
      StartPhase2(corners, sliceSorted, depth, lastFace);
      return;
    }
    // Inside the phase-2 group, no sequence of at most four moves that ends
    // outside the phase-2 moves comes back into it: nothing to find here.
    if (dist == 0 && togo <= 4) return;
    if ((++nodes_ & 0xFF) == 0 && solver_.StopRequested()) return;
    if (togo == 1) {
      // The last phase-1 move must reach the goal itself: compare the
      // coordinates instead of looking the distance up. It ends on a move
      // that leaves the phase-2 group; otherwise the same solution is found
      // with one phase-1 move less.
      for (int m = 0; m < kMoves; ++m) {
        if (IsPhase2Move(m) || !MayFollow(lastFace, FaceOf(m))) continue;
        const int slice1 = t_.sortedMove[sliceSorted * kMoves + m];
        if (t_.flipMove[flip * kMoves + m] != 0 || t_.twistMove[twist * kMoves + m] != 0 ||
            slice1 / 24 != kSolvedSliceSorted / 24)
          continue;
        path_[depth] = m;
        StartPhase2(t_.cornerMove[corners * kMoves + m], slice1, depth + 1, FaceOf(m));
        if (solver_.StopRequested()) return;
      }
      return;
    }
    // The children's coordinates first, and their distance entries fetched
    // together: the distance table is far larger than the caches.
    struct Child {
      int move, flip, twist, slice, flipSlice;
      const std::uint8_t* depth;
    } children[kMoves];
    int count = 0;
    for (int m = 0; m < kMoves; ++m) {
      if (!MayFollow(lastFace, FaceOf(m))) {
        m += 2;
        continue;
      }
      Child& c = children[count++];
      c.move = m;
      c.flip = t_.flipMove[flip * kMoves + m];
      c.twist = t_.twistMove[twist * kMoves + m];
      c.slice = t_.sortedMove[sliceSorted * kMoves + m];
      c.flipSlice = kFlips * (c.slice / 24) + c.flip;
      __builtin_prefetch(t_.flipSliceClass + c.flipSlice);
      __builtin_prefetch(t_.flipSliceSym + c.flipSlice);
    }
    for (int i = 0; i < count; ++i) {
      Child& c = children[i];
      c.depth = t_.phase1Depth + static_cast<std::size_t>(t_.flipSliceClass[c.flipSlice]) * kTwists +
                t_.twistConj[c.twist * kSyms + t_.flipSliceSym[c.flipSlice]];
      __builtin_prefetch(c.depth);
    }
    for (int i = 0; i < count; ++i) {
      const Child& c = children[i];
      if (*c.depth >= togo) continue;
      path_[depth] = c.move;
      Phase1(c.flip, c.twist, c.slice, t_.cornerMove[corners * kMoves + c.move], *c.depth, togo - 1, depth + 1,
             FaceOf(c.move));
      if (solver_.StopRequested()) return;
    }
  }

  void StartPhase2(int corners, int sliceSorted, int depth1, int lastFace) {
    const int room = solver_.best_.load(std::memory_order_relaxed) - 1 - depth1;
    const int sliceOrder = sliceSorted - kSolvedSliceSorted;
    if (room < 0 || t_.cornSliceDepth[corners * kSlicePerms + sliceOrder] > room) return;
    int u = dir_->uEdges, d = dir_->dEdges;
    for (int i = 0; i < depth1; ++i) {
      u = t_.sortedMove[u * kMoves + path_[i]];
      d = t_.sortedMove[d * kMoves + path_[i]];
    }
    const int ud = t_.udFromUAndD[u * kSlicePerms + d % kSlicePerms];
    const int distance = t_.Phase2Distance(corners, ud, sliceOrder);
    const int longest = std::min(room, solver_.longestPhase2_);
    for (int togo = distance; togo <= longest; ++togo)
      if (Phase2(corners, ud, sliceOrder, togo, depth1, lastFace)) {
        solver_.Offer(*dir_, path_, depth1 + togo);
        return;
      }
  }

  bool Phase2(int corners, int ud, int sliceOrder, int togo, int depth, int lastFace) {
    if (togo == 0) return corners == 0 && ud == 0 && sliceOrder == 0;
    if (solver_.StopRequested()) return false;
    struct Child {
      int move, corners, ud, slice;
      const std::uint8_t* depth;
    } children[10];
    int count = 0;
    for (int m : kPhase2Moves) {
      if (!MayFollow(lastFace, FaceOf(m))) continue;
      Child& c = children[count++];
      c.move = m;
      c.corners = t_.cornerMove[corners * kMoves + m];
      c.ud = t_.udEdgeMove[ud * kMoves + m];
      c.slice = t_.sortedMove[(kSolvedSliceSorted + sliceOrder) * kMoves + m] - kSolvedSliceSorted;
      c.depth = t_.phase2Depth + static_cast<std::size_t>(t_.cornerClass[c.corners]) * kUdEdgePerms +
                t_.udEdgeConj[c.ud * kSyms + t_.cornerSym[c.corners]];
      __builtin_prefetch(c.depth);
    }
    for (int i = 0; i < count; ++i) {
      const Child& c = children[i];
      if (*c.depth >= togo || t_.cornSliceDepth[c.corners * kSlicePerms + c.slice] >= togo) continue;
      path_[depth] = c.move;
      if (Phase2(c.corners, c.ud, c.slice, togo - 1, depth + 1, FaceOf(c.move))) return true;
    }
    return false;
  }

  Solver& solver_;
  const TableView& t_;
  std::vector<const Direction*> dirs_;
  const Direction* dir_ = nullptr;
  int path_[kMaxPath] = {};
  std::uint64_t nodes_ = 0;
};

void Solver::RequestStop() {
  stop_.store(true, std::memory_order_relaxed);
  std::lock_guard<std::mutex> guard(mutex_);
  finished_.notify_all();
}

void Solver::Offer(const Direction& dir, const int* path, int length) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (length >= best_.load(std::memory_order_relaxed)) return;
  std::vector<int> moves(path, path + length);
  if (dir.inverse) {
    std::reverse(moves.begin(), moves.end());
    for (int& m : moves) m = InverseMove(m);
  }
  for (int& m : moves) m = MoveInFrame(m, dir.rotation);
  if (!(Apply(cube_, moves) == Cubie{})) return;  // never reported unchecked
  best_.store(length, std::memory_order_relaxed);
  bestMoves_ = moves;
  if (onImproved_) onImproved_(moves);
  if (length <= target_) {
    stop_.store(true, std::memory_order_relaxed);
    finished_.notify_all();
  }
}

std::optional<std::vector<int>> Solver::Run(const Cubie& cube, const TableView& tables, const SolveOptions& options,
                                            const Improved& onImproved) {
  const auto start = std::chrono::steady_clock::now();
  {
    std::lock_guard<std::mutex> guard(mutex_);
    cube_ = cube;
    bestMoves_.reset();
    onImproved_ = onImproved;
    target_ = options.target;
    longestPhase2_ = std::clamp(options.longestPhase2, 1, kMaxPath / 2);
    best_.store(std::clamp(options.longest, 1, kMaxPath), std::memory_order_relaxed);
  }
  if (cube == Cubie{}) {
    std::lock_guard<std::mutex> guard(mutex_);
    bestMoves_ = std::vector<int>{};
    if (onImproved_) onImproved_({});
    return bestMoves_;
  }
  if (StopRequested()) return std::nullopt;

  // The six directions; one equal to an earlier one is left out.
  std::vector<Direction> dirs;
  Cubie turned = cube;
  for (int r = 0; r < 3; ++r) {
    for (int inv = 0; inv < 2; ++inv) {
      Direction d;
      d.rotation = r;
      d.inverse = inv == 1;
      d.cube = inv ? Inverse(turned) : turned;
      if (std::any_of(dirs.begin(), dirs.end(), [&](const Direction& e) { return e.cube == d.cube; })) continue;
      d.flip = Flip(d.cube);
      d.twist = Twist(d.cube);
      d.sliceSorted = SliceSorted(d.cube);
      d.corners = CornerPerm(d.cube);
      d.uEdges = UEdges(d.cube);
      d.dEdges = DEdges(d.cube);
      d.distance = tables.Phase1Distance(d.flip, d.sliceSorted / 24, d.twist);
      dirs.push_back(d);
    }
    turned = Conjugate(turned, DiagonalTurn());
  }

  int threads = options.threads > 0 ? options.threads : static_cast<int>(std::thread::hardware_concurrency());
  threads = std::clamp(threads, 1, static_cast<int>(dirs.size()));
  std::vector<std::unique_ptr<Worker>> workers;
  for (int w = 0; w < threads; ++w) {
    std::vector<const Direction*> mine;
    for (std::size_t i = static_cast<std::size_t>(w); i < dirs.size(); i += static_cast<std::size_t>(threads))
      mine.push_back(&dirs[i]);
    workers.push_back(std::make_unique<Worker>(*this, tables, std::move(mine)));
  }
  {
    std::lock_guard<std::mutex> guard(mutex_);
    running_ = threads;
  }
  std::vector<std::thread> pool;
  for (auto& worker : workers)
    pool.emplace_back([this, &worker] {
      worker->Run();
      std::lock_guard<std::mutex> guard(mutex_);
      --running_;
      finished_.notify_all();
    });
  {
    // This thread keeps the time: the search threads only poll the flag.
    std::unique_lock<std::mutex> lock(mutex_);
    auto done = [this] { return running_ == 0 || StopRequested(); };
    if (options.seconds > 0) {
      const auto deadline = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(options.seconds));
      if (!finished_.wait_until(lock, deadline, done)) stop_.store(true, std::memory_order_relaxed);
    } else {
      finished_.wait(lock, done);
    }
  }
  stop_.store(true, std::memory_order_relaxed);
  for (auto& t : pool) t.join();
  std::lock_guard<std::mutex> guard(mutex_);
  return bestMoves_;
}

}  // namespace fast
