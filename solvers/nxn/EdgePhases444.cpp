#include "solvers/nxn/EdgePhases444.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <numeric>
#include <set>
#include <unordered_set>

#include "solvers/nxn/CentrePhases.h"
#include "solvers/nxn/SharedTables.h"
#include "solvers/nxn/SlotMasks.h"

namespace nxn {

namespace {

constexpr int kOrder = 4;
constexpr int kPlaces = 24;  // wing places, one piece each
constexpr int kSlots = 12;   // edge slots, two wing places each
constexpr int kTriples = 4;  // the pairing table follows three edges at a time
constexpr int kAxisUD = 1, kAxisFB = 2;
constexpr int kPairStates = 12 * 12 * 12 * 12 * 12 * 12;

// How many solutions each phase keeps, how far past its shortest it looks,
// and how many nodes a search may visit (a guard against a phase whose
// tables bound it badly; that start is then given up).
constexpr int kSlack1 = 1, kSlack2 = 1;
constexpr size_t kEnumerate1 = 40, kKeep1 = 4, kEnumerate2 = 8, kKeep2 = 4;
constexpr int kMaxPastBound = 6;
constexpr long kNodeLimit = 2'000'000, kNodeLimit2 = 2'000'000;

using Distances = std::vector<std::uint8_t>;
using Places = std::array<std::uint8_t, kPlaces>;  // place of each wing piece
using Path = std::vector<std::uint8_t>;             // move indexes

// Which slot holds the partner of the wing in each slot's first-class place:
// the pairing state once the wings are sorted (paired where rho[s] == s).
using Rho = std::array<std::uint8_t, kSlots>;

std::uint64_t RankOf(const Rho& r) {
  std::uint64_t rank = 0;
  for (int i = 0; i < kSlots; ++i) {
    int smaller = 0;
    for (int j = i + 1; j < kSlots; ++j) smaller += r[j] < r[i];
    rank = rank * static_cast<std::uint64_t>(kSlots - i) + static_cast<std::uint64_t>(smaller);
  }
  return rank;
}

// q: the parity the 3×3×3 stage would see between its edges and corners
// (see CrossParity); a reduced cube needs it even.
std::uint64_t EndKey(const Rho& r, SlotMask first, int q) {
  return ((RankOf(r) << kMaskSlots | first) << 1 | static_cast<std::uint64_t>(q)) + 1;
}

// Every pairing state and centre mask within a few phase-3 moves of reduced,
// with its distance: an open-addressing set of keys.
struct Endgame {
  std::vector<std::uint64_t> keys;
  std::vector<std::uint8_t> dist;
  std::uint64_t Slot(std::uint64_t key) const {
    std::uint64_t h = (key * 0x9E3779B97F4A7C15ull) >> 20;
    for (;; ++h) {
      const std::uint64_t i = h & (keys.size() - 1);
      if (keys[i] == key || keys[i] == 0) return i;
    }
  }
  int Find(std::uint64_t key) const {
    const std::uint64_t i = Slot(key);
    return keys[i] == key ? dist[i] : -1;
  }
  bool Insert(std::uint64_t key, std::uint8_t d) {
    const std::uint64_t i = Slot(key);
    if (keys[i] == key) return false;
    keys[i] = key;
    dist[i] = d;
    return true;
  }
};

struct PhaseMove {
  int axis, block, amount;
  bool wide;
  MoveList codes;
  BlockMove centre, wing;
  std::array<std::array<std::uint8_t, kSlots>, 2> rankTo{};  // per class: rank r goes to rankTo[c][r]
};

struct Tables {
  std::vector<int> centreSlots;
  std::vector<int> wingSlots;  // the first sticker of each wing place
  std::vector<PhaseMove> moves;
  std::array<std::vector<int>, 3> allowed;  // move indexes of each phase
  std::array<int, kPlaces> classOf{}, rankOf{}, slotOf{};
  std::array<std::array<int, kSlots>, 2> placeOf{};     // [class][rank]
  std::array<std::array<int, kSlots>, 2> placeInSlot{};  // [class][slot]
  std::array<SlotMask, 2> classMask{};
  Distances centreUD, centreLR, centreFirst, firstAfter2, pairs;
  std::vector<SlotMask> firstGoals;
  std::vector<std::array<Rho, 2>> slotTo;  // per move: where each class's place in slot s goes, as a slot
  Endgame endgame;

