/*
 * Lays out and builds the block of move, symmetry and distance tables that the two-phase search
 * reads, and makes typed views over it. MakeLayout fixes each section's size and 64-byte-aligned
 * offset. BuildTables fills the sections in order: move tables from cube arithmetic, then
 * conjugate and symmetry-class tables, then distance tables filled by FillDepths over three search
 * spaces. The phase-1 distances are then widened into four-byte entries that also record, per
 * face, which turns keep or lower the distance. ViewOf turns a finished block, built or loaded,
 * into typed pointers plus a shared turn map, and TablesInRange checks each section against its
 * bound.
 */
#include "solvers/fast/Tables.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "solvers/fast/DepthTable.h"

namespace fast {

namespace {

// These ids index TheLayout().sections, so their order must match the entries in MakeLayout.
enum SectionId {
  kTwistMove, kFlipMove, kSortedMove, kSliceMove, kCornerMove, kUdEdgeMove, kUdFromUAndD, kTwistConj,
  kUdEdgeConj, kFlipSliceClass, kFlipSliceSym, kFlipSliceRep, kFlipSliceSelf, kFlipSliceClassSym, kCornerClass, kCornerSym,
  kCornerRep, kCornerSelf, kCornSliceDepth, kPhase2Depth, kPhase1,
};

Layout MakeLayout() {
  // Each entry gives the name, bytes per element, element count, and an offset that the loop below
  // fills in.
  Layout l{{
      {"twist moves", 2, std::size_t{kTwists} * kMoves, 0},
      {"flip moves", 2, std::size_t{kFlips} * kMoves, 0},
      {"sorted edge moves", 2, std::size_t{kSortedEdges} * kMoves, 0},
      {"slice moves", 2, std::size_t{kSlices} * kMoves, 0},
      {"corner moves", 2, std::size_t{kCornerPerms} * kMoves, 0},
      {"U/D edge moves", 2, std::size_t{kUdEdgePerms} * kMoves, 0},
      {"U/D edges from U and D edges", 2, std::size_t{kUEdgesInUd} * kSlicePerms, 0},
      {"twist conjugates", 2, std::size_t{kTwists} * kSyms, 0},
      {"U/D edge conjugates", 2, std::size_t{kUdEdgePerms} * kSyms, 0},
      {"flipslice classes", 2, std::size_t{kFlipSlices}, 0},
      {"flipslice syms", 1, std::size_t{kFlipSlices}, 0},
      {"flipslice representatives", 4, std::size_t{kFlipSliceClasses}, 0},
      {"flipslice self-symmetries", 2, std::size_t{kFlipSliceClasses}, 0},
      {"flipslice classes and syms", 4, std::size_t{kFlipSlices}, 0},
      {"corner classes", 2, std::size_t{kCornerPerms}, 0},
      {"corner syms", 1, std::size_t{kCornerPerms}, 0},
      {"corner representatives", 2, std::size_t{kCornerClasses}, 0},
      {"corner self-symmetries", 2, std::size_t{kCornerClasses}, 0},
      {"corner and slice depths", 1, std::size_t{kCornerPerms} * kSlicePerms, 0},
      {"phase-2 depths", 1, std::size_t{kCornerClasses} * kUdEdgePerms, 0},
      {"phase-1 depths and turns", 4, std::size_t{kFlipSliceClasses} * kTwists, 0},
  }};
  std::size_t at = 0;
  for (auto& s : l.sections) {
    s.offset = at;
    // Each section is rounded up to 64 bytes; for example, 10 two-byte entries take 64. This keeps
    // every offset a multiple of 64, and therefore of 32, as BlockChecksum's split points need.
    at += (s.elementBytes * s.count + 63) / 64 * 64;
  }
  l.bytes = at;
  return l;
}

template <class T>
T* At(std::uint8_t* block, SectionId id) {
  // Typed pointer to a section inside a block being built.
  return reinterpret_cast<T*>(block + TheLayout().sections[id].offset);
}

// (flipslice class, twist) under all 18 moves; filled into a scratch table of
// one byte an entry, from which the four-byte entries are made.
struct Phase1Space {
  const TableView& v;
  // An index is class * kTwists + twist, with the twist taken relative to the class's
  // representative.
  std::size_t Size() const { return std::size_t{kFlipSliceClasses} * kTwists; }
  int Moves() const { return kMoves; }
  std::size_t Neighbour(std::size_t index, int m) const {
    // The representative's flipslice is slice * kFlips + flip. Slice and flip are moved separately
    // and then recombined. The result's class and symmetry follow, and the moved twist is
    // conjugated by that symmetry so it is expressed relative to the new class's representative.
    const std::uint32_t fs = v.flipSliceRep[index / kTwists];
    const int twist = static_cast<int>(index % kTwists);
    const int next = kFlips * v.sliceMove[fs / kFlips * kMoves + m] + v.flipMove[fs % kFlips * kMoves + m];
    return std::size_t{v.flipSliceClass[next]} * kTwists +
           v.twistConj[v.twistMove[twist * kMoves + m] * kSyms + v.flipSliceSym[next]];
  }
  template <class F>
  void ForEachTwin(std::size_t index, F f) const {
    const std::size_t c = index / kTwists;
    const int twist = static_cast<int>(index % kTwists);
    const int self = v.flipSliceSelf[c];
    // Each symmetry set in the representative's self-symmetry mask fixes its flipslice, so
    // conjugating the twist by it gives another index for an equivalent cube.
    for (int s = 0; s < kSyms; ++s)
      if (self >> s & 1) f(c * kTwists + v.twistConj[twist * kSyms + s]);
  }
};

// (corner class, U/D edge permutation) under the phase-2 moves.
struct Phase2Space {
  const TableView& v;
  std::size_t Size() const { return std::size_t{kCornerClasses} * kUdEdgePerms; }
  // Only the ten phase-2 moves; k indexes kPhase2Moves.
  int Moves() const { return 10; }
  std::size_t Neighbour(std::size_t index, int k) const {
    const int m = kPhase2Moves[k];
    // Same pattern as phase 1: the representative's corners are moved, classed, and the moved U/D
    // edges are conjugated into the new class's frame.
    const int corners = v.cornerMove[v.cornerRep[index / kUdEdgePerms] * kMoves + m];
    const int ud = static_cast<int>(index % kUdEdgePerms);
    return std::size_t{v.cornerClass[corners]} * kUdEdgePerms +
           v.udEdgeConj[v.udEdgeMove[ud * kMoves + m] * kSyms + v.cornerSym[corners]];
  }
  template <class F>
  void ForEachTwin(std::size_t index, F f) const {
    const std::size_t c = index / kUdEdgePerms;
    const int ud = static_cast<int>(index % kUdEdgePerms);
    const int self = v.cornerSelf[c];
    for (int s = 0; s < kSyms; ++s)
      if (self >> s & 1) f(c * kUdEdgePerms + v.udEdgeConj[ud * kSyms + s]);
  }
};

// (corner permutation, order of the slice edges) under the phase-2 moves.
struct CornSliceSpace {
  const TableView& v;
  std::size_t Size() const { return std::size_t{kCornerPerms} * kSlicePerms; }
  int Moves() const { return 10; }
  std::size_t Neighbour(std::size_t index, int k) const {
    const int m = kPhase2Moves[k];
    const int corners = v.cornerMove[index / kSlicePerms * kMoves + m];
    // The slice order is stored as an offset from kSolvedSliceSorted. Phase-2 moves keep the slice
    // edges in their slice, so the moved value stays within that run of kSlicePerms.
    const int order = v.sortedMove[(kSolvedSliceSorted + index % kSlicePerms) * kMoves + m] - kSolvedSliceSorted;
    return std::size_t(corners) * kSlicePerms + order;
  }
  template <class F>
  void ForEachTwin(std::size_t index, F f) const { f(index); }
};

// Each table entry [i * kMoves + m] is coordinate i after move m. It is found by building a cube
// with that coordinate, multiplying by the move's cube and reading the coordinate back.
void BuildMoveTables(std::uint8_t* block) {
  auto* twist = At<std::uint16_t>(block, kTwistMove);
  auto* flip = At<std::uint16_t>(block, kFlipMove);
  auto* sorted = At<std::uint16_t>(block, kSortedMove);
  auto* slice = At<std::uint16_t>(block, kSliceMove);
  auto* corner = At<std::uint16_t>(block, kCornerMove);
  auto* ud = At<std::uint16_t>(block, kUdEdgeMove);
  auto* udFrom = At<std::uint16_t>(block, kUdFromUAndD);
  for (int m = 0; m < kMoves; ++m) {
    const Cubie& move = MoveCube(m);
    for (int i = 0; i < kTwists; ++i) {
      Cubie c;
      SetTwist(c, i);
      twist[i * kMoves + m] = static_cast<std::uint16_t>(Twist(Multiply(c, move)));
    }
    for (int i = 0; i < kFlips; ++i) {
      Cubie c;
      SetFlip(c, i);
      flip[i * kMoves + m] = static_cast<std::uint16_t>(Flip(Multiply(c, move)));
    }
    for (int i = 0; i < kSortedEdges; ++i) {
      Cubie c;
      SetSortedEdges(c, 8, i);
      sorted[i * kMoves + m] = static_cast<std::uint16_t>(SliceSorted(Multiply(c, move)));
    }
    // The sorted coordinate packs slice position * 24 plus the order of the four slice edges. Row
    // 24 * i is position i with order 0, and dividing by 24 drops the order.
    for (int i = 0; i < kSlices; ++i) slice[i * kMoves + m] = static_cast<std::uint16_t>(sorted[24 * i * kMoves + m] / 24);
    for (int i = 0; i < kCornerPerms; ++i) {
      Cubie c;
      SetCornerPerm(c, i);
      corner[i * kMoves + m] = static_cast<std::uint16_t>(CornerPerm(Multiply(c, move)));
    }
    for (int i = 0; i < kUdEdgePerms; ++i) {
      Cubie c;
      SetUdEdgePerm(c, i);
      // Other moves take U/D edges into the slice, where this coordinate has no meaning, so they
      // get 0.
      ud[i * kMoves + m] = IsPhase2Move(m) ? static_cast<std::uint16_t>(UdEdgePerm(Multiply(c, move))) : 0;
    }
  }
  // Inverts the split of a U/D edge permutation: the pair (UEdges, DEdges mod kSlicePerms) leads
  // back to it.
  for (int i = 0; i < kUdEdgePerms; ++i) {
    Cubie c;
    SetUdEdgePerm(c, i);
    udFrom[UEdges(c) * kSlicePerms + DEdges(c) % kSlicePerms] = static_cast<std::uint16_t>(i);
  }
}

void BuildSymmetryTables(std::uint8_t* block) {
  auto* twistConj = At<std::uint16_t>(block, kTwistConj);
  auto* udConj = At<std::uint16_t>(block, kUdEdgeConj);
  for (int s = 0; s < kSyms; ++s) {
    for (int i = 0; i < kTwists; ++i) {
      Cubie c;
      SetTwist(c, i);
      // Entry [i * kSyms + s] is coordinate i conjugated by symmetry s.
      twistConj[i * kSyms + s] = static_cast<std::uint16_t>(Twist(Conjugate(c, SymCube(s))));
    }
    for (int i = 0; i < kUdEdgePerms; ++i) {
      Cubie c;
      SetUdEdgePerm(c, i);
      udConj[i * kSyms + s] = static_cast<std::uint16_t>(UdEdgePerm(Conjugate(c, SymCube(s))));
    }
  }
  // Classes: the first member met is the representative; each member notes
  // the symmetry that takes it there.
  auto* fsClass = At<std::uint16_t>(block, kFlipSliceClass);
  auto* fsSym = At<std::uint8_t>(block, kFlipSliceSym);
  auto* fsRep = At<std::uint32_t>(block, kFlipSliceRep);
  auto* fsSelf = At<std::uint16_t>(block, kFlipSliceSelf);
  // 0xFFFF marks a flipslice not yet given a class.
  std::fill(fsClass, fsClass + kFlipSlices, std::uint16_t{0xFFFF});
  int classes = 0;
  for (int fs = 0; fs < kFlipSlices; ++fs) {
    if (fsClass[fs] != 0xFFFF) continue;
    Cubie c;
    // 24 * (fs / kFlips) is slice position fs / kFlips with order 0, which is what the flipslice
    // coordinate ignores.
    SetSortedEdges(c, 8, 24 * (fs / kFlips));
    SetFlip(c, fs % kFlips);
    fsRep[classes] = static_cast<std::uint32_t>(fs);
    fsSelf[classes] = 0;
    for (int s = 0; s < kSyms; ++s) {
      const Cubie d = Conjugate(c, SymCube(s));
      // Built the same way as fs: kFlips * slice position + flip.
      const int y = kFlips * (SliceSorted(d) / 24) + Flip(d);
      if (y == fs) fsSelf[classes] |= static_cast<std::uint16_t>(1 << s);
      if (fsClass[y] == 0xFFFF) {
        fsClass[y] = static_cast<std::uint16_t>(classes);
        // The inverse is stored, so that symmetry fsSym[y] takes y back to the representative.
        fsSym[y] = static_cast<std::uint8_t>(SymInverse(s));
      }
    }
    ++classes;
  }
  auto* fsClassSym = At<std::uint32_t>(block, kFlipSliceClassSym);
  // Packs class << 4 | sym. Self-symmetry masks are 16-bit with one bit per symmetry, so a
  // symmetry number fits in four bits.
  for (int fs = 0; fs < kFlipSlices; ++fs) fsClassSym[fs] = std::uint32_t{fsClass[fs]} << 4 | fsSym[fs];
  auto* cClass = At<std::uint16_t>(block, kCornerClass);
  auto* cSym = At<std::uint8_t>(block, kCornerSym);
  auto* cRep = At<std::uint16_t>(block, kCornerRep);
  auto* cSelf = At<std::uint16_t>(block, kCornerSelf);
  std::fill(cClass, cClass + kCornerPerms, std::uint16_t{0xFFFF});
  classes = 0;
  for (int cp = 0; cp < kCornerPerms; ++cp) {
    if (cClass[cp] != 0xFFFF) continue;
    Cubie c;
    SetCornerPerm(c, cp);
    cRep[classes] = static_cast<std::uint16_t>(cp);
    cSelf[classes] = 0;
    for (int s = 0; s < kSyms; ++s) {
      const int y = CornerPerm(Conjugate(c, SymCube(s)));
      if (y == cp) cSelf[classes] |= static_cast<std::uint16_t>(1 << s);
      if (cClass[y] == 0xFFFF) {
        cClass[y] = static_cast<std::uint16_t>(classes);
        cSym[y] = static_cast<std::uint8_t>(SymInverse(s));
      }
    }
    ++classes;
  }
}

// The four-byte phase-1 entries from the distances: for each entry, the
// distances of its 18 children, read a class row at a time (a move takes all
// twists of one class into one other class), so the scratch table is read
// mostly from the caches. Classes are shared out over the threads.
bool BuildPhase1Turns(const TableView& v, const std::uint8_t* depth, std::uint32_t* out, int threads,
                      const std::atomic<bool>* abandon) {
  std::atomic<int> nextClass{0};
  // Threads claim 64 classes at a time from the shared counter.
  constexpr int kBatch = 64;
  auto work = [&] {
    // Three twist rows of child distances, one for each turn of the current face.
    std::vector<std::uint8_t> child(std::size_t{3} * kTwists);
    for (;;) {
      if (abandon && abandon->load(std::memory_order_relaxed)) return;
      const int first = nextClass.fetch_add(kBatch);
      if (first >= kFlipSliceClasses) return;
      for (int c = first; c < std::min(first + kBatch, kFlipSliceClasses); ++c) {
        const std::uint32_t fs = v.flipSliceRep[c];
        const std::uint8_t* own = depth + std::size_t{static_cast<unsigned>(c)} * kTwists;
        std::uint32_t* entry = out + std::size_t{static_cast<unsigned>(c)} * kTwists;
        // The low byte keeps the entry's own distance; the face bits are ORed in above it.
        for (int t = 0; t < kTwists; ++t) entry[t] = own[t];
        for (int face = 0; face < kFaces; ++face) {
          for (int k = 0; k < 3; ++k) {
            const int m = 3 * face + k;
            // The same move-then-class lookup as Phase1Space::Neighbour, done once per class
            // instead of once per twist.
            const int next = kFlips * v.sliceMove[fs / kFlips * kMoves + m] + v.flipMove[fs % kFlips * kMoves + m];
            const std::uint8_t* row = depth + std::size_t{v.flipSliceClass[next]} * kTwists;
            const int sym = v.flipSliceSym[next];
            for (int t = 0; t < kTwists; ++t)
              child[std::size_t(k) * kTwists + t] = row[v.twistConj[v.twistMove[t * kMoves + m] * kSyms + sym]];
          }
          for (int t = 0; t < kTwists; ++t) {
            const int d = own[t];
            const int a = child[t], b = child[kTwists + t], e = child[2 * kTwists + t];
            const bool away = a > d || b > d || e > d;
            // Away: the turns that keep the distance; else those that lower it.
            const std::uint32_t bits = away ? (a <= d) | (b <= d) << 1 | (e <= d) << 2
                                            : (a < d) | (b < d) << 1 | (e < d) << 2;
            // Each face gets a nibble at bit 8 + 4 * face: bits 0 to 2 mark its three turns, and
            // bit 3 is the away flag. For example, with d = 5 and children 4, 6, 5, away is true,
            // bits = 1 | 0 | 4 = 5 and the nibble is 13. Six faces fill bits 8 to 31.
            entry[t] |= (bits | (away ? 8u : 0u)) << (8 + 4 * face);
          }
        }
      }
    }
  };
  std::vector<std::thread> pool;
  // The calling thread is one of the workers.
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& th : pool) th.join();
  // Returns false if the build was abandoned, even when every class happened to be done.
  return !(abandon && abandon->load(std::memory_order_relaxed));
}

// The turns of the cube itself that an entry's four bits of one face of the
// representative allow, for each slack (0: the distance must drop; 1: it may
// stay) and symmetry. The representative is S·c·S⁻¹, so the turn m of c is
// the turn S·m·S⁻¹ there.
struct Phase1TurnMap {
  // Indexed by slack, symmetry, face and nibble; each value is a mask of the cube's own moves.
  std::uint32_t map[2][kSyms][kFaces][16] = {};
  Phase1TurnMap() {
    for (int s = 0; s < kSyms; ++s) {
      // own[k] = m means the representative's turn k is the cube's turn m.
      int own[kMoves] = {};  // the representative's turn → the cube's
      for (int m = 0; m < kMoves; ++m) {
        const Cubie there = Conjugate(MoveCube(m), SymCube(s));
        for (int k = 0; k < kMoves; ++k)
          if (MoveCube(k) == there) own[k] = m;
      }
      for (int face = 0; face < kFaces; ++face)
        for (int bits = 0; bits < 16; ++bits)
          for (int k = 0; k < 3; ++k) {
            // Slack 0 allows only marked turns of a non-away face, which lower the distance. Slack
            // 1 allows every turn of a non-away face, since none of its children is farther, and
            // the marked, distance-keeping turns of an away face.
            const bool away = bits & 8, marked = bits >> k & 1;
            const std::uint32_t turn = 1u << own[3 * face + k];
            if (!away && marked) map[0][s][face][bits] |= turn;
            if (!away || marked) map[1][s][face][bits] |= turn;
          }
    }
  }
};

template <class T>
bool AllBelow(const std::uint8_t* block, SectionId id, std::size_t limit) {
  const Section& s = TheLayout().sections[id];
  const T* p = reinterpret_cast<const T*>(block + s.offset);
  T worst = 0;
  // The largest entry of the section decides the result.
  for (std::size_t i = 0; i < s.count; ++i) worst = std::max(worst, p[i]);
  return worst < limit;
}

bool Phase1DepthsBelow(const std::uint8_t* block, std::uint32_t limit) {
  const Section& s = TheLayout().sections[kPhase1];
  const auto* p = reinterpret_cast<const std::uint32_t*>(block + s.offset);
  std::uint32_t worst = 0;
  // Only the distance byte of each entry is checked; the turn bits fill the rest.
  for (std::size_t i = 0; i < s.count; ++i) worst = std::max(worst, p[i] & 0xFF);
  return worst < limit;
}

}  // namespace

