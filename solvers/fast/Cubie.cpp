/*
 * Implements the cube at the level of its pieces: composing and inverting piece states, the 18
 * face moves, the 16 symmetries that keep the U–D axis, conversion to and from the program's
 * facelet text, and the integer coordinates the solver tables are indexed by. Every move is built
 * by repeatedly multiplying one of six quarter-turn cubies. Every symmetry is a product of three
 * generator cubies. Both sets are built lazily by function-local statics on first use. Coordinates
 * come in getter/setter pairs, and each setter rebuilds only the fields its getter reads.
 */
#include "solvers/fast/Cubie.h"

#include <algorithm>

namespace fast {

namespace {

// The enumerators double as home places. In a cubie, cp[place] is the home place of the piece now
// sitting there, and ep likewise.
enum Corner : std::uint8_t { URF, UFL, ULB, UBR, DFR, DLF, DBL, DRB };
enum Edge : std::uint8_t { UR, UF, UL, UB, DR, DF, DL, DB, FR, FL, BL, BR };

// Orientation arrays passed as {} are all zeros, meaning no twist or flip.
Cubie Make(std::array<std::uint8_t, 8> cp, std::array<std::uint8_t, 8> co, std::array<std::uint8_t, 12> ep,
           std::array<std::uint8_t, 12> eo) {
  Cubie c;
  c.cp = cp;
  c.co = co;
  c.ep = ep;
  c.eo = eo;
  return c;
}

// One clockwise quarter turn of each face, U R F D L B.
const std::array<Cubie, 6> kFaceTurns = {
    Make({UBR, URF, UFL, ULB, DFR, DLF, DBL, DRB}, {}, {UB, UR, UF, UL, DR, DF, DL, DB, FR, FL, BL, BR}, {}),
    Make({DFR, UFL, ULB, URF, DRB, DLF, DBL, UBR}, {2, 0, 0, 1, 1, 0, 0, 2},
         {FR, UF, UL, UB, BR, DF, DL, DB, DR, FL, BL, UR}, {}),
    Make({UFL, DLF, ULB, UBR, URF, DFR, DBL, DRB}, {1, 2, 0, 0, 2, 1, 0, 0},
         {UR, FL, UL, UB, DR, FR, DL, DB, UF, DF, BL, BR}, {0, 1, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0}),
    Make({URF, UFL, ULB, UBR, DLF, DBL, DRB, DFR}, {}, {UR, UF, UL, UB, DF, DL, DB, DR, FR, FL, BL, BR}, {}),
    Make({URF, ULB, DBL, UBR, DFR, UFL, DLF, DRB}, {0, 1, 2, 0, 0, 2, 1, 0},
         {UR, UF, BL, UB, DR, DF, FL, DB, FR, UL, DL, BR}, {}),
    Make({URF, UFL, UBR, DRB, DFR, DLF, ULB, DBL}, {0, 0, 1, 2, 0, 0, 2, 1},
         {UR, UF, UL, BR, DR, DF, DL, BL, FR, FL, UB, DB}, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 1}),
};

// Turn of the whole cube about the URF–DBL diagonal, handed out by DiagonalTurn.
const Cubie kDiagonal = Make({URF, DFR, DLF, UFL, UBR, DRB, DBL, ULB}, {1, 2, 1, 2, 2, 1, 2, 1},
                             {UF, FR, DF, FL, UB, BR, DB, BL, UR, DR, DL, UL}, {1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1});
// Half turn of the whole cube about the F–B axis; it swaps the U and D layers without twisting
// corners.
const Cubie kF2 = Make({DLF, DFR, DRB, DBL, UFL, URF, UBR, ULB}, {}, {DL, DF, DR, DB, UL, UF, UR, UB, FL, FR, BR, BL}, {});
// Quarter turn of the whole cube about the U–D axis; the four slice edges get flip 1 because their
// orientation reference changes.
const Cubie kU4 = Make({UBR, URF, UFL, ULB, DRB, DFR, DLF, DBL}, {}, {UB, UR, UF, UL, DB, DR, DF, DL, BR, FR, FL, BL},
                       {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1});
// Mirror that swaps left and right; the twist value 3 marks reflected corners, which Multiply and
// Inverse treat specially.
const Cubie kLR2 = Make({UFL, URF, UBR, ULB, DLF, DFR, DRB, DBL}, {3, 3, 3, 3, 3, 3, 3, 3},
                        {UL, UF, UR, UB, DL, DF, DR, DB, FL, FR, BR, BL}, {});

// Index 3f+k holds face f turned k+1 times, because c is multiplied by the quarter turn after each
// store; for f = 1 (R) this gives moves[3] = R, [4] = R2, [5] = R'.
std::array<Cubie, kMoves> MakeMoveCubes() {
  std::array<Cubie, kMoves> moves;
  for (int f = 0; f < kFaces; ++f) {
    Cubie c = kFaceTurns[f];
    for (int k = 0; k < 3; ++k) {
      moves[3 * f + k] = c;
      c = Multiply(c, kFaceTurns[f]);
    }
  }
  return moves;
}

struct Syms {
  std::array<Cubie, kSyms> cubes;
  std::array<int, kSyms> inverse{};
};

// Index 8a + 2b + m is built as F2^a, then U4 b times, then LR2 if m, starting from the solved
// cube.
Syms MakeSyms() {
  Syms s;
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 4; ++b)
      for (int m = 0; m < 2; ++m) {
        Cubie c;
        if (a) c = Multiply(c, kF2);
        for (int k = 0; k < b; ++k) c = Multiply(c, kU4);
        if (m) c = Multiply(c, kLR2);
        s.cubes[8 * a + 2 * b + m] = c;
      }
  // Inverses are found by brute force over all 16×16 products, looking for one equal to the solved
  // cube.
  for (int i = 0; i < kSyms; ++i)
    for (int j = 0; j < kSyms; ++j)
      if (Multiply(s.cubes[i], s.cubes[j]) == Cubie{}) s.inverse[i] = j;
  return s;
}

