// Each 3×3×3 solver keeps its own cube representation; here every one of them
// turns, rotates and names its pieces as the core's geometry unit says.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "input/Conversions.h"
#include "solvers/fast/Cubie.h"
#include "solvers/layered/CubeSolver.h"
#include "solvers/layered/LayeredTables.h"
#include "model/StickerGeometry.h"
#include "solvers/noformula/PieceState.h"
#include "solvers/nxn/NxNGeometry.h"
#include "solvers/petrus/TrackedCube.h"
#include "solvers/threestage/StickerCube.h"
#include "solvers/twophase/KubeLayout.h"

namespace {

using model::StickerMove;

// 54 different symbols, one per sticker ('0', '1', … 'e').
std::string Labels() {
  std::string text(54, ' ');
  for (int i = 0; i < 54; ++i) text[i] = static_cast<char>('0' + i);
  return text;
}

std::string Moved(const StickerMove& move) { return model::Applied(move, Labels()); }

int Face(char letter) { return model::FaceOfLetter(letter); }

using model::kPieceNames;

TEST(SolverGeometry, PetrusTurnsRotationsMirrorsAndPieces) {
  for (int f = 0; f < 6; ++f) {
    for (int q = 1; q <= 3; ++q) {
      petrus::TrackedCube cube(Labels());
      cube.Move(std::string(1, petrus::kFaceLetters[f]) + static_cast<char>('0' + q));
      EXPECT_EQ(cube.facelets(), Moved(model::FaceTurn(3, f, q))) << petrus::kFaceLetters[f] << q;
    }
  }
  // This cube's x, y and z turn it as F, R and U do.
  const std::pair<char, char> rotations[] = {{'x', 'F'}, {'y', 'R'}, {'z', 'U'}};
  for (const auto& [axis, like] : rotations) {
    petrus::TrackedCube cube(Labels());
    cube.Rotate(axis);
    EXPECT_EQ(cube.facelets(), Moved(model::WholeTurn(3, Face(like), 1))) << axis;
  }
  const std::pair<const char*, int> mirrors[] = {{"xy", 1}, {"xz", 0}, {"yz", 2}};
  for (const auto& [plane, axis] : mirrors) {
    petrus::TrackedCube cube(Labels());
    cube.Mirror(plane);
    EXPECT_EQ(cube.facelets(), Moved(model::Reflection(3, axis))) << plane;
  }
  // A move made after a rotation or mirror is recorded in the input's frame:
  // played there and followed by the same rotation or mirror, it gives the cube.
  const std::pair<std::string, StickerMove> frames[] = {
      {"rx", model::WholeTurn(3, Face('F'), 1)}, {"ry", model::WholeTurn(3, Face('R'), 1)},
      {"rz", model::WholeTurn(3, Face('U'), 1)}, {"xy", model::Reflection(3, 1)},
      {"xz", model::Reflection(3, 0)},           {"yz", model::Reflection(3, 2)}};
  for (const auto& [frame, frameMove] : frames) {
    for (int f = 0; f < 6; ++f) {
      petrus::TrackedCube cube(Labels());
      if (frame[0] == 'r') cube.Rotate(frame[1]);
      else cube.Mirror(frame);
      cube.Move(std::string(1, petrus::kFaceLetters[f]) + "1");
      std::string replayed = Labels();
      ASSERT_TRUE(petrus::ApplyPlainMove(replayed, cube.moveList())) << cube.moveList();
      EXPECT_EQ(model::Applied(frameMove, replayed), cube.facelets()) << frame << " " << petrus::kFaceLetters[f];
    }
  }
  // On the solved cube each piece is found where the geometry puts it.
  const petrus::TrackedCube solved;
  for (int p = 12; p < 20; ++p) {
    const std::string name(kPieceNames[p]);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(solved.FindCorner(Face(name[k]), Face(name[(k + 1) % 3]), Face(name[(k + 2) % 3])),
                model::CubieSticker(3, name, name[k]))
          << name << k;
  }
  for (int p = 0; p < 12; ++p) {
    const std::string name(kPieceNames[p]);
    for (int k = 0; k < 2; ++k)
      EXPECT_EQ(solved.FindEdge(Face(name[k]), Face(name[1 - k])), model::CubieSticker(3, name, name[k])) << name;
  }
  for (int f = 0; f < 6; ++f) EXPECT_EQ(solved.FindCentre(f), 9 * f + 4);
}

TEST(SolverGeometry, LayeredTurnsAndPiecePositions) {
  // The layered solver's faces are U F R L B D; its tokens: face + '+' '-' '*', "X+." x, "Y-." y, "Y+." y'.
  const std::string kOwnOrder = "UFRLBD";
  auto run = [](const std::string& tokens) {
    layered::CCubeSolver cube;
    cube.LoadText(Labels());
    cube.Run(tokens);
    return cube.ExportText();
  };
  for (char letter : kOwnOrder) {
    const int f = Face(letter);
    EXPECT_EQ(run(std::string(1, letter) + "+."), Moved(model::FaceTurn(3, f, 1))) << letter;
    EXPECT_EQ(run(std::string(1, letter) + "*."), Moved(model::FaceTurn(3, f, 2))) << letter;
    EXPECT_EQ(run(std::string(1, letter) + "-."), Moved(model::FaceTurn(3, f, 3))) << letter;
  }
  EXPECT_EQ(run("X+."), Moved(model::WholeTurn(3, Face('R'), 1)));
  EXPECT_EQ(run("X-."), Moved(model::WholeTurn(3, Face('R'), 3)));
  EXPECT_EQ(run("Y-."), Moved(model::WholeTurn(3, Face('U'), 1)));
  EXPECT_EQ(run("Y+."), Moved(model::WholeTurn(3, Face('U'), 3)));
  // Its piece positions: each sticker reference names a sticker of one cubie.
  auto facelet = [&](const layered::StickerRef& ref) { return 9 * Face(kOwnOrder[ref.face]) + ref.index; };
  auto checkPiece = [&](auto const& refs) {
    std::string name;
    for (const auto& ref : refs) name += kOwnOrder[ref.face];
    for (const auto& ref : refs) EXPECT_EQ(facelet(ref), model::CubieSticker(3, name, kOwnOrder[ref.face])) << name;
  };
  for (const auto& edge : layered::EdgePositions()) checkPiece(edge);
  for (const auto& corner : layered::CornerPositions()) checkPiece(corner);
}

TEST(SolverGeometry, NoFormulaPieceStickersTurnAsTheGeometrySays) {
  // Sticker k of the no-formula state, as a facelet.
  std::vector<int> facelet;
  for (const std::string_view name : kPieceNames)
    for (char letter : name) facelet.push_back(model::CubieSticker(3, name, letter));
  ASSERT_EQ(facelet.size(), 48u);
  // Symbols that are no face letter, so whole-cube turns only move them.
  std::string labels(48, ' ');
  for (int k = 0; k < 48; ++k) labels[k] = static_cast<char>(0x80 + k);
  const std::string kOwnFaces = "UDFBRL";
  for (int code = 0; code < noformula::kWholeZ + 3; ++code) {
    noformula::PieceState state;
    state.stickers = labels;
    state.Apply(code);
    const int quarters = code % 3 + 1;
    StickerMove move;
    if (code < noformula::kWholeX) {
      move = model::FaceTurn(3, Face(kOwnFaces[code / 3]), quarters);
    } else {
      const char like = "RUF"[(code - noformula::kWholeX) / 3];  // x y z
      move = model::WholeTurn(3, Face(like), quarters);
    }
    std::string text(54, '.');
    for (int k = 0; k < 48; ++k) text[facelet[k]] = labels[k];
    const std::string after = model::Applied(move, text);
    std::string expected(48, ' ');
    for (int k = 0; k < 48; ++k) expected[k] = after[facelet[k]];
    EXPECT_EQ(state.stickers, expected) << "code " << code;
  }
}

TEST(SolverGeometry, ThreeStageStickerCube) {
  // Its move faces R U F L D B; its tables say where each position goes.
  const std::string kOwnFaces = "RUFLDB";
  for (int code = 0; code < threestage::kTurnCodes; ++code) {
    const StickerMove where = model::Inverse(
        model::FaceTurn(3, Face(kOwnFaces[threestage::TurnFace(code)]), threestage::TurnAmount(code)));
    const threestage::Perm& own = threestage::TurnPerm(code);
    EXPECT_EQ(std::vector<int>(own.begin(), own.end()), where) << code;
  }
  for (int i = 0; i < threestage::kStickerCount; ++i) {
    const threestage::StickerPlace& s = threestage::PlaceOf(i);
    const model::StickerSpot spot = model::StickerAt(3, i);
    EXPECT_EQ(spot.normal, (model::Int3{s.nx, s.ny, s.nz}));
    EXPECT_EQ(spot.position, (model::Int3{2 * s.x + s.nx, 2 * s.y + s.ny, 2 * s.z + s.nz}));
  }
  // Its rotations are the 24 whole-cube turns, x y z turning as R U F.
  std::set<StickerMove> rotations;
  for (int r = 0; r < threestage::kRotationCount; ++r) {
    const threestage::Perm& own = threestage::RotationPerm(r);
    rotations.insert(model::Inverse(std::vector<int>(own.begin(), own.end())));
  }
  std::set<StickerMove> expected;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      for (int k = 0; k < 4; ++k)
        expected.insert(model::Then(model::Then(model::WholeTurn(3, Face('R'), i), model::WholeTurn(3, Face('U'), j)),
                                    model::WholeTurn(3, Face('F'), k)));
  EXPECT_EQ(rotations, expected);
  const std::pair<std::array<int, 3>, char> axes[] = {{{1, 0, 0}, 'R'}, {{0, 1, 0}, 'U'}, {{0, 0, 1}, 'F'}};
  for (const auto& [turns, like] : axes) {
    const threestage::Perm& own = threestage::RotationPerm(threestage::RotationIndex(turns[0], turns[1], turns[2]));
    EXPECT_EQ(std::vector<int>(own.begin(), own.end()), model::Inverse(model::WholeTurn(3, Face(like), 1))) << like;
  }
}

TEST(SolverGeometry, InputConversions) {
  // The piece notation reads each piece's stickers where the geometry puts them.
  std::string text = Labels();
  text[4] = '0';  // centres name their faces
  for (int f = 1; f < 6; ++f) text[9 * f + 4] = static_cast<char>('0' + f);
  std::string expected;
  for (const std::string_view name : kPieceNames) {
    if (!expected.empty()) expected += ' ';
    for (char letter : name) {
      const int at = model::CubieSticker(3, name, letter);
      const int centre = text[at] - '0';
      expected += centre >= 0 && centre < 6 ? model::kFaceOrder[centre] : '?';
    }
  }
  EXPECT_EQ(input::ToPieceString(text), expected);
  // The half turn about the R–L axis at every order, on texts of a few symbols.
  for (int order = 2; order <= 7; ++order) {
    const StickerMove x2 = model::WholeTurn(order, Face('R'), 2);
    for (int weight : {1, 6, 36, 216}) {
      std::string t(model::StickerCount(order), '0');
      for (int i = 0; i < model::StickerCount(order); ++i) t[i] = static_cast<char>('0' + i / weight % 6);
      EXPECT_EQ(input::TurnWholeX2(order, t), model::Applied(x2, t)) << order;
    }
  }
}

TEST(SolverGeometry, TwoPhaseLayoutAndFaceCycles) {
  // Its facelet faces are U D L R F B, each read as the program reads it.
  const std::string kFacletFaces = "UDLRFB";
  auto programFacelet = [&](int own) { return 9 * Face(kFacletFaces[own / 9]) + own % 9; };
  const char* const corners[8] = {"URF", "UFL", "ULB", "UBR", "DFR", "DLF", "DBL", "DRB"};
  const char* const edges[12] = {"UF", "UL", "UB", "UR", "DF", "DL", "DB", "DR", "RF", "LF", "LB", "RB"};  // slice edges: R or L sticker first
  for (int c = 0; c < twophase::kCornerCount; ++c)
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(programFacelet(twophase::kCornerFacelets[c][k]), model::CubieSticker(3, corners[c], corners[c][k]))
          << corners[c];
  for (int e = 0; e < twophase::kEdgeCount; ++e)
    for (int k = 0; k < 2; ++k)
      EXPECT_EQ(programFacelet(twophase::kEdgeFacelets[e][k]), model::CubieSticker(3, edges[e], edges[e][k]))
          << edges[e];
  // Each clockwise quarter turn carries the pieces round its cycles.
  const std::string kMoveFaces = "RLUDFB";
  for (int f = 0; f < twophase::kMoveFaceCount; ++f) {
    const StickerMove where = model::Inverse(model::FaceTurn(3, Face(kMoveFaces[f]), 1));
    const auto& cycle = twophase::kFaceCycles[f];
    for (int k = 0; k < 4; ++k) {
      const int from = programFacelet(twophase::kCornerFacelets[cycle.corners[k]][0]);
      const auto& to = twophase::kCornerFacelets[cycle.corners[(k + 1) % 4]];
      const int lands = where[from];
      EXPECT_TRUE(lands == programFacelet(to[0]) || lands == programFacelet(to[1]) || lands == programFacelet(to[2]))
          << kMoveFaces[f] << " corner " << k;
      const int edgeFrom = programFacelet(twophase::kEdgeFacelets[cycle.edges[k]][0]);
      const auto& edgeTo = twophase::kEdgeFacelets[cycle.edges[(k + 1) % 4]];
      const int edgeLands = where[edgeFrom];
      EXPECT_EQ(edgeLands, programFacelet(edgeTo[cycle.edgeFlip])) << kMoveFaces[f] << " edge " << k;
    }
  }
}

}  // namespace

