#include "solvers/fast/Search.h"

#include <algorithm>
#include <bit>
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

// The moves that may follow a move of each face (MayFollow as masks).
struct FollowMasks {
  std::uint32_t mask[kFaces] = {};
  FollowMasks() {
    for (int last = 0; last < kFaces; ++last)
      for (int m = 0; m < kMoves; ++m)
        if (MayFollow(last, FaceOf(m))) mask[last] |= 1u << m;
  }
};
const FollowMasks kFollowMasks;
const std::uint32_t* const kFollowing = kFollowMasks.mask;

std::uint32_t Phase2Turns() {
  std::uint32_t mask = 0;
  for (int m : kPhase2Moves) mask |= 1u << m;
  return mask;
}
const std::uint32_t kPhase2Turns = Phase2Turns();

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
  std::uint32_t entry = 0;  // and its phase-1 entry, seen through symmetry sym
  int sym = 0;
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
        uAt_[0] = d->uEdges;
        dAt_[0] = d->dEdges;
        known_ = 0;
        Phase1(d->flip, d->twist, d->sliceSorted, d->corners, d->distance,
               t_.Phase1Turns(d->entry, d->sym, depth - d->distance), depth, 0);
        if (solver_.StopRequested()) break;
      }
    }
    solver_.nodes_.fetch_add(nodes_);
  }

 private:
  // dist: this node's phase-1 distance; turns: the moves after which the
  // goal is still within togo − 1 moves, and that may follow the last one.
  void Phase1(int flip, int twist, int sliceSorted, int corners, int dist, std::uint32_t turns, int togo, int depth) {
    if (togo == 0) {
      StartPhase2(corners, sliceSorted, depth, depth > 0 ? FaceOf(path_[depth - 1]) : -1);
      return;
    }
    // Inside the phase-2 group, no sequence of at most four moves that ends
    // outside the phase-2 moves comes back into it: nothing to find here.
    if (dist == 0 && togo <= 4) return;
    if ((++nodes_ & 0xFF) == 0 && solver_.StopRequested()) return;
    if (togo == 1) {
      // The last move must reach the goal itself: the coordinates tell, from
      // rows of the small move tables, without a look-up in the large table.
      // It leaves the phase-2 group; otherwise the same solution is found
      // with one phase-1 move less.
      for (std::uint32_t left = turns & ~kPhase2Turns; left; left &= left - 1) {
        const int m = std::countr_zero(left);
        if (t_.flipMove[flip * kMoves + m] != 0 || t_.twistMove[twist * kMoves + m] != 0) continue;
        const int slice1 = t_.sortedMove[sliceSorted * kMoves + m];
        if (slice1 / 24 != kSolvedSliceSorted / 24) continue;
        path_[depth] = m;
        known_ = std::min(known_, depth);
        StartPhase2(t_.cornerMove[corners * kMoves + m], slice1, depth + 1, FaceOf(m));
        if (solver_.StopRequested()) return;
      }
      return;
    }
    if (togo == 2) {
      // Two moves to go: the children need no look-up, their last move is
      // found from the coordinates as above. Children already in the phase-2
      // group are left out (see the rule above).
      for (std::uint32_t left = turns; left; left &= left - 1) {
        const int m = std::countr_zero(left);
        const int flip1 = t_.flipMove[flip * kMoves + m], twist1 = t_.twistMove[twist * kMoves + m];
        const int slice1 = t_.sortedMove[sliceSorted * kMoves + m];
        if (flip1 == 0 && twist1 == 0 && slice1 / 24 == kSolvedSliceSorted / 24) continue;
        path_[depth] = m;
        known_ = std::min(known_, depth);
        Phase1(flip1, twist1, slice1, t_.cornerMove[corners * kMoves + m], 1, kFollowing[FaceOf(m)], 1, depth + 1);
        if (solver_.StopRequested()) return;
      }
      return;
    }
    // The children's coordinates first, and their entries fetched together:
    // the phase-1 table is far larger than the caches.
    struct Child {
      int move, flip, twist, slice, flipSlice, sym;
      const std::uint32_t* entry;
    } children[kMoves];
    int count = 0;
    for (std::uint32_t left = turns; left; left &= left - 1) {
      const int m = std::countr_zero(left);
      Child& c = children[count++];
      c.move = m;
      c.flip = t_.flipMove[flip * kMoves + m];
      c.twist = t_.twistMove[twist * kMoves + m];
      c.slice = t_.sortedMove[sliceSorted * kMoves + m];
      c.flipSlice = kFlips * (c.slice / 24) + c.flip;
      __builtin_prefetch(t_.flipSliceClassSym + c.flipSlice);
    }
    for (int i = 0; i < count; ++i) {
      Child& c = children[i];
      c.entry = t_.phase1 + t_.Phase1Index(c.flipSlice, c.twist, c.sym);
      __builtin_prefetch(c.entry);
    }
    for (int i = 0; i < count; ++i) {
      const Child& c = children[i];
      const std::uint32_t entry = *c.entry;
      const int d = static_cast<int>(entry & 0xFF);
      if (d >= togo) continue;
      path_[depth] = c.move;
      known_ = std::min(known_, depth);
      Phase1(c.flip, c.twist, c.slice, t_.cornerMove[corners * kMoves + c.move], d,
             t_.Phase1Turns(entry, c.sym, togo - 1 - d) & kFollowing[FaceOf(c.move)], togo - 1, depth + 1);
      if (solver_.StopRequested()) return;
    }
  }

  void StartPhase2(int corners, int sliceSorted, int depth1, int lastFace) {
    const int room = solver_.best_.load(std::memory_order_relaxed) - 1 - depth1;
    const int sliceOrder = sliceSorted - kSolvedSliceSorted;
    if (room < 0 || t_.cornSliceDepth[corners * kSlicePerms + sliceOrder] > room) return;
    // The U and D edges along the path, kept for the part of it that has
    // not changed since the last phase 2.
    for (int i = std::max(known_, 0); i < depth1; ++i) {
      uAt_[i + 1] = t_.sortedMove[uAt_[i] * kMoves + path_[i]];
      dAt_[i + 1] = t_.sortedMove[dAt_[i] * kMoves + path_[i]];
    }
    known_ = depth1;
    const int ud = t_.udFromUAndD[uAt_[depth1] * kSlicePerms + dAt_[depth1] % kSlicePerms];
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
  int uAt_[kMaxPath + 1] = {};  // U and D edges after the first i moves of the path, for i ≤ known_
  int dAt_[kMaxPath + 1] = {};
  int known_ = 0;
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
      d.entry = tables.phase1[tables.Phase1Index(kFlips * (d.sliceSorted / 24) + d.flip, d.twist, d.sym)];
      d.distance = static_cast<int>(d.entry & 0xFF);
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