// Built once, on the first call.
const Syms& TheSyms() {
  static const Syms syms = MakeSyms();
  return syms;
}

// Facelets of each piece in the program's facelet text (faces U F R B L D,
// 9 × face + 3 × row + column), the U or D facelet first, then clockwise.
constexpr int kCornerFacelet[8][3] = {{8, 18, 11},  {6, 9, 38},   {0, 36, 29},  {2, 27, 20},
                                      {47, 17, 24}, {45, 44, 15}, {51, 35, 42}, {53, 26, 33}};
// Slice edges (the last four) list their F or B facelet first instead of a U or D one.
constexpr int kEdgeFacelet[12][2] = {{5, 19},  {7, 10},  {3, 37},  {1, 28},  {50, 25}, {46, 16},
                                     {48, 43}, {52, 34}, {14, 21}, {12, 41}, {32, 39}, {30, 23}};
// The home faces of those facelets (U0 F1 R2 B3 L4 D5).
constexpr int kCornerColour[8][3] = {{0, 2, 1}, {0, 1, 4}, {0, 4, 3}, {0, 3, 2},
                                     {5, 1, 2}, {5, 4, 1}, {5, 3, 4}, {5, 2, 3}};
constexpr int kEdgeColour[12][2] = {{0, 2}, {0, 1}, {0, 4}, {0, 3}, {5, 2}, {5, 1},
                                    {5, 4}, {5, 3}, {1, 2}, {1, 4}, {3, 4}, {3, 2}};

constexpr int kFactorial[9] = {1, 1, 2, 6, 24, 120, 720, 5040, 40320};

// After step i, r equals C(n, i+1), so each division is exact; Choose(5,2) runs 1·5/1 = 5, then
// 5·4/2 = 10.
int Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  int r = 1;
  for (int i = 0; i < k; ++i) r = r * (n - i) / (i + 1);
  return r;
}

// Lehmer rank: each entry counts the later entries smaller than it, weighted by (N−1−i)!; for
// {2,0,1} this gives 2·2! + 0 + 0 = 4. The rank lies in 0..N!−1.
template <std::size_t N>
int PermRank(const std::uint8_t* a) {
  int rank = 0;
  for (std::size_t i = 0; i < N; ++i) {
    int smaller = 0;
    for (std::size_t j = i + 1; j < N; ++j) smaller += a[j] < a[i];
    rank += smaller * kFactorial[N - 1 - i];
  }
  return rank;
}