  // firstAfter2 follows the slots of phase 3's first colours (see
  // firstGoals): phase 2 ends only where phase 3 can bring them home.
  int Bound2(SlotMask lr, SlotMask first) const { return std::max(centreLR[lr], firstAfter2[first]); }
  int PairIndex(const Places& at, int triple) const {
    int index = 0;
    for (int k = 0; k < 3; ++k) {
      const int e = triple * 3 + k;
      int x = at[placeInSlot[0][e]], y = at[placeInSlot[1][e]];
      if (classOf[x]) std::swap(x, y);
      index = (index * 12 + rankOf[x]) * 12 + rankOf[y];
    }
    return index;
  }
};

// The places' two classes: the orbits of phase 3's turns (outer turns but
// quarter turns of F and B, and wide half turns). Lopsided classes or a slot
// without one place of each mean the geometry is not the expected one.
bool SortWings(const Geometry& g, Tables& t) {
  std::array<int, kPlaces> group{};
  std::iota(group.begin(), group.end(), 0);
  auto root = [&](int p) {
    while (group[p] != p) p = group[p] = group[group[p]];
    return p;
  };
  for (int i : t.allowed[2])
    for (int p = 0; p < kPlaces; ++p) group[root(p)] = root(t.moves[i].wing.to[p]);
  const int first = root(0);
  std::array<int, 2> count{};
  for (int p = 0; p < kPlaces; ++p) {
    t.classOf[p] = root(p) == first ? 0 : 1;
    const int c = t.classOf[p];
    if (count[c] >= kSlots) return false;
    t.rankOf[p] = count[c];
    t.placeOf[c][count[c]++] = p;
    t.classMask[c] |= SlotMask{1} << p;
  }
  if (count[0] != kSlots || count[1] != kSlots) return false;
  // Slots by the two faces of each place; each needs one place of each class.
  std::vector<int> keys;
  for (int c = 0; c < 2; ++c) t.placeInSlot[c].fill(-1);
  for (int p = 0; p < kPlaces; ++p) {
    const auto& st = g.wings[p];
    const int key = std::min(g.face[st[0]], g.face[st[1]]) * 6 + std::max(g.face[st[0]], g.face[st[1]]);
    auto at = std::find(keys.begin(), keys.end(), key);
    if (at == keys.end()) at = keys.insert(keys.end(), key);
    t.slotOf[p] = static_cast<int>(at - keys.begin());
    if (t.slotOf[p] >= kSlots || t.placeInSlot[t.classOf[p]][t.slotOf[p]] >= 0) return false;
    t.placeInSlot[t.classOf[p]][t.slotOf[p]] = p;
  }
  return true;
}

// The endgame: every (rho, centre mask) within kEndDepth phase-3 moves of a
// reduced cube, about three million of them, in 2^23 slots (72 MB).
constexpr int kEndDepth = 5;
constexpr std::size_t kEndSlots = std::size_t{1} << 23;

void BuildEndgame(Tables& t) {
  t.endgame.keys.assign(kEndSlots, 0);
  t.endgame.dist.assign(kEndSlots, 0);
  struct Item {
    Rho rho;
    SlotMask first;
    int q;
  };
  std::vector<Item> frontier, next;
  Rho id{};
  std::iota(id.begin(), id.end(), 0);
  for (SlotMask goal : t.firstGoals)
    if (t.endgame.Insert(EndKey(id, goal, 0), 0)) frontier.push_back({id, goal, 0});
  for (int depth = 1; depth <= kEndDepth; ++depth) {
    next.clear();
    for (const Item& x : frontier)
      for (int i : t.allowed[2]) {
        Item y{{}, t.moves[i].centre.Apply(x.first), x.q ^ static_cast<int>(t.moves[i].wide)};
        for (int s = 0; s < kSlots; ++s) y.rho[t.slotTo[i][0][s]] = t.slotTo[i][1][x.rho[s]];
        if (t.endgame.Insert(EndKey(y.rho, y.first, y.q), static_cast<std::uint8_t>(depth))) next.push_back(y);
      }
    frontier.swap(next);
  }
}

// Distances of the pairing table: three edges, each as the ranks of its two
// wings' places within their classes; the goal has each edge's wings in one slot.
Distances BuildPairs(const Tables& t) {
  Distances dist(kPairStates, kUnreached);
  std::vector<std::uint32_t> frontier, next;
  for (int a = 0; a < kSlots; ++a)
    for (int b = 0; b < kSlots; ++b)
      for (int c = 0; c < kSlots; ++c) {
        if (a == b || a == c || b == c) continue;
        int index = 0;
        for (int e : {a, b, c}) index = (index * 12 + t.rankOf[t.placeInSlot[0][e]]) * 12 + t.rankOf[t.placeInSlot[1][e]];
        dist[index] = 0;
        frontier.push_back(static_cast<std::uint32_t>(index));
      }
  for (std::uint8_t depth = 1; !frontier.empty() && depth < kUnreached; ++depth) {
    next.clear();
    for (std::uint32_t at : frontier) {
      std::array<int, 6> digit{};
      for (int k = 5, v = static_cast<int>(at); k >= 0; --k, v /= 12) digit[k] = v % 12;
      for (int i : t.allowed[2]) {
        const auto& to = t.moves[i].rankTo;
        int index = 0;
        for (int k = 0; k < 6; ++k) index = index * 12 + to[k & 1][digit[k]];
        if (dist[index] != kUnreached) continue;
        dist[index] = depth;
        next.push_back(static_cast<std::uint32_t>(index));
      }
    }
    frontier.swap(next);
  }
  return dist;
}

std::unique_ptr<Tables> Build() {
  const Geometry& g = GeometryOf(kOrder);
  auto t = std::make_unique<Tables>();
  t->centreSlots = g.centres;
  for (const auto& w : g.wings) t->wingSlots.push_back(w[0]);
  if (t->centreSlots.size() != kMaskSlots || t->wingSlots.size() != kPlaces) return nullptr;
  // Blocks of one axis: the outer layer at each end and the wide pair there.
  const std::array<std::array<int, 2>, 4> blocks = {{{0, 0}, {0, 1}, {2, 3}, {3, 3}}};
  for (int axis = 0; axis < 3; ++axis)
    for (int b = 0; b < 4; ++b)
      for (int amount = 1; amount <= 3; ++amount) {
        const int from = blocks[b][0], to = blocks[b][1];
        PhaseMove m{axis, b, amount, from != to, LayerRange(axis, from, to, amount),
                    MakeBlockMove(g, t->centreSlots, axis, b, from, to, amount),
                    MakeBlockMove(g, t->wingSlots, axis, b, from, to, amount), {}};
        const int index = static_cast<int>(t->moves.size());
        const bool keepsCentreAxes = !m.wide || amount == 2;
        const bool keepsClasses = amount == 2 || (!m.wide && axis != kAxisFB);
        t->moves.push_back(std::move(m));
        t->allowed[0].push_back(index);
        if (keepsCentreAxes || axis == kAxisUD) t->allowed[1].push_back(index);
        if (keepsClasses) t->allowed[2].push_back(index);
      }
  // Each wing place's second sticker must follow its first, or the places are not pieces.
  for (const PhaseMove& m : t->moves) {
    std::vector<int> where(g.count);
    std::iota(where.begin(), where.end(), 0);
    for (MoveCode c : m.codes) ApplyTurn(g, where, AxisOf(c), LayerOf(c), AmountOf(c));
    for (int p = 0; p < kPlaces; ++p)
      if (where[g.wings[m.wing.to[p]][1]] != g.wings[p][1]) return nullptr;
  }
  if (!SortWings(g, *t)) return nullptr;
  for (int i : t->allowed[2]) {
    PhaseMove& m = t->moves[i];
    for (int p = 0; p < kPlaces; ++p) {
      if (t->classOf[m.wing.to[p]] != t->classOf[p]) return nullptr;
      m.rankTo[t->classOf[p]][t->rankOf[p]] = static_cast<std::uint8_t>(t->rankOf[m.wing.to[p]]);
    }
  }
  auto movesOf = [&](int phase) {
    std::vector<BlockMove> out;
    for (int i : t->allowed[phase]) out.push_back(t->moves[i].centre);
    return out;
  };
  auto faces = [&](std::initializer_list<int> list) {
    int bits = 0;
    for (int f : list) bits |= 1 << f;
    return FaceSlots(g, t->centreSlots, bits);
  };
  t->centreUD = BuildDistances(movesOf(0), {faces({kFaceU, kFaceD})});
  t->centreLR = BuildDistances(movesOf(1), {faces({kFaceL, kFaceR})});
  // Phase 3 follows the slots holding the goal's colours of L, U and F; any
  // whole-cube turn that keeps each pair on its axis is as good a goal.
  t->firstGoals = {faces({kFaceU, kFaceL, kFaceF}), faces({kFaceU, kFaceR, kFaceB}), faces({kFaceL, kFaceD, kFaceB}),
                   faces({kFaceF, kFaceD, kFaceR})};
  t->centreFirst = BuildDistances(movesOf(2), t->firstGoals);
  {
    std::vector<SlotMask> ends;
    for (std::size_t m = 0; m < t->centreFirst.size(); ++m)
      if (t->centreFirst[m] != kUnreached) ends.push_back(static_cast<SlotMask>(m));
    t->firstAfter2 = BuildDistances(movesOf(1), ends);
  }
  t->pairs = BuildPairs(*t);
  t->slotTo.resize(t->moves.size());
  for (size_t i = 0; i < t->moves.size(); ++i)
    for (int c = 0; c < 2; ++c)
      for (int s = 0; s < kSlots; ++s)
        t->slotTo[i][c][s] = static_cast<std::uint8_t>(t->slotOf[t->moves[i].wing.to[t->placeInSlot[c][s]]]);
  BuildEndgame(*t);
  return t;
}

SharedTables<Tables> gTables;

const Tables* TablesOrNull() { return gTables.Get(0, Build); }

// The colours phase 3 follows: those the goal shows on L, U and F.
std::uint32_t FirstColours(const Scheme& target) {
  return 1u << target[kFaceL] | 1u << target[kFaceU] | 1u << target[kFaceF];
}

MoveList CodesOf(const Tables& t, const Path& path) {
  MoveList moves;
  for (std::uint8_t i : path) moves.insert(moves.end(), t.moves[i].codes.begin(), t.moves[i].codes.end());
  return moves;
}

SlotMask Follow(const Tables& t, const Path& path, SlotMask m) {
  for (std::uint8_t i : path) m = t.moves[i].centre.Apply(m);
  return m;
}

void Follow(const Tables& t, const Path& path, Places& at) {
  for (std::uint8_t i : path)
    for (auto& p : at) p = t.moves[i].wing.to[p];
}

// Depth-first search of every path of exactly `budget` moves of one phase to
// its goal; State knows its bound, its moves and its goal.
template <class State>
struct Enumerator {
  Enumerator(const Tables& tables, int p, size_t c, long limit) : t(tables), phase(p), cap(c), nodeLimit(limit) {}
  const Tables& t;
  int phase;
  size_t cap;
  long nodeLimit;
  long nodes = 0;
  Path path;
  std::vector<Path> found;

