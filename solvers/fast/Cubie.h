#pragma once
// The cube at the level of its pieces, as the fast two-phase engine sees it:
// which corner and edge sits where and how it is turned. Corners URF UFL ULB
// UBR DFR DLF DBL DRB, edges UR UF UL UB DR DF DL DB FR FL BL BR; the last four
// are the edges of the U–D slice. Moves are numbered 3 × face + (quarter turns
// − 1) with the faces in the order U R F D L B.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fast {

constexpr int kCorners = 8;
constexpr int kEdges = 12;
constexpr int kMoves = 18;
constexpr int kFaces = 6;

struct Cubie {
  std::array<std::uint8_t, kCorners> cp{0, 1, 2, 3, 4, 5, 6, 7};
  // Twist 0..2; 3..5 only in reflected cubes (the mirror symmetries).
  std::array<std::uint8_t, kCorners> co{};
  std::array<std::uint8_t, kEdges> ep{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  std::array<std::uint8_t, kEdges> eo{};

  bool operator==(const Cubie&) const = default;
};

// a then b, as permutations of places: the cube a turned further by b.
Cubie Multiply(const Cubie& a, const Cubie& b);
Cubie Inverse(const Cubie& c);
Cubie Apply(Cubie c, int move);
Cubie Apply(Cubie c, const std::vector<int>& moves);

const Cubie& MoveCube(int move);  // the solved cube turned by move
inline int FaceOf(int move) { return move / 3; }
inline int Opposite(int face) { return (face + 3) % 6; }
int InverseMove(int move);
std::string MoveName(int move);  // "U", "R2", "F'", …
std::string MovesText(const std::vector<int>& moves);  // names joined by spaces

// Moves allowed after a move on lastFace (−1 at the start): never the same
// face twice, and of two opposite faces only the first in U R F order before
// the other, so every commuting pair is searched once.
inline bool MayFollow(int lastFace, int face) {
  return lastFace < 0 || (face != lastFace && !(face == Opposite(lastFace) && face < lastFace));
}

// The program's facelet text (faces U F R B L D, digits '0'..'5'; see
// model::WCube) of a 3×3×3 cube and back. Reading fails (no value) when the
// colours are not a legal cube: centres not six colours, nine of each, every
// piece a real piece once, twist, flip and permutation parities right.
std::optional<Cubie> FromFacelets(const std::string& facelets);
std::string ToFacelets(const Cubie& c);
bool IsLegal(const Cubie& c);  // pieces once each, no twist or flip left, parities equal

// Coordinates.
constexpr int kTwists = 2187;          // corner twists of seven corners
constexpr int kFlips = 2048;           // edge flips of eleven edges
constexpr int kSlices = 495;           // where the four slice edges are
constexpr int kSortedEdges = 11880;    // where four given edges are, and in which order
constexpr int kCornerPerms = 40320;
constexpr int kUdEdgePerms = 40320;    // the eight U and D edges in the U and D layers
constexpr int kSlicePerms = 24;
constexpr int kSolvedSliceSorted = 11856;  // slice edges home, in order
constexpr int kSolvedUEdges = 0;
constexpr int kSolvedDEdges = 1656;
constexpr int kUEdgesInUd = 1680;      // below this the U edges are all in the U and D layers

int Twist(const Cubie& c);
void SetTwist(Cubie& c, int twist);
int Flip(const Cubie& c);
void SetFlip(Cubie& c, int flip);
// Where the edges first..first+3 are and in which order: 24 × places + order.
int SortedEdges(const Cubie& c, int first);
void SetSortedEdges(Cubie& c, int first, int value);
inline int SliceSorted(const Cubie& c) { return SortedEdges(c, 8); }
inline int UEdges(const Cubie& c) { return SortedEdges(c, 0); }
inline int DEdges(const Cubie& c) { return SortedEdges(c, 4); }
int CornerPerm(const Cubie& c);
void SetCornerPerm(Cubie& c, int value);
int UdEdgePerm(const Cubie& c);  // only for cubes whose slice edges are in the slice
void SetUdEdgePerm(Cubie& c, int value);

// The 16 symmetries that keep the U–D axis: F2^a · U4^b · LR2^c with index
// 8a + 2b + c (c = 1: reflected). And the turn of the whole cube about the
// URF–DBL diagonal that brings the R–L axis to U–D.
constexpr int kSyms = 16;
const Cubie& SymCube(int sym);
int SymInverse(int sym);
const Cubie& DiagonalTurn();
// S · c · S⁻¹ for symmetry cube S.
Cubie Conjugate(const Cubie& c, const Cubie& s);

}  // namespace fast