// Inverse of PermRank: each step takes the k-th still-unused value from values and closes the gap,
// so rank must be below N!.
template <std::size_t N>
void PermUnrank(int rank, std::uint8_t* out, const std::uint8_t* values) {
  std::uint8_t left[N];
  std::copy(values, values + N, left);
  std::size_t count = N;
  for (std::size_t i = 0; i < N; ++i) {
    const int f = kFactorial[N - 1 - i];
    const int k = rank / f;
    rank %= f;
    out[i] = left[k];
    std::copy(left + k + 1, left + count, left + k);
    --count;
  }
}

// Inversion count modulo 2: 0 for an even permutation, 1 for an odd one.
int Parity(const std::uint8_t* a, int n) {
  int p = 0;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) p ^= a[j] < a[i];
  return p;
}

}  // namespace

// Place i takes from a the piece at place b.cp[i], and its twist is a's twist there combined with
// b's twist at i. Values 3..5 encode reflected states, so four cases arise.
Cubie Multiply(const Cubie& a, const Cubie& b) {
  Cubie r;
  for (int i = 0; i < kCorners; ++i) {
    r.cp[i] = a.cp[b.cp[i]];
    const int oa = a.co[b.cp[i]], ob = b.co[i];
    int o;
    if (oa < 3 && ob < 3) {
      // Plain twists add modulo 3; for example oa = 2, ob = 2 gives 1.
      o = (oa + ob) % 3;
    } else if (oa < 3) {  // b reflected: so is the product
      // Gives a reflected value 3..5; for example oa = 2, ob = 4 gives 6, which wraps to 3.
      o = oa + ob;
      if (o >= 6) o -= 3;
    } else if (ob < 3) {
      o = oa - ob;
      if (o < 3) o += 3;
    } else {  // two reflections cancel
      o = oa - ob;
      if (o < 0) o += 3;
    }
    r.co[i] = static_cast<std::uint8_t>(o);
  }
  for (int i = 0; i < kEdges; ++i) {
    r.ep[i] = a.ep[b.ep[i]];
    r.eo[i] = static_cast<std::uint8_t>((a.eo[b.ep[i]] + b.eo[i]) & 1);
  }
  return r;
}

// The piece at place i goes back home to place c.cp[i]. A plain twist is negated modulo 3 (1 ↔ 2,
// 0 stays). A reflected twist is kept as it is, because Multiply's reflected−reflected case turns
// two equal values into 0.
Cubie Inverse(const Cubie& c) {
  Cubie r;
  for (int i = 0; i < kCorners; ++i) {
    r.cp[c.cp[i]] = static_cast<std::uint8_t>(i);
    const int o = c.co[i];
    r.co[c.cp[i]] = static_cast<std::uint8_t>(o >= 3 ? o : (3 - o) % 3);
  }
  for (int i = 0; i < kEdges; ++i) {
    r.ep[c.ep[i]] = static_cast<std::uint8_t>(i);
    // A flip is its own inverse modulo 2.
    r.eo[c.ep[i]] = c.eo[i];
  }
  return r;
}

// move must lie in 0..17. The table is built on the first call, which must not come before
// kFaceTurns is initialised.
const Cubie& MoveCube(int move) {
  static const std::array<Cubie, kMoves> moves = MakeMoveCubes();
  return moves[move];
}

// Right multiplication: the cube c turned further by the move.
Cubie Apply(Cubie c, int move) { return Multiply(c, MoveCube(move)); }

Cubie Apply(Cubie c, const std::vector<int>& moves) {
  for (int m : moves) c = Apply(c, m);
  return c;
}

// Maps quarter-turn count k to 2−k, so a quarter turn and a three-quarter turn swap while a half
// turn stays; for example R (3) becomes R' (5).
int InverseMove(int move) { return 3 * FaceOf(move) + 2 - move % 3; }

std::string MoveName(int move) {
  static const char* const kSuffix[3] = {"", "2", "'"};
  return std::string(1, "URFDLB"[FaceOf(move)]) + kSuffix[move % 3];
}

// Names are separated by single spaces; an empty list gives an empty string.
std::string MovesText(const std::vector<int>& moves) {
  std::string text;
  for (int m : moves) text += (text.empty() ? "" : " ") + MoveName(m);
  return text;
}

