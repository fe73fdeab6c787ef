#include "solvers/nxn/BigCubeCentres.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <unordered_set>

#include "solvers/nxn/CentrePhases.h"
#include "solvers/nxn/NxNReduce.h"
#include "solvers/nxn/SharedTables.h"
#include "solvers/nxn/SlotMasks.h"

namespace nxn {

namespace {

constexpr int kFirstOrder = 6, kLastOrder = 7;
constexpr int kMaxOrbits = 6;
constexpr int kStages = 3;

// States kept per depth, solutions handed from one stage to the next, and the
// deepest a stage may go (a guard; real cubes need about half).
// A beam ranked by the tables' sum stalls a few moves short of the goal,
// where the last pieces need moves that undo others for a while: from its
// best states an exact search (bounded by the largest table distance) finishes.
struct Effort {
  size_t width;
  size_t keep;
  int maxDepth;
  size_t finishFrom;  // best states of each depth that try to finish
  int finishSum;      // ... when their sum is at most this
  int finishDepth;    // moves the exact search may add
  long finishNodes;   // per try
  long finishTotal;   // per stage
};
constexpr Effort kEffort[kLastOrder - kFirstOrder + 1] = {
    {600, 3, 40, 2, 4, 6, 200'000, 1'000'000},  // order 6
    {600, 3, 40, 2, 4, 6, 200'000, 1'000'000},  // order 7
};

using Masks = std::array<SlotMask, kMaxOrbits>;

// A permutation of an orbit's slots applied to a mask, a byte at a time.
struct SlotMap {
  std::array<std::array<SlotMask, 256>, 3> byByte{};
  SlotMask Apply(SlotMask m) const {
    return byByte[0][m & 0xFF] | byByte[1][(m >> 8) & 0xFF] | byByte[2][(m >> 16) & 0xFF];
  }
};

SlotMap MapOf(const std::array<std::uint8_t, kMaskSlots>& to) {
  SlotMap map;
  for (int k = 0; k < 3; ++k)
    for (int v = 0; v < 256; ++v)
      for (int b = 0; b < 8; ++b)
        if (v >> b & 1) map.byByte[k][v] |= SlotMask{1} << to[8 * k + b];
  return map;
}

struct StageMove {
  int axis, block, amount;
  MoveList codes;
  std::uint8_t wingFlips = 0;  // wing orbits whose permutation parity the move changes (bit each)
  std::array<BlockMove, kMaxOrbits> orbit;
};

struct Tables {
  int orbits = 0;
  std::array<std::vector<int>, kMaxOrbits> slots;  // centre stickers of each orbit
  std::vector<int> wingOrbits;                     // orbit id of each wing-parity bit
  std::vector<StageMove> moves;
  std::array<std::vector<int>, kStages> allowed;  // move indexes of each stage
  std::array<std::array<std::vector<std::uint8_t>, kMaxOrbits>, kStages> dist;
  // Stage 3's goals: each a whole-cube turn of the first (none at odd orders,
  // where the fixed middle centres name the goal); per goal and orbit, the
  // map that turns a mask into the first goal's frame, where the table is.
  std::vector<std::array<SlotMap, kMaxOrbits>> goalFrame;
};

std::vector<std::vector<int>> CentreOrbits(const Geometry& g) {
  std::vector<std::vector<int>> out;
  std::vector<int> ids;
  for (int c : g.centres) {
    auto at = std::find(ids.begin(), ids.end(), g.orbit[c]);
    if (at == ids.end()) {
      ids.push_back(g.orbit[c]);
      out.emplace_back();
      at = ids.end() - 1;
    }
    out[at - ids.begin()].push_back(c);
  }
  // Only the X-centres (on a face's diagonals): they act as the centres of a
  // 4×4×4 whose inner layers are the blocks' last layers.
  const int n = g.n, area = n * n;
  auto diagonal = [&](int c) { return (c % area) / n == c % n || (c % area) / n + c % n == n - 1; };
  std::erase_if(out, [&](const std::vector<int>& o) {
    return o.size() != static_cast<size_t>(kMaskSlots) || !diagonal(o[0]);
  });
  return out;
}

// Bit per wing orbit whose permutation parity the layer codes change.
std::uint8_t WingFlips(const Geometry& g, const std::vector<int>& wingOrbits, const MoveList& codes) {
  std::vector<int> where(g.count);
  for (int i = 0; i < g.count; ++i) where[i] = i;
  for (MoveCode c : codes) ApplyTurn(g, where, AxisOf(c), LayerOf(c), AmountOf(c));
  std::vector<int> destination(g.count), wingAt(g.count, -1);
  for (int dst = 0; dst < g.count; ++dst) destination[where[dst]] = dst;
  for (size_t w = 0; w < g.wings.size(); ++w) wingAt[g.wings[w][0]] = wingAt[g.wings[w][1]] = static_cast<int>(w);
  std::vector<int> perm(g.wings.size());
  for (size_t w = 0; w < g.wings.size(); ++w) perm[w] = wingAt[destination[g.wings[w][0]]];
  std::uint8_t flips = 0;
  std::vector<bool> seen(perm.size(), false);
  for (size_t w = 0; w < perm.size(); ++w) {
    if (seen[w]) continue;
    int length = 0;
    for (size_t x = w; !seen[x]; x = perm[x]) seen[x] = true, ++length;
    if (length % 2 == 0) {
      const auto bit = std::find(wingOrbits.begin(), wingOrbits.end(), g.orbit[g.wings[w][0]]) - wingOrbits.begin();
      flips ^= static_cast<std::uint8_t>(1u << bit);
    }
  }
  return flips;
}

std::unique_ptr<Tables> Build(int order) {
  const Geometry& g = GeometryOf(order);
  auto t = std::make_unique<Tables>();
  const auto orbits = CentreOrbits(g);
  t->orbits = static_cast<int>(orbits.size());
  for (int k = 0; k < t->orbits; ++k) t->slots[k] = orbits[k];
  for (const auto& w : g.wings)
    if (std::find(t->wingOrbits.begin(), t->wingOrbits.end(), g.orbit[w[0]]) == t->wingOrbits.end())
      t->wingOrbits.push_back(g.orbit[w[0]]);
  // Blocks of one axis: one, two or three layers from either face; the
  // middle layer of order 7 never turns, so its centres name the goal.
  const int n = order;
  const std::array<std::array<int, 2>, 6> blocks = {{{0, 0},
                                                       {0, 1},
                                                       {0, 2},
                                                       {n - 3, n - 1},
                                                       {n - 2, n - 1},
                                                       {n - 1, n - 1}}};
  for (int axis = 0; axis < 3; ++axis)
    for (int b = 0; b < static_cast<int>(blocks.size()); ++b)
      for (int amount = 1; amount <= 3; ++amount) {
        StageMove m{axis, b, amount, LayerRange(axis, blocks[b][0], blocks[b][1], amount), 0, {}};
        m.wingFlips = WingFlips(g, t->wingOrbits, m.codes);
        for (int k = 0; k < t->orbits; ++k)
          m.orbit[k] = MakeBlockMove(g, t->slots[k], axis, b, blocks[b][0], blocks[b][1], amount);
        const int index = static_cast<int>(t->moves.size());
        const bool keepsPlaces = blocks[b][0] == blocks[b][1] || amount == 2;
        t->moves.push_back(std::move(m));
        t->allowed[0].push_back(index);
        if (keepsPlaces || axis == 1) t->allowed[1].push_back(index);
        if (keepsPlaces) t->allowed[2].push_back(index);
      }
  constexpr int L = 1 << kFaceL, R = 1 << kFaceR, U = 1 << kFaceU, D = 1 << kFaceD, F = 1 << kFaceF,
                B = 1 << kFaceB;
  for (int k = 0; k < t->orbits; ++k) {
    auto movesOf = [&](int stage) {
      std::vector<BlockMove> out;
      for (int i : t->allowed[stage]) out.push_back(t->moves[i].orbit[k]);
      return out;
    };
    auto faces = [&](int bits) { return FaceSlots(g, t->slots[k], bits); };
    t->dist[0][k] = BuildDistances(movesOf(0), {faces(U | D)});
    t->dist[1][k] = BuildDistances(movesOf(1), {faces(L | R)});
    // Stage 3 follows the slots holding the first colour of each pair.
    t->dist[2][k] = BuildDistances(movesOf(2), {faces(U | L | F)});
  }
  // The other goals at even orders: the half turns about each axis, which
  // keep every pair on its axis and every stage's move set as it is.
  std::vector<int> goalFaces = {U | L | F};
  if (order % 2 == 0) goalFaces.insert(goalFaces.end(), {U | R | B, L | D | B, F | D | R});
  for (int goal : goalFaces) {
    for (const auto& rot : g.rotation) {
      std::array<SlotMap, kMaxOrbits> frame{};
      bool fits = true;
      for (int k = 0; k < t->orbits && fits; ++k) {
        std::array<std::uint8_t, kMaskSlots> to{};
        for (int i = 0; i < kMaskSlots; ++i) {
          const auto at = std::find(t->slots[k].begin(), t->slots[k].end(), rot[t->slots[k][i]]);
          if (at == t->slots[k].end()) {
            fits = false;
            break;
          }
          to[i] = static_cast<std::uint8_t>(at - t->slots[k].begin());
        }
        if (!fits) break;
        frame[k] = MapOf(to);
        auto faces = [&](int bits) { return FaceSlots(g, t->slots[k], bits); };
        fits = frame[k].Apply(faces(goal)) == faces(U | L | F) && frame[k].Apply(faces(U | D)) == faces(U | D) &&
               frame[k].Apply(faces(L | R)) == faces(L | R);
      }
      if (!fits) continue;
      t->goalFrame.push_back(frame);
      break;
    }
  }
  return t;
}

SharedTables<Tables, kLastOrder - kFirstOrder + 1> gTables;

const Tables* TablesOrNull(int order) {
  if (!HasBigCubeCentreStages(order)) return nullptr;
  return gTables.Get(order - kFirstOrder, [order] { return Build(order); });
}

using Path = std::vector<std::uint8_t>;  // move indexes
using Colours = std::array<std::array<std::uint8_t, kMaskSlots>, kMaxOrbits>;

// Where the search stands at the start of a stage.
struct Carry {
  Path path;            // all stages so far
  Colours colours{};    // of every orbit slot
  std::uint8_t parity;  // of the wing orbits, bit each
  int upDown = 0;       // the colour pair on U/D
  int leftRight = 0;    // on L/R
  Scheme target{};      // stage 3's first goal
  int goal = 0;         // stage 3's goal
  std::array<int, kStages> turns{};  // block turns of each stage
};

Colours Follow(const Tables& t, const Path& path, Colours c) {
  for (std::uint8_t i : path)
    for (int k = 0; k < t.orbits; ++k) {
      std::array<std::uint8_t, kMaskSlots> next{};
      const auto& to = t.moves[i].orbit[k].to;
      for (int s = 0; s < kMaskSlots; ++s) next[to[s]] = c[k][s];
      c[k] = next;
    }
  return c;
}

Masks MaskOf(const Tables& t, const Colours& c, std::uint32_t colours) {
  Masks m{};
  for (int k = 0; k < t.orbits; ++k)
    for (int s = 0; s < kMaskSlots; ++s)
      if (colours >> c[k][s] & 1) m[k] |= SlotMask{1} << s;
  return m;
}

std::uint32_t FirstColours(const Scheme& target) {
  return 1u << target[kFaceL] | 1u << target[kFaceU] | 1u << target[kFaceF];
}

struct Node {
  Masks a{};  // the masks the stage's tables read
  Masks b{};  // stage 2: the first colours, for stage 3's reach
  std::uint8_t parity = 0;
  std::int8_t lastAxis = -1, lastBlock = -1;
  std::uint8_t move = 0;
  int start = 0;   // index into the stage's starts
  int parent = -1;  // in the previous depth
  int score = 0;   // sum of the orbits' table distances (−1: some orbit cannot get there)
  int bound = 0;   // their largest, a lower bound on the moves left
};

std::uint64_t KeyOf(const Node& x, int orbits) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ x.parity;
  for (int k = 0; k < orbits; ++k) {
    h = (h ^ x.a[k]) * 0x100000001B3ull;
    h = (h ^ x.b[k]) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
  }
  return h;
}

// Sets in y what turning x by mv gives: the stage's masks, the wing
// parities and the last turn.
void TurnInto(const Tables& t, int stage, const Node& x, const StageMove& mv, Node& y) {
  for (int k = 0; k < t.orbits; ++k) {
    y.a[k] = mv.orbit[k].Apply(x.a[k]);
    if (stage == 1) y.b[k] = mv.orbit[k].Apply(x.b[k]);
  }
  y.parity = x.parity ^ mv.wingFlips;
  y.lastAxis = static_cast<std::int8_t>(mv.axis);
  y.lastBlock = static_cast<std::int8_t>(mv.block);
}

struct StageSolution {
  int start;
  Path path;
};

template <class Score, class Goal>
bool Finish(const Tables& t, int stage, const Node& x, int budget, const Score& score, const Goal& goal, Path& path,
            long& nodes) {
  if (budget == 0) return x.score == 0 && goal(x);
  if (--nodes < 0) return false;
  for (int m : t.allowed[stage]) {
    const StageMove& mv = t.moves[m];
    if (!MayFollow(x.lastAxis, x.lastBlock, mv.axis, mv.block)) continue;
    Node y = x;
    TurnInto(t, stage, x, mv, y);
    y.score = score(y);
    if (y.score < 0 || y.bound >= budget) continue;
    path.push_back(static_cast<std::uint8_t>(m));
    if (Finish(t, stage, y, budget - 1, score, goal, path, nodes)) return true;
    path.pop_back();
    if (nodes < 0) return false;
  }
  return false;
}

// One stage's beam search from every start at once: at each depth the
// `width` states with the smallest table sum go on; the first depth that
// reaches goals returns up to `keep` of them.
template <class Score, class Goal>
std::vector<StageSolution> Beam(const Tables& t, int stage, std::vector<Node> level, const Effort& effort,
                                const Score& score, const Goal& goal) {
  std::vector<std::vector<Node>> depths;
  std::vector<StageSolution> out;
  auto pathOf = [&](int depth, int index) {
    Path p;
    for (int d = depth; d > 0; --d) {
      p.push_back(depths[d][index].move);
      index = depths[d][index].parent;
    }
    std::reverse(p.begin(), p.end());
    return StageSolution{depths[0][index].start, p};
  };
  // The best states of a depth, finished by the exact search where it can,
  // within a budget for the whole stage (a stuck beam gives up).
  long finishLeft = effort.finishTotal;
  auto tryFinish = [&](int depth) {
    const auto& now = depths[depth];
    for (size_t i = 0; i < now.size() && i < effort.finishFrom && out.size() < effort.keep; ++i) {
      if (now[i].score > effort.finishSum) break;
      for (int extra = now[i].bound; extra <= effort.finishDepth && finishLeft > 0; ++extra) {
        Path rest;
        long nodes = std::min(effort.finishNodes, finishLeft);
        const bool done = Finish(t, stage, now[i], extra, score, goal, rest, nodes);
        finishLeft -= std::min(effort.finishNodes, finishLeft) - std::max(nodes, 0L);
        if (!done) continue;
        StageSolution sol = pathOf(depth, static_cast<int>(i));
        sol.path.insert(sol.path.end(), rest.begin(), rest.end());
        out.push_back(std::move(sol));
        break;
      }
    }
  };
  for (auto& x : level) x.score = score(x);
  auto byScore = [](const Node& u, const Node& v) { return u.score < v.score; };
  std::sort(level.begin(), level.end(), byScore);
  depths.push_back(level);
  tryFinish(0);
  std::unordered_set<std::uint64_t> seen;
  for (int depth = 1; out.empty() && finishLeft > 0 && depth <= effort.maxDepth; ++depth) {
    const std::vector<Node>& from = depths.back();
    std::vector<Node> next;
    seen.clear();
    for (size_t i = 0; i < from.size(); ++i) {
      const Node& x = from[i];
      for (int m : t.allowed[stage]) {
        const StageMove& mv = t.moves[m];
        if (!MayFollow(x.lastAxis, x.lastBlock, mv.axis, mv.block)) continue;
        Node y;
        TurnInto(t, stage, x, mv, y);
        y.move = static_cast<std::uint8_t>(m);
        y.start = x.start;
        y.parent = static_cast<int>(i);
        y.score = score(y);
        if (y.score < 0 || !seen.insert(KeyOf(y, t.orbits)).second) continue;
        next.push_back(y);
      }
    }
    if (next.empty()) break;
    if (next.size() > effort.width) {
      std::nth_element(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(effort.width), next.end(), byScore);
      next.resize(effort.width);
    }
    std::sort(next.begin(), next.end(), byScore);
    depths.push_back(std::move(next));
    tryFinish(depth);
  }
  return out;
}

int BlockTurns(const Tables& t, int order, const Path& path) {
  MoveList moves;
  for (std::uint8_t i : path) moves.insert(moves.end(), t.moves[i].codes.begin(), t.moves[i].codes.end());
  Simplify(moves);
  return BlockTurnCount(order, moves);
}

}  // namespace

bool HasBigCubeCentreStages(int order) { return order >= kFirstOrder && order <= kLastOrder; }

bool BigCubeCentreTablesReady(int order) { return TablesOrNull(order) != nullptr; }

std::size_t BigCubeCentreTableBytes(int order) {
  const Tables* built = HasBigCubeCentreStages(order) ? gTables.IfBuilt(order - kFirstOrder) : nullptr;
  if (!built) return 0;
  const Tables& t = *built;
  std::size_t bytes = t.moves.size() * sizeof(StageMove) + t.goalFrame.size() * sizeof(t.goalFrame[0]);
  for (const auto& stage : t.dist)
    for (const auto& d : stage) bytes += d.size();
  return bytes;
}

std::vector<CentreSolution> SolveBigCubeCentres(const Geometry& g, const Stickers& s, const Scheme& scheme,
                                                size_t count, bool retryStalled) {
  const Tables* tp = TablesOrNull(g.n);
  if (tp == nullptr) return {};
  const Tables& t = *tp;
  const Effort& effort = kEffort[g.n - kFirstOrder];
  const bool evenOrder = g.n % 2 == 0;
  constexpr int kPairLR = 0, kPairUD = 1;

  Carry first;
  for (int k = 0; k < t.orbits; ++k)
    for (int i = 0; i < kMaskSlots; ++i) first.colours[k][i] = s[t.slots[k][i]];
  first.parity = 0;
  const auto parities = WingOrbitParities(g, s, scheme);
  for (size_t w = 0; w < t.wingOrbits.size(); ++w)
    if (parities.at(t.wingOrbits[w])) first.parity |= static_cast<std::uint8_t>(1u << w);

  auto sumOf = [&](int stage, const Masks& m, const SlotMap* frame, int* largest = nullptr) {
    int sum = 0, most = 0;
    for (int k = 0; k < t.orbits; ++k) {
      const int d = t.dist[stage][k][frame ? frame[k].Apply(m[k]) : m[k]];
      if (d == kUnreached) return -1;
      sum += d;
      most = std::max(most, d);
    }
    if (largest) *largest = most;
    return sum;
  };

  // Stage 1: a pair onto U/D (each pair at even orders).
  std::vector<Carry> starts;
  std::vector<Node> level;
  for (int p = 0; p < 3; ++p) {
    if (!evenOrder && p != kPairUD) continue;
    Carry c = first;
    c.upDown = p;
    Node x;
    x.a = MaskOf(t, c.colours, PairColours(scheme, p));
    x.parity = c.parity;
    x.start = static_cast<int>(starts.size());
    starts.push_back(c);
    level.push_back(x);
  }
  auto next = [&](int stage, const std::vector<StageSolution>& found, std::vector<Carry>& carried) {
    std::vector<Carry> out;
    for (const StageSolution& f : found) {
      Carry c = carried[f.start];
      c.colours = Follow(t, f.path, c.colours);
      for (std::uint8_t i : f.path) c.parity ^= t.moves[i].wingFlips;
      c.path.insert(c.path.end(), f.path.begin(), f.path.end());
      c.turns[stage] = BlockTurns(t, g.n, f.path);
      out.push_back(std::move(c));
    }
    return out;
  };
  auto stage1 = Beam(t, 0, level, effort, [&](Node& x) { return sumOf(0, x.a, nullptr, &x.bound); },
                     [](const Node& x) { return x.score == 0; });
  std::vector<Carry> after1 = next(0, stage1, starts);

  // Stage 2: a second pair onto L/R, ending where every wing orbit is even
  // and stage 3 can reach one of its goals.
  starts.clear();
  level.clear();
  for (const Carry& c1 : after1)
    for (int q = 0; q < 3; ++q) {
      if (q == c1.upDown || (!evenOrder && q != kPairLR)) continue;
      Carry c = c1;
      c.leftRight = q;
      c.target = TargetFor(g, scheme, c.upDown, q);
      Node x;
      x.a = MaskOf(t, c.colours, PairColours(scheme, q));
      x.b = MaskOf(t, c.colours, FirstColours(c.target));
      x.parity = c.parity;
      x.start = static_cast<int>(starts.size());
      starts.push_back(c);
      level.push_back(x);
    }
  auto bestGoal = [&](const Masks& b, int& goal) {
    int best = -1;
    for (size_t i = 0; i < t.goalFrame.size(); ++i) {
      const int sum = sumOf(2, b, t.goalFrame[i].data());
      if (sum >= 0 && (best < 0 || sum < best)) best = sum, goal = static_cast<int>(i);
    }
    return best;
  };
  // The tables do not see the wing parities: the beam can fill with states
  // whose pairs are home but whose parities are odd, and a quarter turn that
  // mends a parity scatters the pairs again. When that stalls the stage, it
  // runs again with each odd wing orbit counted as a few moves left (the
  // weight that gets through varies by cube).
  auto stage2With = [&](int parityWeight) {
    return Beam(
        t, 1, level, effort,
        [&](Node& x) {
          const int sum = sumOf(1, x.a, nullptr, &x.bound);
          return sum < 0 ? sum : sum + parityWeight * std::popcount(x.parity);
        },
        [&](const Node& x) {
          int goal = 0;
          return x.score == 0 && x.parity == 0 && bestGoal(x.b, goal) >= 0;
        });
  };
  constexpr int kOddParityWeights[] = {0, 2, 1, 4};  // tried in turn while the stage finds nothing
  std::vector<StageSolution> stage2;
  for (int weight : kOddParityWeights)
    if (stage2.empty() && (weight == 0 || retryStalled)) stage2 = stage2With(weight);
  std::vector<Carry> after2 = next(1, stage2, starts);

  // Stage 3: every centre home, towards the nearest goal.
  starts.clear();
  level.clear();
  for (Carry& c : after2) {
    Node x;
    x.a = MaskOf(t, c.colours, FirstColours(c.target));
    if (bestGoal(x.a, c.goal) < 0) continue;
    x.parity = c.parity;
    x.start = static_cast<int>(starts.size());
    starts.push_back(c);
    level.push_back(x);
  }
  auto stage3 = Beam(t, 2, level, effort,
                     [&](Node& x) { return sumOf(2, x.a, t.goalFrame[starts[x.start].goal].data(), &x.bound); },
                     [](const Node& x) { return x.score == 0; });
  std::vector<Carry> after3 = next(2, stage3, starts);

  std::vector<CentreSolution> out;
  for (const Carry& c : after3) {
    CentreSolution sol;
    for (std::uint8_t i : c.path) sol.moves.insert(sol.moves.end(), t.moves[i].codes.begin(), t.moves[i].codes.end());
    Simplify(sol.moves);
    sol.blockTurns = BlockTurnCount(g.n, sol.moves);
    sol.phaseTurns = c.turns;
    // The scheme the centres ended in: the colour on each face of the first orbit.
    for (int i = 0; i < kMaskSlots; ++i) sol.target[g.face[t.slots[0][i]]] = c.colours[0][i];
    sol.wingParity = c.parity;
    out.push_back(std::move(sol));
  }
  std::stable_sort(out.begin(), out.end(), [](const CentreSolution& a, const CentreSolution& b) {
    return a.blockTurns != b.blockTurns ? a.blockTurns < b.blockTurns : a.moves.size() < b.moves.size();
  });
  if (out.size() > count) out.resize(count);
  return out;
}

}  // namespace nxn
