#include "solvers/nxn/CentrePhases.h"

#include <algorithm>
#include <memory>

#include "solvers/nxn/NxNReduce.h"
#include "solvers/nxn/SharedTables.h"
#include "solvers/nxn/SlotMasks.h"

namespace nxn {

namespace {

constexpr int kFirstOrder = 4, kLastOrder = 5;
constexpr int kMaxOrbits = 2;
constexpr int kFlipCost444 = 15;  // block turns of the edge-flip algorithm a wrong 4×4×4 wing parity costs later

// How far past the shortest each phase looks, how many solutions it keeps,
// and how many nodes a phase may visit for one start (a guard; never reached
// on real cubes).
struct Effort {
  int slack1, slack2;
  size_t keep1, enumerate1, enumerate2;
};
constexpr Effort kEffort[2] = {
    {1, 1, 10, 60, 150},  // order 4: every table exact, searches cheap
    {1, 1, 6, 20, 40},    // order 5: two orbits per phase
};
// How far past the tables' bound a phase may go before its start is given up
// (at order 4 only phase 2's end condition takes it past the bound).
constexpr int kMaxPastBound = 6;
constexpr long kNodeLimit = 4'000'000;

using Masks = std::array<SlotMask, kMaxOrbits>;

// One block turn and what it does to each orbit.
struct PhaseMove {
  int axis, block, amount;
  bool wide;
  MoveList codes;
  std::array<BlockMove, kMaxOrbits> orbit;
};

using Distances = std::vector<std::uint8_t>;

struct Tables {
  int order = 0;
  int orbits = 0;
  std::array<std::vector<int>, kMaxOrbits> slots;  // centre stickers of each orbit
  std::vector<PhaseMove> moves;
  std::array<std::vector<int>, 3> allowed;         // move indexes of each phase
  std::array<std::array<Distances, kMaxOrbits>, 3> dist;  // [phase][orbit]