std::optional<Cubie> FromFacelets(const std::string& facelets) {
  // The six centre characters define the colour of each face; a colour shared by two centres is
  // rejected. Any character not among them is also rejected.
  if (facelets.size() != 54) return std::nullopt;
  int faceOfColour[256];
  std::fill(std::begin(faceOfColour), std::end(faceOfColour), -1);
  for (int f = 0; f < 6; ++f) {
    const auto colour = static_cast<unsigned char>(facelets[9 * f + 4]);
    if (faceOfColour[colour] >= 0) return std::nullopt;
    faceOfColour[colour] = f;
  }
  int face[54], count[6] = {};
  for (int i = 0; i < 54; ++i) {
    face[i] = faceOfColour[static_cast<unsigned char>(facelets[i])];
    if (face[i] < 0) return std::nullopt;
    ++count[face[i]];
  }
  for (int n : count)
    if (n != 9) return std::nullopt;
  Cubie c;
  // The twist is the position, in clockwise order, of the facelet carrying a U or D colour. The
  // next two colours clockwise then identify the piece.
  for (int p = 0; p < kCorners; ++p) {
    int twist = 0;
    while (twist < 3 && face[kCornerFacelet[p][twist]] != 0 && face[kCornerFacelet[p][twist]] != 5) ++twist;
    // The corner carries no U or D colour.
    if (twist == 3) return std::nullopt;
    const int second = face[kCornerFacelet[p][(twist + 1) % 3]], third = face[kCornerFacelet[p][(twist + 2) % 3]];
    int found = -1;
    for (int k = 0; k < kCorners; ++k)
      if (kCornerColour[k][0] == face[kCornerFacelet[p][twist]] && kCornerColour[k][1] == second &&
          kCornerColour[k][2] == third)
        found = k;
    if (found < 0) return std::nullopt;
    c.cp[p] = static_cast<std::uint8_t>(found);
    c.co[p] = static_cast<std::uint8_t>(twist);
  }
  for (int p = 0; p < kEdges; ++p) {
    const int a = face[kEdgeFacelet[p][0]], b = face[kEdgeFacelet[p][1]];
    int found = -1;
    for (int k = 0; k < kEdges; ++k) {
      // found encodes piece·2 + flip; the flip is 1 when the colours appear in the reverse of the
      // home order.
      if (kEdgeColour[k][0] == a && kEdgeColour[k][1] == b) found = 2 * k;
      if (kEdgeColour[k][0] == b && kEdgeColour[k][1] == a) found = 2 * k + 1;
    }
    if (found < 0) return std::nullopt;
    c.ep[p] = static_cast<std::uint8_t>(found / 2);
    c.eo[p] = static_cast<std::uint8_t>(found % 2);
  }
  // Catches what the per-piece checks cannot: a piece used twice, leftover twist or flip, and
  // unequal permutation parities.
  if (!IsLegal(c)) return std::nullopt;
  return c;
}

// Writes digits '0'..'5' by home face, whatever characters the input used. The k-th colour of the
// piece at place p lands on facelet (k + twist) mod 3 of place p.
std::string ToFacelets(const Cubie& c) {
  std::string text(54, '?');
  for (int f = 0; f < 6; ++f) text[9 * f + 4] = static_cast<char>('0' + f);
  for (int p = 0; p < kCorners; ++p)
    for (int k = 0; k < 3; ++k)
      text[kCornerFacelet[p][(k + c.co[p]) % 3]] = static_cast<char>('0' + kCornerColour[c.cp[p]][k]);
  for (int p = 0; p < kEdges; ++p)
    for (int k = 0; k < 2; ++k)
      text[kEdgeFacelet[p][(k + c.eo[p]) % 2]] = static_cast<char>('0' + kEdgeColour[c.ep[p]][k]);
  return text;
}

bool IsLegal(const Cubie& c) {
  int seenCorners = 0, seenEdges = 0, twist = 0, flip = 0;
  for (int i = 0; i < kCorners; ++i) {
    // Bitmasks record the pieces seen, so a piece that appears twice leaves some bit unset.
    if (c.cp[i] >= kCorners || c.co[i] > 2) return false;
    seenCorners |= 1 << c.cp[i];
    twist += c.co[i];
  }
  for (int i = 0; i < kEdges; ++i) {
    if (c.ep[i] >= kEdges || c.eo[i] > 1) return false;
    seenEdges |= 1 << c.ep[i];
    flip += c.eo[i];
  }
  return seenCorners == 0xFF && seenEdges == 0xFFF && twist % 3 == 0 && flip % 2 == 0 &&
         Parity(c.cp.data(), kCorners) == Parity(c.ep.data(), kEdges);
}