namespace {

// Where each sticker goes under `turn` (a function of a text of symbols
// '0'..'5'), read from four texts that spell every index in base 6.
template <typename Turn>
StickerMove PermutationOf(int count, Turn turn) {
  std::vector<int> from(count, 0);
  for (int weight : {1, 6, 36, 216}) {
    std::string text(count, '0');
    for (int i = 0; i < count; ++i) text[i] = static_cast<char>('0' + i / weight % 6);
    const std::string after = turn(text);
    for (int i = 0; i < count; ++i) from[i] += (after[i] - '0') * weight;
  }
  return from;
}

TEST(SolverGeometry, FastEngineMovesTurnTheFacelets) {
  // Its moves are 3 × face + quarters − 1, faces U R F D L B; checked on a turned cube
  // so that every piece differs.
  const std::string kOwnFaces = "URFDLB";
  const fast::Cubie start = fast::Apply(fast::Cubie{}, std::vector<int>{0, 4, 8, 10, 14, 15, 1, 7});
  const std::string facelets = fast::ToFacelets(start);
  for (int move = 0; move < fast::kMoves; ++move) {
    const StickerMove turn = model::FaceTurn(3, Face(kOwnFaces[move / 3]), move % 3 + 1);
    EXPECT_EQ(fast::ToFacelets(fast::Apply(start, move)), model::Applied(turn, facelets)) << fast::MoveName(move);
    const auto read = fast::FromFacelets(model::Applied(turn, facelets));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, fast::Apply(start, move));
  }
}