const Layout& TheLayout() {
  // Built once, on first use; function-local static initialisation is thread-safe.
  static const Layout layout = MakeLayout();
  return layout;
}

TableView ViewOf(const std::uint8_t* block) {
  auto at = [block](SectionId id) { return block + TheLayout().sections[id].offset; };
  TableView v;
  v.twistMove = reinterpret_cast<const std::uint16_t*>(at(kTwistMove));
  v.flipMove = reinterpret_cast<const std::uint16_t*>(at(kFlipMove));
  v.sortedMove = reinterpret_cast<const std::uint16_t*>(at(kSortedMove));
  v.sliceMove = reinterpret_cast<const std::uint16_t*>(at(kSliceMove));
  v.cornerMove = reinterpret_cast<const std::uint16_t*>(at(kCornerMove));
  v.udEdgeMove = reinterpret_cast<const std::uint16_t*>(at(kUdEdgeMove));
  v.udFromUAndD = reinterpret_cast<const std::uint16_t*>(at(kUdFromUAndD));
  v.twistConj = reinterpret_cast<const std::uint16_t*>(at(kTwistConj));
  v.udEdgeConj = reinterpret_cast<const std::uint16_t*>(at(kUdEdgeConj));
  v.flipSliceClass = reinterpret_cast<const std::uint16_t*>(at(kFlipSliceClass));
  v.flipSliceSym = at(kFlipSliceSym);
  v.flipSliceRep = reinterpret_cast<const std::uint32_t*>(at(kFlipSliceRep));
  v.flipSliceSelf = reinterpret_cast<const std::uint16_t*>(at(kFlipSliceSelf));
  v.flipSliceClassSym = reinterpret_cast<const std::uint32_t*>(at(kFlipSliceClassSym));
  v.cornerClass = reinterpret_cast<const std::uint16_t*>(at(kCornerClass));
  v.cornerSym = at(kCornerSym);
  v.cornerRep = reinterpret_cast<const std::uint16_t*>(at(kCornerRep));
  v.cornerSelf = reinterpret_cast<const std::uint16_t*>(at(kCornerSelf));
  v.cornSliceDepth = at(kCornSliceDepth);
  v.phase2Depth = at(kPhase2Depth);
  v.phase1 = reinterpret_cast<const std::uint32_t*>(at(kPhase1));
  // One turn map, shared by every view.
  static const Phase1TurnMap turns;
  v.phase1Turns = &turns.map[0][0][0][0];
  return v;
}