// The first seven twists read as a base-3 number, 0..2186; the eighth follows from them.
int Twist(const Cubie& c) {
  int t = 0;
  for (int i = 0; i < 7; ++i) t = 3 * t + c.co[i];
  return t;
}

// co[7] brings the total twist to a multiple of 3; for twist = 1, co[6] = 1, so co[7] = 2.
void SetTwist(Cubie& c, int twist) {
  int sum = 0;
  for (int i = 6; i >= 0; --i) {
    c.co[i] = static_cast<std::uint8_t>(twist % 3);
    sum += c.co[i];
    twist /= 3;
  }
  c.co[7] = static_cast<std::uint8_t>((3 - sum % 3) % 3);
}

int Flip(const Cubie& c) {
  int f = 0;
  for (int i = 0; i < 11; ++i) f = 2 * f + c.eo[i];
  return f;
}

// eo[11] makes the total flip even.
void SetFlip(Cubie& c, int flip) {
  int sum = 0;
  for (int i = 10; i >= 0; --i) {
    c.eo[i] = static_cast<std::uint8_t>(flip & 1);
    sum += c.eo[i];
    flip >>= 1;
  }
  c.eo[11] = static_cast<std::uint8_t>(sum & 1);
}

// Places ranked in co-lexicographic order, so that the places inside 0..7
// come first (ranks below 70) and 8..11 last (rank 494).
int SortedEdges(const Cubie& c, int first) {
  // places is the combinadic sum of C(p, found+1) over the occupied places. For the slice edges at
  // home (first = 8, places 8..11) it is 8 + 36 + 120 + 330 = 494, and 494·24 + 0 = 11856 =
  // kSolvedSliceSorted.
  int places = 0, found = 0;
  std::uint8_t order[4];
  for (int p = 0; p < kEdges && found < 4; ++p)
    if (c.ep[p] >= first && c.ep[p] < first + 4) {
      places += Choose(p, found + 1);
      order[found++] = static_cast<std::uint8_t>(c.ep[p] - first);
    }
  return 24 * places + PermRank<4>(order);
}

// Inverse of SortedEdges. For each k, taken from the highest down, p is the largest place with
// C(p, k+1) ≤ places. The remaining places receive the other eight edges in ascending order,
// skipping first..first+3.
void SetSortedEdges(Cubie& c, int first, int value) {
  int places = value / 24;
  std::uint8_t order[4];
  const std::uint8_t ids[4] = {0, 1, 2, 3};
  PermUnrank<4>(value % 24, order, ids);
  bool taken[kEdges] = {};
  for (int k = 3; k >= 0; --k) {  // the highest place first
    int p = k;
    while (Choose(p + 1, k + 1) <= places) ++p;
    places -= Choose(p, k + 1);
    taken[p] = true;
    c.ep[p] = static_cast<std::uint8_t>(first + order[k]);
  }
  int other = 0;
  for (int p = 0; p < kEdges; ++p) {
    if (taken[p]) continue;
    if (other == first) other += 4;
    c.ep[p] = static_cast<std::uint8_t>(other++);
  }
}

int CornerPerm(const Cubie& c) { return PermRank<8>(c.cp.data()); }

void SetCornerPerm(Cubie& c, int value) {
  const std::uint8_t ids[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  PermUnrank<8>(value, c.cp.data(), ids);
}

// Reads only the first eight places, so their entries must be 0..7.
int UdEdgePerm(const Cubie& c) { return PermRank<8>(c.ep.data()); }

void SetUdEdgePerm(Cubie& c, int value) {
  const std::uint8_t ids[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  PermUnrank<8>(value, c.ep.data(), ids);
  // The slice places are reset to the slice edges at home.
  for (int i = 8; i < kEdges; ++i) c.ep[i] = static_cast<std::uint8_t>(i);
}

const Cubie& SymCube(int sym) { return TheSyms().cubes[sym]; }
int SymInverse(int sym) { return TheSyms().inverse[sym]; }
const Cubie& DiagonalTurn() { return kDiagonal; }

// Multiplies S by c, then by S's inverse.
Cubie Conjugate(const Cubie& c, const Cubie& s) { return Multiply(Multiply(s, c), Inverse(s)); }

}  // namespace fast