TEST(SolverGeometry, NxNStickersTurnsAndRotationsAtEveryOrder) {
  const std::array<model::Int3, 6> kNormals = {{{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
  for (int order = 2; order <= 7; ++order) {
    const nxn::Geometry& g = nxn::GeometryOf(order);
    ASSERT_EQ(g.count, model::StickerCount(order));
    // Its sticker s is the program's sticker program[s]; the input conversion agrees.
    std::vector<int> program(g.count);
    for (int s = 0; s < g.count; ++s) {
      program[s] = model::StickerIndexAt(order, {g.point[s], kNormals[g.face[s]]});
      ASSERT_GE(program[s], 0) << order << " " << s;
    }
    const StickerMove conversion = PermutationOf(g.count, [&](const std::string& text) {
      std::string out = input::ToSolverFaces(order, text);
      for (char& c : out) c = static_cast<char>(c + '/');
      return out;
    });
    EXPECT_EQ(conversion, program) << order;
    // Positive quarter turns: axis 0 from L turning as L, axis 1 from U against U, axis 2 from F as F.
    for (int axis = 0; axis < 3; ++axis) {
      for (int layer = 0; layer < order; ++layer) {
        const int fromNegative = axis == 0 ? layer : order - 1 - layer;
        const StickerMove expected = model::LayerTurn(order, axis, 1u << fromNegative, axis == 2 ? 0 : 1);
        const StickerMove own = PermutationOf(g.count, [&](const std::string& text) {
          std::vector<int> values(g.count);
          for (int s = 0; s < g.count; ++s) values[s] = text[program[s]];
          nxn::ApplyTurn(g, values, axis, layer, 1);
          std::string out(g.count, '?');
          for (int s = 0; s < g.count; ++s) out[program[s]] = static_cast<char>(values[s]);
          return out;
        });
        EXPECT_EQ(own, expected) << order << " axis " << axis << " layer " << layer;
      }
    }
    // Its 24 rotations are the whole-cube turns.
    std::set<StickerMove> rotations, expected;
    for (const auto& rotation : g.rotation) {
      StickerMove where(g.count);
      for (int s = 0; s < g.count; ++s) where[program[s]] = program[rotation[s]];
      rotations.insert(model::Inverse(where));
    }
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 4; ++k)
          expected.insert(model::Then(model::Then(model::WholeTurn(order, Face('R'), i),
                                                  model::WholeTurn(order, Face('U'), j)),
                                      model::WholeTurn(order, Face('F'), k)));
    EXPECT_EQ(rotations, expected) << order;
  }
}

}  // namespace