bool BuildTables(std::uint8_t* block, const Progress& progress, int threads, const std::atomic<bool>* abandon) {
  // Zero or a negative count means every core, or one if the core count is unknown.
  if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  auto report = [&](double part) {
    if (progress) progress(part);
  };
  report(0);
  BuildMoveTables(block);
  BuildSymmetryTables(block);
  report(0.02);
  const TableView v = ViewOf(block);
  // The corner-and-slice distances, seeded at index 0, with no progress reports of their own.
  if (!FillDepths(CornSliceSpace{v}, At<std::uint8_t>(block, kCornSliceDepth), {0}, threads, nullptr, abandon))
    return false;
  // Share of the work: the phase-1 distances about half, their turns a
  // sixth, phase 2 the rest; within a table by the entries filled.
  const double p1Size = static_cast<double>(Phase1Space{v}.Size());
  {
    // One byte per phase-1 entry. It is freed at the end of this scope, before phase 2;
    // BuildScratchBytes reports the same size for PrepareTables' memory check.
    std::vector<std::uint8_t> depth(Phase1Space{v}.Size());
    if (!FillDepths(Phase1Space{v}, depth.data(),
                    {std::size_t{v.flipSliceClass[kFlips * (kSolvedSliceSorted / 24)]} * kTwists}, threads,
                    [&](int, std::size_t filled) { report(0.02 + 0.48 * static_cast<double>(filled) / p1Size); },
                    abandon))
      return false;
    if (!BuildPhase1Turns(v, depth.data(), At<std::uint32_t>(block, kPhase1), threads, abandon)) return false;
  }
  report(0.67);
  const double p2Size = static_cast<double>(Phase2Space{v}.Size());
  if (!FillDepths(Phase2Space{v}, At<std::uint8_t>(block, kPhase2Depth),
                  {std::size_t{v.cornerClass[0]} * kUdEdgePerms}, threads,
                  [&](int, std::size_t filled) { report(0.67 + 0.33 * static_cast<double>(filled) / p2Size); },
                  abandon))
    return false;
  report(1);
  return true;
}

