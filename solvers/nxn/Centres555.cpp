#include "solvers/nxn/Centres555.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_set>

#include "solvers/nxn/NxNReduce.h"
#include "solvers/nxn/SharedTables.h"
#include "solvers/nxn/SlotMasks.h"

namespace nxn {

namespace {

constexpr int kOrder = 5;
constexpr int kOrbits = 2;
constexpr int kStages = 3;

// How hard each stage looks. The beam keeps `width` states a depth; the first
// depth that reaches the goal and `slack` depths after it hand on up to `keep`
// solutions. From the `finishFrom` best states of a depth whose bound is at
// most `finishBound`, an exact search of up to `finishExtra` moves tries to
// finish, within `finishNodes` nodes per try and `finishTotal` per stage.
struct Effort {
  size_t width;
  size_t keep;
  int slack;
  int maxDepth;  // a guard; real cubes need about half
  size_t finishFrom;
  int finishBound;
  int finishExtra;
  long finishNodes;
  long finishTotal;
  size_t partial;  // unfinished paths handed on when nothing reaches the goal
};
using Efforts = std::array<Effort, kStages>;
constexpr Efforts kEffort = {{
    {1500, 12, 2, 24, 2, 3, 6, 100'000, 600'000, 0},
    {4000, 24, 2, 30, 2, 3, 6, 300'000, 2'000'000, 0},
    {1500, 1000, 1, 20, 2, 3, 6, 100'000, 600'000, 4},
}};
// A second try on the cubes where the second stage's beam stalled on every
// start: more starts and a wider beam (a few cubes in a hundred, each about a
// second more).
constexpr Efforts kRetryEffort = {{
    {3000, 30, 3, 24, 2, 3, 6, 100'000, 600'000, 0},
    {12000, 24, 2, 30, 2, 3, 6, 300'000, 2'000'000, 0},
    {1500, 1000, 1, 20, 2, 3, 6, 100'000, 600'000, 4},
}};

// Depths without a better best state after which a beam counts as stuck.
constexpr int kStall = 4;

using Masks = std::array<SlotMask, kOrbits>;
using Path = std::vector<std::uint8_t>;  // move indexes
using Colours = std::array<std::array<std::uint8_t, kMaskSlots>, kOrbits>;

struct StageMove {
  int axis = 0, block = 0, amount = 0;
  bool flipsWings = false;  // a wide quarter turn: one 4-cycle of the wings in its inner layer
  std::uint8_t turnsMiddles = 0;  // a three-layer half turn: the middles' half turn about the axis (Frame)
  MoveList codes;
  std::array<BlockMove, kOrbits> orbit;
};

struct Tables {
  std::array<std::vector<int>, kOrbits> slots;  // centre stickers of the X- and +-orbit
  std::vector<StageMove> moves;
  std::array<std::vector<int>, kStages> allowed;  // move indexes of each stage
  std::array<std::array<std::vector<std::uint8_t>, kOrbits>, kStages> dist;
  // Stage 3's goal of each orbit in each frame of the middles.
  std::array<std::array<SlotMask, 4>, kOrbits> home{};
  // Stage 3 per axis, both orbits together: the 8 slots of each orbit on the
  // axis's two faces, packed into 8 bits each (byte by byte through `pack`),
  // with the middles' frame above them index the exact distance of that
  // axis's centres from home. The orbits' own tables miss how the two orbits
  // and the middles are tied; these see it on each axis.
  std::array<std::array<std::array<std::array<std::uint8_t, 256>, 3>, kOrbits>, 3> pack{};
  std::array<std::vector<std::uint8_t>, 3> axisDist;

  int AxisIndex(int axis, const Masks& m, int frame) const {
    int index = frame << 16;
    for (int k = 0; k < kOrbits; ++k) {
      const auto& p = pack[axis][k];
      index |= (p[0][m[k] & 0xFF] | p[1][(m[k] >> 8) & 0xFF] | p[2][(m[k] >> 16) & 0xFF]) << (8 * k);
    }
    return index;
  }
};

// The axes' joint tables of stage 3 (256 KB each).
void BuildAxisTables(const Geometry& g, Tables& t) {
  constexpr std::array<int, 3> kAxisFaces = {1 << kFaceL | 1 << kFaceR, 1 << kFaceU | 1 << kFaceD,
                                             1 << kFaceF | 1 << kFaceB};
  for (int axis = 0; axis < 3; ++axis) {
    std::array<std::array<int, 8>, kOrbits> slotOfBit{};  // the slot behind each packed bit
    for (int k = 0; k < kOrbits; ++k) {
      int bit = 0;
      for (int slot = 0; slot < kMaskSlots; ++slot) {
        if (!(kAxisFaces[axis] >> g.face[t.slots[k][slot]] & 1)) continue;
        slotOfBit[k][bit] = slot;
        for (int v = 0; v < 256; ++v)
          if (v >> (slot % 8) & 1) t.pack[axis][k][slot / 8][v] |= static_cast<std::uint8_t>(1u << bit);
        ++bit;
      }
    }
    auto unpack = [&](int index) {  // the masks; the frame is index >> 16
      Masks m{};
      for (int k = 0; k < kOrbits; ++k)
        for (int bit = 0; bit < 8; ++bit)
          if (index >> (8 * k + bit) & 1) m[k] |= SlotMask{1} << slotOfBit[k][bit];
      return m;
    };
    auto& dist = t.axisDist[axis];
    dist.assign(1 << 18, kUnreached);
    std::vector<int> frontier, next;
    for (int f = 0; f < 4; ++f) {
      const int goal = t.AxisIndex(axis, {t.home[0][f], t.home[1][f]}, f);
      if (dist[goal] == kUnreached) frontier.push_back(goal);
      dist[goal] = 0;
    }
    for (std::uint8_t depth = 1; !frontier.empty(); ++depth) {
      next.clear();
      for (int at : frontier) {
        const Masks m = unpack(at);
        for (int i : t.allowed[2]) {
          const Masks to = {t.moves[i].orbit[0].Apply(m[0]), t.moves[i].orbit[1].Apply(m[1])};
          const int index = t.AxisIndex(axis, to, (at >> 16) ^ t.moves[i].turnsMiddles);
          if (dist[index] != kUnreached) continue;
          dist[index] = depth;
          next.push_back(index);
        }
      }
      frontier.swap(next);
    }
  }
}

std::unique_ptr<Tables> Build() {
  const Geometry& g = GeometryOf(kOrder);
  auto t = std::make_unique<Tables>();
  std::vector<int> ids;
  std::vector<std::vector<int>> orbits;
  for (int c : g.centres) {
    auto at = std::find(ids.begin(), ids.end(), g.orbit[c]);
    if (at == ids.end()) {
      ids.push_back(g.orbit[c]);
      orbits.emplace_back();
      at = ids.end() - 1;
    }
    orbits[at - ids.begin()].push_back(c);
  }
  std::erase_if(orbits, [](const std::vector<int>& o) { return o.size() != static_cast<size_t>(kMaskSlots); });
  if (orbits.size() != kOrbits) return nullptr;
  for (int k = 0; k < kOrbits; ++k) t->slots[k] = orbits[k];
  // Blocks of one axis: the outer layer at each end, the wide pair there
  // and, for stage 3, three layers from either end (half turns only): those
  // turn the middles half round as well, which is a whole-cube half turn
  // and a wide half turn from the other side. Without them the two orbits
  // are tied in stage 3 in ways their tables cannot see, and the search stalls
  // one or two pieces short.
  const std::array<std::array<int, 2>, 6> blocks = {{{0, 0}, {0, 1}, {0, 2}, {2, 4}, {3, 4}, {4, 4}}};
  for (int axis = 0; axis < 3; ++axis)
    for (int b = 0; b < static_cast<int>(blocks.size()); ++b)
      for (int amount = 1; amount <= 3; ++amount) {
        const int depth = blocks[b][1] - blocks[b][0] + 1;
        if (depth == 3 && amount != 2) continue;
        StageMove m{axis, b, amount, depth == 2 && amount != 2, static_cast<std::uint8_t>(depth == 3 ? axis + 1 : 0),
                    LayerRange(axis, blocks[b][0], blocks[b][1], amount), {}};
        for (int k = 0; k < kOrbits; ++k)
          m.orbit[k] = MakeBlockMove(g, t->slots[k], axis, b, blocks[b][0], blocks[b][1], amount);
        const int index = static_cast<int>(t->moves.size());
        t->moves.push_back(std::move(m));
        const bool keepsPlaces = depth == 1 || amount == 2;
        if (depth < 3) t->allowed[0].push_back(index);
        if (depth < 3 && (keepsPlaces || axis == 1)) t->allowed[1].push_back(index);
        if (keepsPlaces) t->allowed[2].push_back(index);
      }
  constexpr int L = 1 << kFaceL, R = 1 << kFaceR, U = 1 << kFaceU, D = 1 << kFaceD, F = 1 << kFaceF,
                B = 1 << kFaceB;
  // Where the first colour of each pair (the goal's L, U and F) ends in each
  // frame: as placed; after a half turn about the L–R, U–D or F–B axis.
  constexpr std::array<int, 4> kHomeFaces = {U | L | F, L | D | B, U | R | B, F | D | R};
  const std::array<int, 2> stagedFaces = {U | D, L | R};
  for (int stage = 0; stage < kStages; ++stage)
    for (int k = 0; k < kOrbits; ++k) {
      std::vector<BlockMove> moves;
      for (int i : t->allowed[stage]) moves.push_back(t->moves[i].orbit[k]);
      std::vector<SlotMask> goals;
      if (stage < 2) goals.push_back(FaceSlots(g, t->slots[k], stagedFaces[stage]));
      for (int f = 0; f < 4 && stage == 2; ++f) goals.push_back(t->home[k][f] = FaceSlots(g, t->slots[k], kHomeFaces[f]));
      t->dist[stage][k] = BuildDistances(moves, goals);
    }
  BuildAxisTables(g, *t);
  return t;
}

SharedTables<Tables> gTables;

const Tables* TablesOrNull() { return gTables.Get(0, Build); }

// A state of a stage's beam.
struct Node {
  Masks a{};  // the masks the stage's tables read
  Masks b{};  // stage 1: the L/R colours (told apart only); stage 2: the goal's L, U and F colours, for stage 3
  std::uint8_t parity = 0;  // of the wings' permutation
  std::uint8_t frame = 0;   // the middles' half turn so far: 0 none, else 1 + its axis
  std::int8_t lastAxis = -1, lastBlock = -1;
  std::uint8_t move = 0;
  int start = 0;    // index into the stage's starts
  int parent = -1;  // in the previous depth; −1 for a start
  int score = 0;    // the orbits' table distances summed, plus one for each unmet end condition; −1: unreachable
  int bound = 0;    // a lower bound on the moves left
};

// Scores and ends of the three stages.
struct Stages {
  const Tables& t;

  void Score(int stage, Node& x) const {
    int sum = 0, most = 0;
    for (int k = 0; k < kOrbits; ++k) {
      const int d = t.dist[stage][k][x.a[k]];
      if (d == kUnreached) {
        x.score = -1;
        return;
      }
      sum += d;
      most = std::max(most, d);
    }
    if (stage == 1) {
      // Stage 2 ends with the wings even and stage 3's goal in reach.
      int unmet = x.parity;
      for (int k = 0; k < kOrbits; ++k) unmet += t.dist[2][k][x.b[k]] == kUnreached;
      sum += std::min(unmet, 1);
      if (most == 0 && unmet > 0) most = 1;
    }
    if (stage == 2) {
      // Ranked by the axes' joint distances, which see how the orbits are tied.
      sum = 0;
      for (int axis = 0; axis < 3; ++axis) {
        const int d = t.axisDist[axis][t.AxisIndex(axis, x.a, x.frame)];
        if (d == kUnreached) {
          x.score = -1;
          return;
        }
        sum += d;
        most = std::max(most, d);
      }
    }
    x.score = sum;
    x.bound = most;
  }
  bool Goal(const Node& x) const { return x.score == 0; }

  Node Step(int stage, const Node& x, int m) const {
    const StageMove& mv = t.moves[m];
    Node y;
    for (int k = 0; k < kOrbits; ++k) {
      y.a[k] = mv.orbit[k].Apply(x.a[k]);
      y.b[k] = mv.orbit[k].Apply(x.b[k]);
    }
    y.parity = static_cast<std::uint8_t>(x.parity ^ mv.flipsWings);
    y.frame = static_cast<std::uint8_t>(x.frame ^ mv.turnsMiddles);
    y.lastAxis = static_cast<std::int8_t>(mv.axis);
    y.lastBlock = static_cast<std::int8_t>(mv.block);
    y.move = static_cast<std::uint8_t>(m);
    y.start = x.start;
    Score(stage, y);
    return y;
  }
};

std::uint64_t KeyOf(const Node& x) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ x.parity ^ static_cast<std::uint64_t>(x.frame) << 8;
  for (int k = 0; k < kOrbits; ++k) {
    h = (h ^ x.a[k]) * 0x100000001B3ull;
    h = (h ^ x.b[k]) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
  }
  return h;
}

// Every path of exactly `budget` moves from x into the stage's goal; the
// first found is kept.
bool Finish(const Stages& st, int stage, const Node& x, int budget, Path& path, long& nodes) {
  if (budget == 0) return st.Goal(x);
  if (--nodes < 0) return false;
  for (int m : st.t.allowed[stage]) {
    const StageMove& mv = st.t.moves[m];
    if (!MayFollow(x.lastAxis, x.lastBlock, mv.axis, mv.block)) continue;
    const Node y = st.Step(stage, x, m);
    if (y.score < 0 || y.bound > budget - 1) continue;
    path.push_back(static_cast<std::uint8_t>(m));
    if (Finish(st, stage, y, budget - 1, path, nodes)) return true;
    path.pop_back();
    if (nodes < 0) return false;
  }
  return false;
}

struct StageSolution {
  int start = 0;
  Path path;
  int depth = 0;  // the start's offset plus the path's length
};

// One stage's beam search. Start i enters at depth offset[i]; at each depth
// the `width` states with the smallest score go on.
std::vector<StageSolution> Beam(const Stages& st, int stage, std::vector<Node> starts, const std::vector<int>& offset,
                                const Effort& effort) {
  std::vector<std::vector<Node>> depths;
  std::vector<StageSolution> out;
  auto pathOf = [&](int depth, int index) {
    StageSolution sol{depths[depth][index].start, {}, depth};
    for (int d = depth; depths[d][index].parent >= 0; --d) {
      sol.path.push_back(depths[d][index].move);
      index = depths[d][index].parent;
    }
    std::reverse(sol.path.begin(), sol.path.end());
    return sol;
  };
  long finishLeft = effort.finishTotal;
  int firstDepth = -1;  // of the first solution
  auto collect = [&](int depth) {
    const auto& now = depths[depth];
    bool any = false;
    for (size_t i = 0; i < now.size() && out.size() < effort.keep; ++i)
      if (st.Goal(now[i])) out.push_back(pathOf(depth, static_cast<int>(i))), any = true;
    // The best few that are not there yet, finished by the exact search.
    size_t tried = 0;
    for (size_t i = 0; i < now.size() && tried < effort.finishFrom && finishLeft > 0; ++i) {
      if (st.Goal(now[i]) || now[i].bound > effort.finishBound) continue;
      ++tried;
      for (int extra = std::max(now[i].bound, 1); extra <= effort.finishExtra && finishLeft > 0; ++extra) {
        Path rest;
        long nodes = std::min(effort.finishNodes, finishLeft);
        const long given = nodes;
        const bool done = Finish(st, stage, now[i], extra, rest, nodes);
        finishLeft -= given - std::max(nodes, 0L);
        if (!done) continue;
        StageSolution sol = pathOf(depth, static_cast<int>(i));
        sol.path.insert(sol.path.end(), rest.begin(), rest.end());
        sol.depth += extra;
        out.push_back(std::move(sol));
        any = true;
        break;
      }
    }
    if (any && firstDepth < 0) firstDepth = depth;
  };
  for (auto& x : starts) st.Score(stage, x);
  auto byScore = [](const Node& u, const Node& v) { return u.score < v.score; };
  auto startsAt = [&](int depth, std::vector<Node>& level) {
    for (size_t i = 0; i < starts.size(); ++i)
      if (offset[i] == depth && starts[i].score >= 0) level.push_back(starts[i]);
  };
  std::vector<Node> level;
  startsAt(0, level);
  std::sort(level.begin(), level.end(), byScore);
  depths.push_back(level);
  collect(0);
  const int lastOffset = offset.empty() ? 0 : *std::max_element(offset.begin(), offset.end());
  std::unordered_set<std::uint64_t> seen;
  int bestScore = depths[0].empty() ? 1 << 30 : depths[0][0].score, bestAt = 0;
  for (int depth = 1; depth <= effort.maxDepth && out.size() < effort.keep; ++depth) {
    if (firstDepth >= 0 && depth > firstDepth + effort.slack) break;
    if (depth > bestAt + kStall && depth > lastOffset) break;  // stuck
    const std::vector<Node>& from = depths.back();
    std::vector<Node> next;
    seen.clear();
    for (size_t i = 0; i < from.size(); ++i) {
      const Node& x = from[i];
      if (st.Goal(x)) continue;  // handed on already
      for (int m : st.t.allowed[stage]) {
        const StageMove& mv = st.t.moves[m];
        if (!MayFollow(x.lastAxis, x.lastBlock, mv.axis, mv.block)) continue;
        Node y = st.Step(stage, x, m);
        if (y.score < 0 || !seen.insert(KeyOf(y)).second) continue;
        y.parent = static_cast<int>(i);
        next.push_back(y);
      }
    }
    startsAt(depth, next);
    if (next.empty() && depth >= lastOffset) break;
    if (next.size() > effort.width) {
      std::nth_element(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(effort.width), next.end(), byScore);
      next.resize(effort.width);
    }
    std::sort(next.begin(), next.end(), byScore);
    if (!next.empty() && next[0].score < bestScore) bestScore = next[0].score, bestAt = depth;
    depths.push_back(std::move(next));
    collect(depth);
  }
  // Stuck short of the goal: the nearest states, earliest first, for the
  // caller to finish another way.
  if (out.empty() && effort.partial > 0) {
    int bestDepth = 0;
    for (size_t d = 1; d < depths.size(); ++d)
      if (!depths[d].empty() && (depths[bestDepth].empty() || depths[d][0].score < depths[bestDepth][0].score))
        bestDepth = static_cast<int>(d);
    for (size_t i = 0; i < depths[bestDepth].size() && out.size() < effort.partial; ++i)
      out.push_back(pathOf(bestDepth, static_cast<int>(i)));
  }
  return out;
}

// Where a solution stands between stages.
struct Carry {
  Path path;  // all stages so far
  Colours colours{};
  std::uint8_t parity = 0;
  std::array<int, kStages> turns{};  // block turns of each stage
};

Colours Follow(const Tables& t, const Path& path, Colours c) {
  for (std::uint8_t i : path)
    for (int k = 0; k < kOrbits; ++k) {
      std::array<std::uint8_t, kMaskSlots> next{};
      const auto& to = t.moves[i].orbit[k].to;
      for (int s = 0; s < kMaskSlots; ++s) next[to[s]] = c[k][s];
      c[k] = next;
    }
  return c;
}

Masks MaskOf(const Colours& c, std::uint32_t colours) {
  Masks m{};
  for (int k = 0; k < kOrbits; ++k)
    for (int s = 0; s < kMaskSlots; ++s)
      if (colours >> c[k][s] & 1) m[k] |= SlotMask{1} << s;
  return m;
}

MoveList CodesOf(const Tables& t, const Path& path) {
  MoveList moves;
  for (std::uint8_t i : path) moves.insert(moves.end(), t.moves[i].codes.begin(), t.moves[i].codes.end());
  return moves;
}

}  // namespace

bool HasCentres555(int order) { return order == kOrder; }

bool Centres555TablesReady() { return TablesOrNull() != nullptr; }

std::size_t Centres555TableBytes() {
  const Tables* built = gTables.IfBuilt(0);
  if (!built) return 0;
  std::size_t bytes = built->moves.size() * sizeof(StageMove);
  for (const auto& stage : built->dist)
    for (const auto& d : stage) bytes += d.size();
  for (const auto& d : built->axisDist) bytes += d.size();
  return bytes;
}

namespace {

std::vector<CentreSolution> Solve(const Tables& t, const Efforts& effort, const Geometry& g, const Stickers& s,
                                  const Scheme& scheme, size_t count) {
  const Stages st{t};
  auto bit = [&](int face) { return 1u << scheme[face]; };
  const std::uint32_t upDown = bit(kFaceU) | bit(kFaceD), leftRight = bit(kFaceL) | bit(kFaceR);
  const std::uint32_t firsts = bit(kFaceL) | bit(kFaceU) | bit(kFaceF);

  Carry first;
  for (int k = 0; k < kOrbits; ++k)
    for (int i = 0; i < kMaskSlots; ++i) first.colours[k][i] = s[t.slots[k][i]];
  first.parity = static_cast<std::uint8_t>(WingParityOf(g, s, scheme));

  // Each stage starts from the solutions of the one before, each entering
  // the beam at the depth of its length past the shortest.
  std::vector<Carry> carried = {first};
  const std::array<std::array<std::uint32_t, 2>, kStages> masks = {
      {{upDown, leftRight}, {leftRight, firsts}, {firsts, firsts}}};
  for (int stage = 0; stage < kStages && !carried.empty(); ++stage) {
    std::vector<Node> starts;
    std::vector<int> offset;
    size_t shortest = carried.front().path.size();
    for (const Carry& c : carried) shortest = std::min(shortest, c.path.size());
    for (size_t i = 0; i < carried.size(); ++i) {
      Node x;
      x.a = MaskOf(carried[i].colours, masks[stage][0]);
      x.b = MaskOf(carried[i].colours, masks[stage][1]);
      x.parity = carried[i].parity;
      x.start = static_cast<int>(i);
      starts.push_back(x);
      offset.push_back(static_cast<int>(carried[i].path.size() - shortest));
    }
    std::vector<Carry> next;
    for (const StageSolution& f : Beam(st, stage, starts, offset, effort[stage])) {
      Carry c = carried[f.start];
      c.colours = Follow(t, f.path, c.colours);
      for (std::uint8_t i : f.path) c.parity ^= static_cast<std::uint8_t>(t.moves[i].flipsWings);
      c.path.insert(c.path.end(), f.path.begin(), f.path.end());
      c.turns[stage] = BlockTurnCount(g.n, CodesOf(t, f.path));
      next.push_back(std::move(c));
    }
    carried = std::move(next);
  }

  std::vector<CentreSolution> out;
  for (const Carry& c : carried) {
    if (c.parity != 0) continue;  // not reached: stage 2 ends even and stage 3 keeps it
    CentreSolution sol;
    sol.moves = CodesOf(t, c.path);
    Simplify(sol.moves);
    sol.blockTurns = BlockTurnCount(g.n, sol.moves);
    sol.phaseTurns = c.turns;
    // The colours the centres now go to: the middles', which stage 3 may have turned half round.
    Stickers end = s;
    for (MoveCode m : sol.moves) ApplyTurn(g, end, AxisOf(m), LayerOf(m), AmountOf(m));
    for (int f = 0; f < 6; ++f) sol.target[f] = end[f * kOrder * kOrder + kOrder * kOrder / 2];
    sol.wingParity = 0;
    out.push_back(std::move(sol));
  }
  std::stable_sort(out.begin(), out.end(), [](const CentreSolution& a, const CentreSolution& b) {
    return a.blockTurns != b.blockTurns ? a.blockTurns < b.blockTurns : a.moves.size() < b.moves.size();
  });
  if (out.size() > count) out.resize(count);
  return out;
}

}  // namespace

std::vector<CentreSolution> SolveCentres555(const Geometry& g, const Stickers& s, const Scheme& scheme,
                                            size_t count) {
  if (g.n != kOrder) return {};
  const Tables* tp = TablesOrNull();
  if (tp == nullptr) return {};
  auto out = Solve(*tp, kEffort, g, s, scheme, count);
  return out.empty() ? Solve(*tp, kRetryEffort, g, s, scheme, count) : out;
}

}  // namespace nxn