  template <class Accept>
  void Run(const State& x, int budget, const Accept& accept, int lastAxis = -1, int lastBlock = -1) {
    if (found.size() >= cap || ++nodes > nodeLimit) return;
    if (budget == 0) {
      if (x.Bound(t) == 0 && accept(path, x)) found.push_back(path);
      return;
    }
    for (int i : t.allowed[phase]) {
      const PhaseMove& mv = t.moves[i];
      if (!MayFollow(lastAxis, lastBlock, mv.axis, mv.block)) continue;
      const State next = x.After(t, i);
      if (next.Bound(t) >= budget) continue;  // also skips kUnreached
      path.push_back(static_cast<std::uint8_t>(i));
      Run(next, budget - 1, accept, mv.axis, mv.block);
      path.pop_back();
      if (found.size() >= cap) return;
    }
  }
};

struct State1 {
  SlotMask ud;
  int Bound(const Tables& t) const { return t.centreUD[ud]; }
  State1 After(const Tables& t, int i) const { return {t.moves[i].centre.Apply(ud)}; }
};

struct State2 {
  SlotMask lr, first;
  int Bound(const Tables& t) const { return t.Bound2(lr, first); }
  State2 After(const Tables& t, int i) const {
    const PhaseMove& m = t.moves[i];
    return {m.centre.Apply(lr), m.centre.Apply(first)};
  }
};

struct State3 {
  SlotMask first;
  Places at;
  int q;
  // A lower bound on the turns to reduced.
  int Bound(const Tables& t) const {
    int h = t.centreFirst[first];
    for (int k = 0; k < kTriples; ++k) h = std::max<int>(h, t.pairs[t.PairIndex(at, k)]);
    return h;
  }
  // How the beam rates a state: the pairing table over each triple and
  // the centres' distance, added up (twice the centres: they weigh less).
  int Score(const Tables& t) const {
    int sum = 2 * t.centreFirst[first];
    for (int k = 0; k < kTriples; ++k) sum += t.pairs[t.PairIndex(at, k)];
    return sum;
  }
  State3 After(const Tables& t, int i) const {
    State3 out{t.moves[i].centre.Apply(first), at, q ^ static_cast<int>(t.moves[i].wide)};
    for (auto& p : out.at) p = t.moves[i].wing.to[p];
    return out;
  }
};

Rho RhoOf(const Tables& t, const Places& at) {
  Rho r{};
  for (int e = 0; e < kSlots; ++e) {
    int x = at[t.placeInSlot[0][e]], y = at[t.placeInSlot[1][e]];
    if (t.classOf[x]) std::swap(x, y);
    r[t.slotOf[x]] = static_cast<std::uint8_t>(t.slotOf[y]);
  }
  return r;
}

int PlacesParity(const Places& at) { return PermutationParity(std::vector<int>(at.begin(), at.end())); }

// Phase 3's turns keep each wing in its class, and a reduced cube has one
// wing of each edge in the first class; they also keep the parity of the
// pairing (rho) and of the wing permutation, both even when reduced (the
// latter counts edges whose wings sit the other way round, which the 3×3×3
// stage cannot mend).
bool PairableByPhase3(const Tables& t, const Places& at) {
  for (int e = 0; e < kSlots; ++e)
    if (t.classOf[at[t.placeInSlot[0][e]]] == t.classOf[at[t.placeInSlot[1][e]]]) return false;
  if (PlacesParity(at) != 0) return false;
  const Rho r = RhoOf(t, at);
  return PermutationParity(std::vector<int>(r.begin(), r.end())) == 0;
}

// With one wing of each edge in the first class: the parity of the corners'
// permutation plus that of the edges, each edge taken where its first-class
// wing is, pieces named by their colours in `target`. Outer turns keep it, a
// wide half turn changes it (its inner slice swaps two first-class wings);
// once reduced it is the 3×3×3's edge-against-corner parity, which must be
// even. -1 where a piece's colours match no home.
int CrossParity(const Geometry& g, const Tables& t, const Stickers& s, const Scheme& target) {
  auto colourSet = [&](std::initializer_list<int> stickers, bool home) {
    std::uint64_t bits = 0;
    for (int k : stickers) bits |= std::uint64_t{1} << (home ? target[g.face[k]] : s[k]);
    return bits;
  };
  std::vector<int> corners(g.corners.size(), -1), edges(kSlots, -1);
  for (size_t i = 0; i < g.corners.size(); ++i) {
    const auto& c = g.corners[i];
    const std::uint64_t shown = colourSet({c[0], c[1], c[2]}, false);
    for (size_t j = 0; j < g.corners.size(); ++j) {
      const auto& h = g.corners[j];
      if (colourSet({h[0], h[1], h[2]}, true) == shown) corners[i] = static_cast<int>(j);
    }
    if (corners[i] < 0) return -1;
  }
  for (int e = 0; e < kSlots; ++e) {
    const auto& w = g.wings[t.placeInSlot[0][e]];
    const std::uint64_t shown = colourSet({w[0], w[1]}, false);
    for (int h = 0; h < kSlots; ++h) {
      const auto& hw = g.wings[t.placeInSlot[0][h]];
      if (colourSet({hw[0], hw[1]}, true) == shown) edges[e] = h;
    }
    if (edges[e] < 0) return -1;
  }
  for (const auto* perm : {&corners, &edges})
    if (std::set<int>(perm->begin(), perm->end()).size() != perm->size()) return -1;
  return PermutationParity(corners) ^ PermutationParity(edges);
}

struct Partial {
  Path path1, path2;
  int pair = 0, second = 0;  // colour pairs on U/D and on L/R
  int score = 0;
};

void Apply(const Geometry& g, Stickers& s, const MoveList& moves) {
  for (MoveCode m : moves) ApplyTurn(g, s, AxisOf(m), LayerOf(m), AmountOf(m));
}

// Every centre solved and every edge paired, and the outer layers solvable
// as a 3×3×3 in the colours the centres show.
bool Reduced(const Geometry& g, const Tables& t, const Stickers& s) {
  const int area = g.n * g.n;
  Scheme shown{};
  for (int f = 0; f < 6; ++f) {
    shown[f] = s[f * area + g.n + 1];
    for (int c : {g.n + 2, 2 * g.n + 1, 2 * g.n + 2})
      if (s[f * area + c] != shown[f]) return false;
  }
  for (int e = 0; e < kSlots; ++e) {
    const auto& a = g.wings[t.placeInSlot[0][e]];
    const auto& b = g.wings[t.placeInSlot[1][e]];
    const bool same = g.face[a[0]] == g.face[b[0]] ? s[a[0]] == s[b[0]] && s[a[1]] == s[b[1]]
                                                   : s[a[0]] == s[b[1]] && s[a[1]] == s[b[0]];
    if (!same) return false;
  }
  return OuterParity(g, s, shown) == 0;
}


// How far phase 3 looks: the beam's width and its longest path.
constexpr size_t kBeamWidth = 1000;
constexpr int kSettled = 4;
// The short search beyond the endgame: from at most kDeepTries states per
// step whose beam score is at most kDeepScore, kDeepExtra moves deep.
constexpr int kDeepScore = 4, kDeepExtra = 3;
constexpr size_t kDeepTries = 8;
constexpr int kBeamDepth = 30;

// Phase 3 by a beam search: each step keeps the kBeamWidth states that its
// tables rate nearest to reduced (the sum of the pairing table over the four
// triples of edges, and the centres' distance), so it finds short paths, not
// the shortest. A state the tables call reduced is checked on the stickers.
bool BeamToReduced(const Geometry& g, const Tables& t, const State3& from, const Stickers& before, Path& out) {
  struct Node {
    State3 x;
    int parent, move, score;
  };
  auto scoreOf = [&](const State3& x) { return x.Score(t); };
  auto keyOf = [](const State3& x) {
    std::uint64_t h = (x.first << 1 | static_cast<std::uint64_t>(x.q)) * 0x9E3779B97F4A7C15ull;
    for (std::uint8_t p : x.at) h = (h ^ p) * 0x100000001B3ull;
    return h;
  };
  std::vector<std::vector<Node>> levels(1, {{from, -1, -1, scoreOf(from)}});
  auto pathTo = [&](int level, int index) {
    Path path;
    for (; level > 0; index = levels[level--][index].parent)
      path.push_back(static_cast<std::uint8_t>(levels[level][index].move));
    std::reverse(path.begin(), path.end());
    return path;
  };
  auto reduced = [&](const Path& path) {
    Stickers end = before;
    Apply(g, end, CodesOf(t, path));
    return Reduced(g, t, end);
  };
  // From a state the endgame table holds, down its distances to reduced.
  auto finish = [&](const State3& start, Path& path) {
    State3 x = start;
    int d = t.endgame.Find(EndKey(RhoOf(t, x.at), x.first, x.q));
    if (d < 0) return false;
    while (d > 0) {
      bool stepped = false;
      for (int i : t.allowed[2]) {
        const State3 y = x.After(t, i);
        if (t.endgame.Find(EndKey(RhoOf(t, y.at), y.first, y.q)) != d - 1) continue;
        x = y;
        path.push_back(static_cast<std::uint8_t>(i));
        stepped = true;
        break;
      }
      if (!stepped) return false;
      --d;
    }
    return true;
  };
  // Up to `extra` moves of every kind, then finish from the endgame.
  std::function<bool(const State3&, int, int, Path&)> deepFinish = [&](const State3& x, int extra, int lastMove,
                                                                        Path& path) {
    const size_t size = path.size();
    if (x.Bound(t) <= kEndDepth && finish(x, path)) return true;
    path.resize(size);
    if (extra == 0) return false;
    for (int i : t.allowed[2]) {
      const PhaseMove& mv = t.moves[i];
      if (lastMove >= 0 && !MayFollow(t.moves[lastMove].axis, t.moves[lastMove].block, mv.axis, mv.block)) continue;
      const State3 y = x.After(t, i);
      if (y.Bound(t) > kEndDepth + extra - 1) continue;
      path.push_back(static_cast<std::uint8_t>(i));
      if (deepFinish(y, extra - 1, i, path)) return true;
      path.resize(size);
    }
    return false;
  };
  {
    Path path;
    if (finish(from, path) && reduced(path)) {
      out = std::move(path);
      return true;
    }
  }
  std::unordered_set<std::uint64_t> seen{keyOf(from)};
  int best = scoreOf(from), bestDepth = 0;
  for (int depth = 1; depth <= kBeamDepth; ++depth) {
    const auto& last = levels.back();
    std::vector<Node> next;
    for (int k = 0; k < static_cast<int>(last.size()); ++k) {
      const Node& node = last[k];
      const int lastMove = node.move;
      for (int i : t.allowed[2]) {
        const PhaseMove& mv = t.moves[i];
        if (lastMove >= 0 && !MayFollow(t.moves[lastMove].axis, t.moves[lastMove].block, mv.axis, mv.block)) continue;
        const State3 x = node.x.After(t, i);
        if (t.centreFirst[x.first] == kUnreached || !seen.insert(keyOf(x)).second) continue;
        next.push_back({x, k, i, scoreOf(x)});
      }
    }
    if (next.empty()) return false;
    // A beam whose best rating has not improved for a while has settled.
    const int bestNow = std::min_element(next.begin(), next.end(), [](const Node& a, const Node& b) {
                          return a.score < b.score;
                        })->score;
    if (bestNow < best) {
      best = bestNow;
      bestDepth = depth;
    } else if (depth - bestDepth > kSettled) {
      return false;
    }
    if (next.size() > kBeamWidth) {
      std::nth_element(next.begin(), next.begin() + kBeamWidth, next.end(),
                       [](const Node& a, const Node& b) { return a.score < b.score; });
      next.resize(kBeamWidth);
    }
    levels.push_back(std::move(next));
    for (int k = 0; k < static_cast<int>(levels.back().size()); ++k) {
      Path path;
      // The endgame holds nothing its tables put further than kEndDepth.
      if (levels.back()[k].x.Bound(t) > kEndDepth || !finish(levels.back()[k].x, path)) continue;
      Path whole = pathTo(depth, k);
      whole.insert(whole.end(), path.begin(), path.end());
      if (reduced(whole)) {
        out = std::move(whole);
        return true;
      }
    }
    // The beam gathers in states its tables call nearly reduced (the last
    // two edges, say) that lie beyond the endgame: from the best few, a
    // short exhaustive search into the endgame.
    std::vector<int> close;
    for (int k = 0; k < static_cast<int>(levels.back().size()); ++k)
      if (levels.back()[k].score <= kDeepScore) close.push_back(k);
    std::stable_sort(close.begin(), close.end(),
                     [&](int a, int b) { return levels.back()[a].score < levels.back()[b].score; });
    if (close.size() > kDeepTries) close.resize(kDeepTries);
    for (int k : close) {
      Path path;
      const Node& node = levels.back()[k];
      if (!deepFinish(node.x, kDeepExtra, node.move, path)) continue;
      Path whole = pathTo(depth, k);
      whole.insert(whole.end(), path.begin(), path.end());
      if (reduced(whole)) {
        out = std::move(whole);
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool EdgePhaseTablesReady444() { return TablesOrNull() != nullptr; }

std::size_t EdgePhaseTableBytes444() {
  const Tables* built = gTables.IfBuilt(0);
  if (!built) return 0;
  const Tables& t = *built;
  return t.moves.size() * sizeof(PhaseMove) + t.centreUD.size() + t.centreLR.size() +
         t.centreFirst.size() + t.firstAfter2.size() + t.pairs.size() + t.endgame.keys.size() * sizeof(std::uint64_t) +
         t.endgame.dist.size();
}

std::vector<Reduction> ReduceByEdgePhases444(const Geometry& g, const Stickers& s, const Scheme& scheme) {
  const Tables* tp = g.n == kOrder ? TablesOrNull() : nullptr;
  if (tp == nullptr) return {};
  const Tables& t = *tp;
  // Each wing piece by its home place under the scheme.
  Places start{};
  {
    std::vector<int> homeOf(36 * 36, -1);
    for (int p = 0; p < kPlaces; ++p)
      homeOf[scheme[g.face[g.wings[p][0]]] * 36 + scheme[g.face[g.wings[p][1]]]] = p;
    for (int p = 0; p < kPlaces; ++p) {
      const auto& st = g.wings[p];
      if (s[st[0]] >= 36 || s[st[1]] >= 36) return {};
      const int home = homeOf[s[st[0]] * 36 + s[st[1]]];
      if (home < 0) return {};
      start[home] = static_cast<std::uint8_t>(p);
    }
  }
  auto centreMask = [&](std::uint32_t colours) { return ColourSlots(t.centreSlots, s, colours); };

  // Phase 1: each colour pair onto U/D, scored by its length and the
  // shortest phase 2 its tables allow after it.
  std::vector<Partial> partials;
  for (int p = 0; p < 3; ++p) {
    const State1 x{centreMask(PairColours(scheme, p))};
    const int d = x.Bound(t);
    Enumerator<State1> search{t, 0, kEnumerate1, kNodeLimit};
    for (int budget = d; budget <= d + kSlack1; ++budget) {
      search.found.clear();
      search.Run(x, budget, [](const Path&, const State1&) { return true; });
      for (const Path& p1 : search.found) {
        for (int q = 0; q < 3; ++q) {
          if (q == p) continue;
          const SlotMask lr = Follow(t, p1, centreMask(PairColours(scheme, q)));
          const SlotMask first = Follow(t, p1, centreMask(FirstColours(TargetFor(g, scheme, p, q))));
          partials.push_back({p1, {}, p, q, budget + t.Bound2(lr, first)});
        }
      }
    }
  }
  std::stable_sort(partials.begin(), partials.end(),
                   [](const Partial& a, const Partial& b) { return a.score < b.score; });
  if (partials.size() > kKeep1) partials.resize(kKeep1);

  // Phase 2 for each: ends only where pairing is possible (even parity)
  // and phase 3's centre table reaches.
  std::vector<Partial> seconds;
  for (const Partial& c : partials) {
    const Scheme target = TargetFor(g, scheme, c.pair, c.second);
    const std::uint32_t firstColours = FirstColours(target);
    const SlotMask first = Follow(t, c.path1, centreMask(firstColours));
    Places at = start;
    Follow(t, c.path1, at);
    const State2 x{Follow(t, c.path1, centreMask(PairColours(scheme, c.second))), first};
    const int d = x.Bound(t);
    if (d == kUnreached) continue;
    auto accept = [&](const Path& p2, const State2&) {
      Places end = at;
      Follow(t, p2, end);
      return PairableByPhase3(t, end);
    };
    Enumerator<State2> search{t, 1, kEnumerate2, kNodeLimit2};
    int shortest = -1;
    for (int budget = d; budget <= d + kMaxPastBound && (shortest < 0 || budget <= shortest + kSlack2); ++budget) {
      search.Run(x, budget, accept);
      if (shortest < 0 && !search.found.empty()) shortest = budget;
    }
    for (const Path& p2 : search.found) {
      Places end = at;
      Follow(t, p2, end);
      const State3 y{Follow(t, p2, first), end, 0};
      Partial next = c;
      next.path2 = p2;
      next.score = static_cast<int>(c.path1.size() + p2.size()) + y.Bound(t);
      seconds.push_back(std::move(next));
    }
  }
  std::stable_sort(seconds.begin(), seconds.end(),
                   [](const Partial& a, const Partial& b) { return a.score < b.score; });
  // Ends of one phase-1 path tend to share the beam's fate in phase 3, so
  // each phase-1 path gives one end until every path has given one.
  {
    std::vector<Partial> kept, rest;
    for (Partial& c : seconds) {
      const bool fresh = std::none_of(kept.begin(), kept.end(), [&](const Partial& k) {
        return k.path1 == c.path1 && k.pair == c.pair && k.second == c.second;
      });
      (fresh && kept.size() < kKeep2 ? kept : rest).push_back(std::move(c));
    }
    for (Partial& c : rest)
      if (kept.size() < kKeep2) kept.push_back(std::move(c));
    seconds = std::move(kept);
  }

  // Phase 3: the shortest path to a reduced cube, checked on the stickers.
  std::vector<std::pair<int, Reduction>> found;
  for (const Partial& c : seconds) {
    const Scheme target = TargetFor(g, scheme, c.pair, c.second);
    const std::uint32_t firstColours = FirstColours(target);
    Places at = start;
    Follow(t, c.path1, at);
    Follow(t, c.path2, at);
    Stickers before = s;
    MoveList moves = CodesOf(t, c.path1);
    const size_t centreCodes = moves.size();
    const MoveList second = CodesOf(t, c.path2);
    moves.insert(moves.end(), second.begin(), second.end());
    Apply(g, before, moves);
    const int q = CrossParity(g, t, before, target);
    if (q < 0) continue;
    const State3 x{Follow(t, c.path2, Follow(t, c.path1, centreMask(firstColours))), at, q};
    Path p3;
    if (!BeamToReduced(g, t, x, before, p3)) continue;
    const MoveList third = CodesOf(t, p3);
    moves.insert(moves.end(), third.begin(), third.end());
    Simplify(moves);
    Reduction r{moves, 1, {}};
    const int all = static_cast<int>(moves.size()), centres = std::min(static_cast<int>(centreCodes), all);
    r.stages = {{"centres", centres}, {"edges", all - centres}};
    found.emplace_back(BlockTurnCount(g.n, moves), std::move(r));
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second.moves.size() < b.second.moves.size();
  });
  std::vector<Reduction> out;
  for (auto& f : found) out.push_back(std::move(f.second));
  return out;
}

}  // namespace nxn