std::size_t DepthTablesOffset() { return TheLayout().sections[kCornSliceDepth].offset; }
std::size_t Phase1TableOffset() { return TheLayout().sections[kPhase1].offset; }
// The size of the scratch distance table in BuildTables.
std::size_t BuildScratchBytes() { return std::size_t{kFlipSliceClasses} * kTwists; }

// With withDepths false, the distance sections are skipped; MapFile checks their range through the
// checksum's OR instead.
bool TablesInRange(const std::uint8_t* block, bool withDepths) {
  return AllBelow<std::uint16_t>(block, kTwistMove, kTwists) && AllBelow<std::uint16_t>(block, kFlipMove, kFlips) &&
         AllBelow<std::uint16_t>(block, kSortedMove, kSortedEdges) &&
         AllBelow<std::uint16_t>(block, kSliceMove, kSlices) &&
         AllBelow<std::uint16_t>(block, kCornerMove, kCornerPerms) &&
         AllBelow<std::uint16_t>(block, kUdEdgeMove, kUdEdgePerms) &&
         AllBelow<std::uint16_t>(block, kUdFromUAndD, kUdEdgePerms) &&
         AllBelow<std::uint16_t>(block, kTwistConj, kTwists) &&
         AllBelow<std::uint16_t>(block, kUdEdgeConj, kUdEdgePerms) &&
         AllBelow<std::uint16_t>(block, kFlipSliceClass, kFlipSliceClasses) &&
         AllBelow<std::uint8_t>(block, kFlipSliceSym, kSyms) &&
         AllBelow<std::uint32_t>(block, kFlipSliceRep, kFlipSlices) &&
         AllBelow<std::uint32_t>(block, kFlipSliceClassSym, std::uint32_t{kFlipSliceClasses} << 4) &&
         AllBelow<std::uint16_t>(block, kCornerClass, kCornerClasses) &&
         AllBelow<std::uint8_t>(block, kCornerSym, kSyms) &&
         AllBelow<std::uint16_t>(block, kCornerRep, kCornerPerms) &&
         (!withDepths || (AllBelow<std::uint8_t>(block, kCornSliceDepth, 32) &&
                          AllBelow<std::uint8_t>(block, kPhase2Depth, 32) && Phase1DepthsBelow(block, 32)));
}

}  // namespace fast
