#pragma once
// Where each sticker of an N×N×N cube (N = 2..7) sits and where turns carry it.
// This is the one description of the cube's geometry: the solvers build their
// own turn and rotation tables from it instead of typing sticker numbers in.
//
// Stickers are numbered in the facelet-text order and frame of model/WCube.h
// (faces U F R B L D, each row by row as seen from outside; X from L to R, Y
// from D to U, Z from B to F). Positions are in doubled coordinates, so the
// cube spans −N..N and every sticker centre is a whole point: the sticker of
// slot s on a face with outward normal n sits at 2s − (N − 1) + n per axis.
//
// A move is a permutation of sticker indices read as after[i] = before[from[i]],
// so Applied(move, text) turns a facelet text of any symbols.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace model {

using Int3 = std::array<int, 3>;

struct StickerSpot {
  Int3 position;  // doubled coordinates
  Int3 normal;    // outward unit normal
  bool operator==(const StickerSpot&) const = default;
};

// Faces in the facelet order U F R B L D = 0..5.
inline constexpr std::string_view kFaceOrder = "UFRBLD";
// The face index of a letter U F R B L D, or −1.
int FaceOfLetter(char letter);
Int3 FaceNormal(int face);

int StickerCount(int order);  // 6N²
StickerSpot StickerAt(int order, int index);
// The index of the sticker at the spot, or −1 when no sticker is there.
int StickerIndexAt(int order, const StickerSpot& spot);
// The layer 0..N−1 (from the negative side) of the sticker's cubie along the axis (0 X, 1 Y, 2 Z).
int LayerOf(int order, int index, int axis);

// The sticker facing `face` on the cubie where the named faces meet ("UFR", "DB",
// "U"): a corner at any order, an edge's or centre's middle cubie at odd orders.
// −1 when there is no such sticker.
int CubieSticker(int order, std::string_view cubieFaces, char face);

// The order-3 piece notation's pieces in its order: twelve edges, then eight
// corners, each sticker in the order of its letter.
inline constexpr std::array<std::string_view, 20> kPieceNames = {
    "UF", "UR", "UB", "UL", "DF", "DR", "DB", "DL", "FR", "FL",
    "BR", "BL", "UFR", "URB", "UBL", "ULF", "DRF", "DFL", "DLB", "DBR"};

using StickerMove = std::vector<int>;  // after[i] = before[from[i]]

StickerMove Identity(int order);
// A quarter turn of the layers in the mask (bit i = layer i) about the axis;
// dir 1 = +90° about the positive axis, 0 = −90°, as WCube::TurnLayer.
StickerMove LayerTurn(int order, int axis, std::uint32_t layers, int dir);
// The outer layer of a face turned clockwise (seen from outside) by 1..3 quarters.
StickerMove FaceTurn(int order, int face, int quarters);
// The whole cube turned as the face turns (so x = R, y = U, z = F).
StickerMove WholeTurn(int order, int face, int quarters);
// The cube mirrored through the middle plane across the axis (0: L↔R, 1: U↔D, 2: F↔B).
StickerMove Reflection(int order, int axis);
// `first`, then `second`.
StickerMove Then(const StickerMove& first, const StickerMove& second);
StickerMove Inverse(const StickerMove& move);
// The text (one symbol per sticker) after the move; a text of another length is returned unchanged.
std::string Applied(const StickerMove& move, std::string_view text);

}  // namespace model
