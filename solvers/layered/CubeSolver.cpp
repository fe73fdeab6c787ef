/*
 * Holds the cube as six arrays of sticker values and solves it by the layer method from 24
 * starting orientations. LoadText fills the stickers. Solve checks the colouring and saves the
 * state. For each orientation it runs the whole-cube prefix, then the steps, which extend
 * solution_ through Append so that the recorded text and the stickers stay in step. After each
 * attempt the saved state comes back, so every attempt starts from the input. Attempts whose steps
 * finish and leave every face one colour become candidates, and the shortest is kept.
 */
#include "solvers/layered/CubeSolver.h"

#include <algorithm>

#include "solvers/layered/LayeredTables.h"
#include "solvers/layered/PostProcess.h"

namespace layered {

namespace {

// Facelet-text blocks (U F R B L D) → face objects (U F R L B D).
constexpr std::array<int, 6> kTextBlockToFace = {kU, kF, kR, kB, kL, kD};

// The orientation prefixes of the 24 attempts (each followed by 0..3 "Y+.").
constexpr std::array<std::string_view, 6> kPrefixes = {
    "", "X+.", "X+.X+.", "X+.X+.X+.", "Y+.X+.", "Y-.X+."};

}  // namespace

CCubeSolver::CCubeSolver() { Reset(); }

void CCubeSolver::Reset() {
  // Face object f gets colour f + 1, so a reset cube is solved.
  for (int f = 0; f < 6; ++f) faces_[f].fill(static_cast<std::uint8_t>(f + 1));
}

void CCubeSolver::LoadText(std::string_view text) {
  Reset();
  // A text of any other length leaves the solved cube from Reset.
  if (text.size() != 54) return;
  // Subtracting '/' turns '0'..'5' into the sticker values 1..6; text block B goes to face object
  // kB although B comes before L in the text.
  for (int block = 0; block < 6; ++block)
    for (int i = 0; i < 9; ++i)
      faces_[kTextBlockToFace[block]][i] = static_cast<std::uint8_t>(text[block * 9 + i] - '/');
}

std::string CCubeSolver::ExportText() const {
  // The inverse of LoadText: each value plus '/' gives '0'..'5', and each block is read from its
  // face object, so all 54 '?' are overwritten.
  std::string out(54, '?');
  for (int block = 0; block < 6; ++block)
    for (int i = 0; i < 9; ++i)
      out[block * 9 + i] = static_cast<char>(faces_[kTextBlockToFace[block]][i] + '/');
  return out;
}

void CCubeSolver::SaveState() { saved_ = faces_; }
void CCubeSolver::RestoreState() { faces_ = saved_; }

void CCubeSolver::Apply(const OwnMove& move) {
  // The copy is needed because the permutation reads stickers that earlier passes of the loop
  // would already have overwritten; sticker i takes the value that was at move[i], both numbered 9
  // × face + index.
  const std::array<Stickers, 6> old = faces_;
  for (int i = 0; i < 54; ++i) faces_[i / 9][i % 9] = old[move[i] / 9][move[i] % 9];
}

void CCubeSolver::TurnFace(int face) { Apply(FaceQuarter(face, true)); }
void CCubeSolver::TurnFaceBack(int face) { Apply(FaceQuarter(face, false)); }
void CCubeSolver::TurnWholeY() { Apply(WholeTurn(WholeQuarter::kY)); }
void CCubeSolver::TurnWholeYPrime() { Apply(WholeTurn(WholeQuarter::kYPrime)); }
void CCubeSolver::TurnWholeX() { Apply(WholeTurn(WholeQuarter::kX)); }
void CCubeSolver::TurnWholeXPrime() { Apply(WholeTurn(WholeQuarter::kXPrime)); }

void CCubeSolver::Run(std::string_view tokens) {
  // Tokens are read three characters at a time, so a trailing partial token is dropped and the
  // third character is never looked at.
  for (size_t at = 0; at + 3 <= tokens.size(); at += 3) {
    const char letter = tokens[at], how = tokens[at + 1];
    if (letter == 'X' || letter == 'Y') {
      // "X+" is x and "Y+" is y′, as the token convention defines them; "Y-" is y.
      if (how == '+') letter == 'X' ? TurnWholeX() : TurnWholeYPrime();
      if (how == '-') letter == 'X' ? TurnWholeXPrime() : TurnWholeY();
      continue;
    }
    const int face = FaceOfLetter(letter);
    // Markers such as "[1]" and "(4)" fall through here because '[' and '(' are no face letter.
    if (face == kNoFace) continue;  // markers
    if (how == '+') TurnFace(face);
    if (how == '-') TurnFaceBack(face);
    // A half turn is two clockwise quarter turns.
    if (how == '*') {
      TurnFace(face);
      TurnFace(face);
    }
  }
}

void CCubeSolver::Append(std::string_view algorithm) {
  // Recording and applying together keep solution_ equal to the turns done on the stickers since
  // the attempt began.
  solution_ += algorithm;
  Run(algorithm);
}

// Finds the edge whose stickers are a and b in either order and returns the face showing a; an
// edge with b on U and a on F gives kF.
int CCubeSolver::EdgeFace(std::uint8_t a, std::uint8_t b) const {
  for (const auto& edge : EdgePositions()) {
    const std::uint8_t s0 = faces_[edge[0].face][edge[0].index];
    const std::uint8_t s1 = faces_[edge[1].face][edge[1].index];
    if (s0 == a && s1 == b) return edge[0].face;
    if (s0 == b && s1 == a) return edge[1].face;
  }
  return kNoFace;
}

// Returns the face showing colour a on the first corner whose other two stickers are b and c in
// any order.
int CCubeSolver::CornerFace(std::uint8_t a, std::uint8_t b, std::uint8_t c) const {
  auto other = [b, c](std::uint8_t s) { return s == b || s == c; };
  for (const auto& corner : CornerPositions()) {
    const std::uint8_t s1 = faces_[corner[0].face][corner[0].index];
    const std::uint8_t s2 = faces_[corner[1].face][corner[1].index];
    const std::uint8_t s3 = faces_[corner[2].face][corner[2].index];
    if (s1 == a && other(s2) && other(s3)) return corner[0].face;
    if (s2 == a && other(s1) && other(s3)) return corner[1].face;
    if (s3 == a && other(s1) && other(s2)) return corner[2].face;
  }
  return kNoFace;
}

int CCubeSolver::CornerSlot(std::uint8_t a, std::uint8_t b, std::uint8_t c) const {
  const auto& corners = CornerPositions();
  // Both colour triples are sorted, so a corner is found whatever its twist; the result indexes
  // CornerPositions(), or is -1.
  for (size_t k = 0; k < corners.size(); ++k) {
    std::array<std::uint8_t, 3> seen{}, wanted = {a, b, c};
    for (int s = 0; s < 3; ++s) seen[s] = faces_[corners[k][s].face][corners[k][s].index];
    std::sort(seen.begin(), seen.end());
    std::sort(wanted.begin(), wanted.end());
    if (seen == wanted) return static_cast<int>(k);
  }
  return -1;
}

bool CCubeSolver::ColoursValid() const {
  // Each colour 1..6 must sit on some centre; then every edge and corner slot's centre colours
  // must occur together on some piece, e.g. for slot UF an edge coloured Centre(kU) and
  // Centre(kF).
  for (int colour = 1; colour <= 6; ++colour) {
    bool found = false;
    for (int f = 0; f < 6; ++f) found = found || Centre(f) == colour;
    if (!found) return false;
  }
  for (const auto& edge : EdgePositions())
    if (EdgeFace(Centre(edge[0].face), Centre(edge[1].face)) == kNoFace) return false;
  for (const auto& corner : CornerPositions())
    if (CornerFace(Centre(corner[0].face), Centre(corner[1].face), Centre(corner[2].face)) ==
        kNoFace)
      return false;
  return true;
}

bool CCubeSolver::FacesSolved() const {
  for (const auto& face : faces_)
    for (std::uint8_t sticker : face)
      if (sticker != face[4]) return false;
  return true;
}

int CCubeSolver::Solve() {
  solution_.clear();
  orientation_ = 0;
  candidates_.clear();
  if (!ColoursValid()) return kInvalidColours;
  SaveState();
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 4; ++j) {
      // Attempt 4·i + j is prefix i and then j "Y+." tokens; i = 4 ("Y+.X+.") with j = 2 gives
      // orientation 18 and the text "Y+.X+.Y+.Y+.".
      solution_ = kPrefixes[i];
      for (int k = 0; k < j; ++k) solution_ += "Y+.";
      // Run, not Append: the prefix is already in solution_, and the steps append after it.
      Run(solution_);
      // Steps can all finish on a colouring no cube has (a mirrored corner);
      // only an attempt that leaves the cube solved counts.
      if (RunSteps() && FacesSolved()) candidates_.push_back({PostProcessSolution(solution_), 4 * i + j});
      // Restoring undoes the attempt's turns, so the next attempt starts from the input and Solve
      // leaves the cube as it was given.
      RestoreState();
    }
  }
  // The shortest wins; on equal lengths the earlier attempt. (A length cap
  // that refused every candidate would report a solvable cube as solved with
  // an empty solution, so there is none.)
  const Candidate* best = nullptr;
  for (const auto& candidate : candidates_)
    if (!best || candidate.text.size() < best->text.size()) best = &candidate;
  solution_ = best ? best->text : std::string();
  orientation_ = best ? best->orientation : 0;
  return best ? kSolved : kNoSolution;
}

}  // namespace layered
