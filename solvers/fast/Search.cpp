#include "solvers/fast/Search.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace fast {

namespace {

constexpr int kMaxPath = 40;
constexpr int kLongestPhase2 = 12;  // longer second phases cost more than they find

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
    for (; depth < kMaxPath - kLongestPhase2 && !solver_.StopRequested(); ++depth) {
      if (depth >= solver_.best_.load(std::memory_order_relaxed)) break;
      for (const Direction* d : dirs_) {
        if (d->distance > depth) continue;
        dir_ = d;
        Phase1(d->flip, d->twist, d->sliceSorted, d->corners, depth, 0, -1);
        if (solver_.StopRequested()) break;
      }
    }
    solver_.nodes_.fetch_add(nodes_);
  }

 private:
  void Phase1(int flip, int twist, int sliceSorted, int corners, int togo, int depth, int lastFace) {
    if (togo == 0) {
      StartPhase2(corners, sliceSorted, depth, lastFace);
      return;
    }
    if ((++nodes_ & 0xFF) == 0 && solver_.StopRequested()) return;
    for (int m = 0; m < kMoves; ++m) {
      const int face = FaceOf(m);
      if (!MayFollow(lastFace, face)) {
        m += 2;
        continue;
      }
      // Phase 1 ends on a move that leaves the phase-2 group: otherwise the
      // same solution is found with one phase-1 move less.
      if (togo == 1 && IsPhase2Move(m)) continue;
      const int flip1 = t_.flipMove[flip * kMoves + m];
      const int twist1 = t_.twistMove[twist * kMoves + m];
      const int slice1 = t_.sortedMove[sliceSorted * kMoves + m];
      if (t_.Phase1Distance(flip1, slice1 / 24, twist1) >= togo) continue;
      path_[depth] = m;
      Phase1(flip1, twist1, slice1, t_.cornerMove[corners * kMoves + m], togo - 1, depth + 1, face);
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
    const int longest = std::min(room, kLongestPhase2);
    for (int togo = distance; togo <= longest; ++togo)
      if (Phase2(corners, ud, sliceOrder, togo, depth1, lastFace)) {
        solver_.Offer(*dir_, path_, depth1 + togo);
        return;
      }
  }

  bool Phase2(int corners, int ud, int sliceOrder, int togo, int depth, int lastFace) {
    if (togo == 0) return corners == 0 && ud == 0 && sliceOrder == 0;
    if (solver_.StopRequested()) return false;
    for (int m : kPhase2Moves) {
      const int face = FaceOf(m);
      if (!MayFollow(lastFace, face)) continue;
      const int corners1 = t_.cornerMove[corners * kMoves + m];
      const int ud1 = t_.udEdgeMove[ud * kMoves + m];
      const int slice1 = t_.sortedMove[(kSolvedSliceSorted + sliceOrder) * kMoves + m] - kSolvedSliceSorted;
      if (t_.Phase2Distance(corners1, ud1, slice1) >= togo) continue;
      path_[depth] = m;
      if (Phase2(corners1, ud1, slice1, togo - 1, depth + 1, face)) return true;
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