  int Bound(int phase, const Masks& m) const {
    int h = 0;
    for (int k = 0; k < orbits; ++k) h = std::max<int>(h, dist[phase][k][m[k]]);
    return h;
  }
  Masks Apply(int move, const Masks& m) const {
    Masks out{};
    for (int k = 0; k < orbits; ++k) out[k] = moves[move].orbit[k].Apply(m[k]);
    return out;
  }
};

// The centre orbits of 24 pieces (the odd order's middle centres stay put).
std::vector<std::vector<int>> CentreOrbits(const Geometry& g) {
  std::vector<std::vector<int>> out;
  std::vector<int> orbitIds;
  for (int c : g.centres) {
    auto at = std::find(orbitIds.begin(), orbitIds.end(), g.orbit[c]);
    if (at == orbitIds.end()) {
      orbitIds.push_back(g.orbit[c]);
      out.emplace_back();
      at = orbitIds.end() - 1;
    }
    out[at - orbitIds.begin()].push_back(c);
  }
  std::erase_if(out, [](const std::vector<int>& o) { return o.size() != static_cast<size_t>(kMaskSlots); });
  return out;
}

std::unique_ptr<Tables> Build(int order) {
  const Geometry& g = GeometryOf(order);
  auto t = std::make_unique<Tables>();
  t->order = order;
  const auto orbits = CentreOrbits(g);
  t->orbits = static_cast<int>(orbits.size());
  for (int k = 0; k < t->orbits; ++k) t->slots[k] = orbits[k];
  // Blocks of one axis: the outer layer at each end and the wide pair there.
  const int n = order;
  const std::array<std::array<int, 2>, 4> blocks = {{{0, 0}, {0, 1}, {n - 2, n - 1}, {n - 1, n - 1}}};
  for (int axis = 0; axis < 3; ++axis)
    for (int b = 0; b < 4; ++b)
      for (int amount = 1; amount <= 3; ++amount) {
        PhaseMove m{axis, b, amount, blocks[b][0] != blocks[b][1], LayerRange(axis, blocks[b][0], blocks[b][1], amount),
                    {}};
        for (int k = 0; k < t->orbits; ++k)
          m.orbit[k] = MakeBlockMove(g, t->slots[k], axis, b, blocks[b][0], blocks[b][1], amount);
        const int index = static_cast<int>(t->moves.size());
        t->moves.push_back(std::move(m));
        const bool keepsPlaces = !t->moves.back().wide || amount == 2;
        t->allowed[0].push_back(index);
        if (keepsPlaces || axis == 1) t->allowed[1].push_back(index);
        if (keepsPlaces) t->allowed[2].push_back(index);
      }
  constexpr int L = 1 << kFaceL, R = 1 << kFaceR, U = 1 << kFaceU, D = 1 << kFaceD, F = 1 << kFaceF,
                B = 1 << kFaceB;
  for (int k = 0; k < t->orbits; ++k) {
    auto movesOf = [&](int phase) {
      std::vector<BlockMove> out;
      for (int i : t->allowed[phase]) out.push_back(t->moves[i].orbit[k]);
      return out;
    };
    auto faces = [&](int bits) { return FaceSlots(g, t->slots[k], bits); };
    t->dist[0][k] = BuildDistances(movesOf(0), {faces(U | D)});
    t->dist[1][k] = BuildDistances(movesOf(1), {faces(L | R)});
    // Phase 3 follows the slots holding the first colour of each pair (the
    // goal's colours of L, U and F). At even orders any whole-cube turn that
    // keeps each pair on its axis is as good a goal.
    std::vector<SlotMask> goals = {faces(U | L | F)};
    if (order % 2 == 0) goals.insert(goals.end(), {faces(U | R | B), faces(L | D | B), faces(F | D | R)});
    t->dist[2][k] = BuildDistances(movesOf(2), goals);
  }
  return t;
}

SharedTables<Tables, kLastOrder - kFirstOrder + 1> gTables;

const Tables* TablesOrNull(int order) {
  if (!HasCentrePhases(order)) return nullptr;
  return gTables.Get(order - kFirstOrder, [order] { return Build(order); });
}

using Path = std::vector<std::uint8_t>;  // move indexes

struct Search {
  Search(const Tables& tables, int p, size_t c) : t(tables), phase(p), cap(c) {}
  const Tables& t;
  int phase;
  size_t cap;
  long nodes = 0;
  Path path;
  std::vector<Path> found;
};

// Every path of exactly `budget` moves of the phase into its goal, up to the
// search's cap; `accept` sees each path that gets there.
template <class Accept>
void Enumerate(Search& s, const Masks& m, int budget, const Accept& accept, int lastAxis = -1, int lastBlock = -1) {
  if (s.found.size() >= s.cap || ++s.nodes > kNodeLimit) return;
  if (budget == 0) {
    if (s.t.Bound(s.phase, m) == 0 && accept(s.path)) s.found.push_back(s.path);
    return;
  }
  for (int i : s.t.allowed[s.phase]) {
    const PhaseMove& mv = s.t.moves[i];
    if (!MayFollow(lastAxis, lastBlock, mv.axis, mv.block)) continue;
    const Masks next = s.t.Apply(i, m);
    if (s.t.Bound(s.phase, next) >= budget) continue;  // also skips kUnreached
    s.path.push_back(static_cast<std::uint8_t>(i));
    Enumerate(s, next, budget - 1, accept, mv.axis, mv.block);
    s.path.pop_back();
    if (s.found.size() >= s.cap) return;
  }
}

using SlotColours = std::array<std::vector<std::uint8_t>, kMaxOrbits>;

void Follow(const Tables& t, const Path& path, SlotColours& c) {
  for (int k = 0; k < t.orbits; ++k) {
    std::vector<std::uint8_t> next(c[k].size());
    for (std::uint8_t i : path) {
      const auto& to = t.moves[i].orbit[k].to;
      for (size_t s = 0; s < c[k].size(); ++s) next[to[s]] = c[k][s];
      c[k].swap(next);
    }
  }
}

Masks MaskOf(const Tables& t, const SlotColours& c, std::uint32_t colours) {
  Masks m{};
  for (int k = 0; k < t.orbits; ++k)
    for (size_t s = 0; s < c[k].size(); ++s)
      if (colours >> c[k][s] & 1) m[k] |= SlotMask{1} << s;
  return m;
}

int WideQuarterTurns(const Tables& t, const Path& path) {
  int n = 0;
  for (std::uint8_t i : path) n += t.moves[i].wide && t.moves[i].amount != 2;
  return n;
}

MoveList CodesOf(const Tables& t, const Path& path) {
  MoveList moves;
  for (std::uint8_t i : path) moves.insert(moves.end(), t.moves[i].codes.begin(), t.moves[i].codes.end());
  return moves;
}

struct Partial {
  Path path1;
  SlotColours colours;  // after phase 1
  int pair = 0;         // on U/D
  int score = 0;
};

constexpr int kPairLR = 0, kPairUD = 1;

}  // namespace

std::uint32_t PairColours(const Scheme& scheme, int pair) {
  return 1u << scheme[2 * pair] | 1u << scheme[2 * pair + 1];
}

// A legal colour scheme (a whole-cube turn of `scheme`) with pair p on U/D and
// pair q on L/R; at odd orders the scheme itself.
Scheme TargetFor(const Geometry& g, const Scheme& scheme, int p, int q) {
  if (g.n % 2 == 1) return scheme;
  const int area = g.n * g.n;
  for (int o = 0; o < 24; ++o) {
    Scheme target{};
    for (int f = 0; f < 6; ++f) target[g.face[g.rotation[o][f * area]]] = scheme[f];
    const std::uint32_t ud = 1u << target[kFaceU] | 1u << target[kFaceD];
    const std::uint32_t lr = 1u << target[kFaceL] | 1u << target[kFaceR];
    if (ud == PairColours(scheme, p) && lr == PairColours(scheme, q)) return target;
  }
  return scheme;  // not reached: every pair placement is some whole-cube turn
}

// Order 5 builds and searches the same way, but its phase 1 bounded by each
// orbit's table alone runs into millions of nodes: it waits for a table over
// both orbits together.
bool HasCentrePhases(int order) { return order == kFirstOrder; }

bool CentrePhaseTablesReady(int order) { return TablesOrNull(order) != nullptr; }

std::size_t CentrePhaseTableBytes(int order) {
  const Tables* built = HasCentrePhases(order) ? gTables.IfBuilt(order - kFirstOrder) : nullptr;
  if (!built) return 0;
  const Tables& t = *built;
  std::size_t bytes = t.moves.size() * sizeof(PhaseMove);
  for (const auto& phase : t.dist)
    for (const auto& d : phase) bytes += d.size();
  return bytes;
}

std::vector<CentreSolution> SolveCentresByPhases(const Geometry& g, const Stickers& s, const Scheme& scheme,
                                                 size_t count) {
  const Tables* tp = TablesOrNull(g.n);
  if (tp == nullptr) return {};
  const Tables& t = *tp;
  const Effort& effort = kEffort[g.n - kFirstOrder];
  const bool evenOrder = g.n % 2 == 0;
  SlotColours start;
  for (int k = 0; k < t.orbits; ++k)
    for (int st : t.slots[k]) start[k].push_back(s[st]);
  // The wing orbit's parity: every wide quarter turn changes it.
  const int wingParity0 = WingParityOf(g, s, scheme);

  // Phase 1: a colour pair onto U/D (each pair at even orders); partial
  // solutions scored by their length plus the shortest phase 2 after them.
  std::vector<Partial> partials;
  for (int p = 0; p < 3; ++p) {
    if (!evenOrder && p != kPairUD) continue;
    const Masks m = MaskOf(t, start, PairColours(scheme, p));
    const int d = t.Bound(0, m);
    // The tables bound each orbit alone; both together may need more.
    int shortest = -1;
    for (int budget = d; budget <= d + kMaxPastBound && (shortest < 0 || budget <= shortest + effort.slack1);
         ++budget) {
      Search search{t, 0, effort.enumerate1};
      Enumerate(search, m, budget, [](const Path&) { return true; });
      if (shortest < 0 && !search.found.empty()) shortest = budget;
      for (auto& p1 : search.found) {
        Partial c{p1, start, p, 0};
        Follow(t, p1, c.colours);
        int best2 = kUnreached;
        for (int q = 0; q < 3; ++q)
          if (q != p && (evenOrder || q == kPairLR))
            best2 = std::min(best2, t.Bound(1, MaskOf(t, c.colours, PairColours(scheme, q))));
        c.score = budget + best2;
        partials.push_back(std::move(c));
      }
    }
  }
  std::stable_sort(partials.begin(), partials.end(),
                   [](const Partial& a, const Partial& b) { return a.score < b.score; });
  if (partials.size() > effort.keep1) partials.resize(effort.keep1);

  // Phases 2 and 3 for each: phase 2 ends only where phase 3's tables reach
  // (and, at odd orders, where the wing orbit comes out even).
  std::vector<CentreSolution> out;
  for (const Partial& c : partials) {
    const int wide1 = WideQuarterTurns(t, c.path1);
    for (int q = 0; q < 3; ++q) {
      if (q == c.pair || (!evenOrder && q != kPairLR)) continue;
      const Scheme target = TargetFor(g, scheme, c.pair, q);
      const std::uint32_t first = 1u << target[kFaceL] | 1u << target[kFaceU] | 1u << target[kFaceF];
      const Masks m2 = MaskOf(t, c.colours, PairColours(scheme, q));
      const Masks m3 = MaskOf(t, c.colours, first);
      const int d2 = t.Bound(1, m2);
      if (d2 == kUnreached) continue;
      auto accept = [&](const Path& p2) {
        if (!evenOrder && (wingParity0 + wide1 + WideQuarterTurns(t, p2)) % 2) return false;
        Masks x = m3;
        for (std::uint8_t i : p2) x = t.Apply(i, x);
        return t.Bound(2, x) != kUnreached;
      };
      Search search2{t, 1, effort.enumerate2};
      int shortest = -1;
      for (int budget = d2; budget <= d2 + kMaxPastBound && (shortest < 0 || budget <= shortest + effort.slack2);
           ++budget) {
        Enumerate(search2, m2, budget, accept);
        if (shortest < 0 && !search2.found.empty()) shortest = budget;
      }
      for (const Path& p2 : search2.found) {
        Masks x = m3;
        for (std::uint8_t i : p2) x = t.Apply(i, x);
        // Phase 3: the shortest path its tables allow, a few moves past their bound at most.
        Search search3{t, 2, 1};
        const int d3 = t.Bound(2, x);
        for (int budget = d3; budget <= d3 + kMaxPastBound && search3.found.empty(); ++budget)
          Enumerate(search3, x, budget, [](const Path&) { return true; });
        if (search3.found.empty()) continue;
        const Path& p3 = search3.found.front();
        CentreSolution sol;
        const Path* parts[3] = {&c.path1, &p2, &p3};
        int wide = 0;
        for (int k = 0; k < 3; ++k) {
          const MoveList part = CodesOf(t, *parts[k]);
          sol.phaseTurns[k] = BlockTurnCount(g.n, part);
          sol.moves.insert(sol.moves.end(), part.begin(), part.end());
          wide += WideQuarterTurns(t, *parts[k]);
        }
        Simplify(sol.moves);
        sol.blockTurns = BlockTurnCount(g.n, sol.moves);
        sol.wingParity = (wingParity0 + wide) & 1;
        SlotColours end = c.colours;
        Follow(t, p2, end);
        Follow(t, p3, end);
        sol.target = target;
        for (size_t k = 0; k < t.slots[0].size(); ++k) sol.target[g.face[t.slots[0][k]]] = end[0][k];
        out.push_back(std::move(sol));
      }
    }
  }
  auto cost = [&](const CentreSolution& a) { return a.blockTurns + (evenOrder ? kFlipCost444 * a.wingParity : 0); };
  // Among equals, fewer single-layer turns: a pair such as Uw' Dw is a free
  // whole-cube turn by the count, but still four turns to read.
  std::stable_sort(out.begin(), out.end(), [&](const CentreSolution& a, const CentreSolution& b) {
    return cost(a) != cost(b) ? cost(a) < cost(b) : a.moves.size() < b.moves.size();
  });
  if (out.size() > count) out.resize(count);
  return out;
}

}  // namespace nxn

