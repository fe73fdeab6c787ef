// Cube pictures: sticker colours sampled where an independent sum puts each
// sticker, reference pictures of known cubes, the SVG text against the PNG,
// and the rules for replacing files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "PictureDecode.h"
#include "model/MoveNotation.h"
#include "model/WCube.h"
#include "sharing/CubeDrawing.h"
#include "sharing/FaceColours.h"
#include "sharing/PictureFormats.h"
#include "sharing/Raster.h"
#include "../fixtures/TempFolder.h"

namespace {

using sharing::PictureView;

// Returns the facelet string of a solved cube after the tokens are applied.
std::string Turned(int order, const std::vector<std::string>& tokens) {
  model::WCube cube(model::WCube::Scratch{}, order);
  for (const auto& token : tokens) model::ApplyCommand(cube, token, 0, 0, 0);
  return cube.ExportColours();
}

// Returns the whole file, or an empty vector if it can't be read.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Facelets are stored face by face, row by row. For order 3, face 1, row 2, col 0 is at index
// (1×3+2)×3+0 = 15. The digit found there picks the scheme colour.
sharing::Rgb Expected(const std::string& facelets, int order, int face, int row, int col) {
  return sharing::StandardScheme()[static_cast<std::size_t>(facelets[(face * order + row) * order + col] - '0')];
}

// Where the sticker centres of U, F and R fall in the view from the U-F-R
// corner: F to the left, R to the right, the cube's bounding sphere filling
// the picture less a 4% margin.
sharing::Point IsoCentre(int n, int face, int row, int col, int width) {
  // h puts sticker centres around zero, and half is the distance from the cube's centre to a face.
  // For order 3, stickers sit at -1, 0 and 1, and faces at ±1.5.
  const double h = (n - 1) / 2.0, half = n / 2.0;
  double x = 0, y = 0, z = 0;
  // U sits at y = +half, with rows running toward F (+z). F sits at z = +half. R sits at x =
  // +half, with columns running toward B (−z).
  if (face == 0) { x = col - h; y = half; z = row - h; }
  if (face == 1) { x = col - h; y = h - row; z = half; }
  if (face == 2) { x = half; y = h - row; z = h - col; }
  // The bounding sphere's diameter is √3·n. With the 4% margin it maps onto the width: for n=3 at
  // 320 pixels, scale = 320/(5.196×1.04) ≈ 59.2.
  const double scale = width / (std::sqrt(3.0) * n * 1.04);
  // The view looks from the (1,1,1) corner. Screen x follows (x−z)/√2 and screen y runs downward
  // against (2y−x−z)/√6, both measured from the picture's centre.
  return {width / 2.0 + scale * (x - z) / std::sqrt(2.0), width / 2.0 - scale * (2 * y - x - z) / std::sqrt(6.0)};
}

void ExpectColourAt(const sharing::Image& image, sharing::Point p, sharing::Rgb want, const std::string& what) {
  // The point is truncated to the pixel that contains it. Sticker centres lie far enough inside
  // each sticker for antialiasing not to matter.
  const sharing::Rgb got = image.At(static_cast<int>(p.x), static_cast<int>(p.y));
  EXPECT_EQ(got, want) << what << " at (" << p.x << ", " << p.y << "): got " << int(got.r) << "," << int(got.g) << ","
                       << int(got.b);
}

const std::vector<std::string> kMoves{"R", "U", "F'", "D2", "L"};

// For every order from 2 to 7, each sticker of U, F and R must show its own colour at the centre
// given by the independent projection.
TEST(CubePicture, IsoShowsEveryStickerOfUFRInItsPlaceForEveryOrder) {
  for (int n = 2; n <= 7; ++n) {
    const std::string facelets = Turned(n, kMoves);
    const int width = 320;
    const auto image = sharing::Rasterise(
        sharing::DrawCube(n, facelets, PictureView::kIso, width, sharing::StandardScheme()));
    for (int face = 0; face < 3; ++face)
      for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col)
          ExpectColourAt(image, IsoCentre(n, face, row, col, width), Expected(facelets, n, face, row, col),
                         "order " + std::to_string(n) + " face " + std::to_string(face));
  }
}

TEST(CubePicture, NetShowsEveryStickerInTheUnfolding) {
  // Net cells are counted in units of width/4, as column then row. U sits above F, L, F, R and B
  // run along row 1, and D sits below F.
  const int places[6][2] = {{1, 0}, {1, 1}, {2, 1}, {3, 1}, {0, 1}, {1, 2}};  // U F R B L D
  for (int n : {2, 3, 5, 7}) {
    const std::string facelets = Turned(n, kMoves);
    const int width = 400;
    const auto image = sharing::Rasterise(
        sharing::DrawCube(n, facelets, PictureView::kNet, width, sharing::StandardScheme()));
    // A 400-wide net is three units, 300 pixels, high.
    ASSERT_EQ(image.height, 300);
    // Here unit = 100. A sticker's centre is its face's cell corner plus (index + 0.5)/n of a unit
    // in each direction.
    const double unit = width / 4.0;
    for (int face = 0; face < 6; ++face)
      for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col)
          ExpectColourAt(image, {(places[face][0] + (col + 0.5) / n) * unit, (places[face][1] + (row + 0.5) / n) * unit},
                         Expected(facelets, n, face, row, col), "order " + std::to_string(n));
  }
}

TEST(CubePicture, TopViewShowsUAndTheTopLayersSideStickers) {
  for (int n : {2, 3, 4, 7}) {
    const std::string facelets = Turned(n, {"R", "U", "R'", "F'"});
    const int width = 360;
    const auto image = sharing::Rasterise(
        sharing::DrawCube(n, facelets, PictureView::kTop, width, sharing::StandardScheme()));
    // The top view is n + 1.4 cells wide, leaving a 0.7-cell margin on each side for the side
    // strips. For n=3 at 360, cell ≈ 81.8 and edge ≈ 57.3.
    const double cell = width / (n + 1.4), edge = 0.7 * cell;
    auto along = [&](int i) { return edge + (i + 0.5) * cell; };
    // Strips are sampled 0.4 of a cell in from each picture edge, which lies inside the 0.7-cell
    // margin.
    const double nearStrip = 0.4 * cell, farStrip = width - 0.4 * cell;
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) ExpectColourAt(image, {along(j), along(i)}, Expected(facelets, n, 0, i, j), "U");
      // Seen from above with B at the top: B's and R's columns run the other way.
      ExpectColourAt(image, {along(i), nearStrip}, Expected(facelets, n, 3, 0, n - 1 - i), "B strip");
      // The F strip along the bottom runs the same way as U's columns. The L strip on the left
      // runs the same way as U's rows.
      ExpectColourAt(image, {along(i), farStrip}, Expected(facelets, n, 1, 0, i), "F strip");
      ExpectColourAt(image, {nearStrip, along(i)}, Expected(facelets, n, 4, 0, i), "L strip");
      ExpectColourAt(image, {farStrip, along(i)}, Expected(facelets, n, 2, 0, n - 1 - i), "R strip");
    }
  }
}

TEST(CubePicture, UserColoursAreUsed) {
  // On a solved cube, the first colour must show on U and the second on F.
  const auto colours = sharing::ParseFaceColours("ffff00,0000ff,ff0000,00ff00,ff00ff,ffffff");
  ASSERT_TRUE(colours);
  const std::string solved = Turned(3, {});
  const auto image = sharing::Rasterise(sharing::DrawCube(3, solved, PictureView::kIso, 200, *colours));
  ExpectColourAt(image, IsoCentre(3, 0, 1, 1, 200), sharing::Rgb{255, 255, 0}, "U centre");
  ExpectColourAt(image, IsoCentre(3, 1, 1, 1, 200), sharing::Rgb{0, 0, 255}, "F centre");
}

TEST(CubePicture, MatchesReferencePicturesOfKnownCubes) {
  struct Case {
    const char* file;
    int order;
    std::vector<std::string> moves;
    PictureView view;
  };
  const std::vector<Case> cases{{"iso3_sexy.png", 3, {"R", "U", "R'", "U'"}, PictureView::kIso},
                                {"net4.png", 4, {"R", "NU", "F'", "r2"}, PictureView::kNet},
                                {"top3.png", 3, {"R", "U", "R'", "F'"}, PictureView::kTop},
                                {"iso6.png", 6, {"R", "NU", "F'", "MR2", "D"}, PictureView::kIso}};
  for (const Case& c : cases) {
    // Reference PNGs are read from the source tree. Each drawing is made at the reference's own
    // width, so the sizes match.
    const auto reference =
        sharing_test::DecodePng(ReadBytes(std::filesystem::path(ROVAN_SOURCE_DIR) / "tests/sharing/reference" / c.file));
    ASSERT_TRUE(reference) << c.file;
    // At tolerance 32, at most 1% of the pixels may differ.
    const auto drawn = sharing::Rasterise(
        sharing::DrawCube(c.order, Turned(c.order, c.moves), c.view, reference->width, sharing::StandardScheme()));
    // Edges may move by a pixel; stickers may not change colour.
    EXPECT_LE(sharing_test::DifferentPixels(drawn, *reference, 32), reference->width * reference->height / 100)
        << c.file;
  }
}

TEST(CubePicture, PngAndSvgHoldTheSameDrawing) {
  const auto drawing =
      sharing::DrawCube(4, Turned(4, kMoves), PictureView::kIso, 240, sharing::StandardScheme());
  const auto png = sharing_test::DecodePng(sharing::EncodePng(sharing::Rasterise(drawing)));
  ASSERT_TRUE(png);

  // The SVG is parsed back into polygons and drawn by the same rasteriser as the PNG. Any
  // difference therefore comes from the SVG text alone.
  const std::string svg = sharing::ToSvg(drawing);
  sharing::Drawing fromSvg{240, 240, sharing::kBackgroundColour, {}};
  // Each polygon line: <polygon points="x,y x,y ..." fill="#rrggbb"/>
  std::istringstream lines(svg);
  for (std::string line; std::getline(lines, line);) {
    const std::string pointsKey = "<polygon points=\"", fillKey = "\" fill=\"#";
    // rfind at position 0 tests whether the line starts with the key. Lines that are not polygons
    // are skipped.
    if (line.rfind(pointsKey, 0) != 0) continue;
    const auto fillAt = line.find(fillKey);
    ASSERT_NE(fillAt, std::string::npos) << line;
    sharing::Polygon p;
    std::istringstream points(line.substr(pointsKey.size(), fillAt - pointsKey.size()));
    for (std::string pair; points >> pair;) {
      const auto comma = pair.find(',');
      p.points.push_back({std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1))});
    }
    // The six hex digits after # are split by shifts and uint8_t casts into red, green and blue.
    // For example, 0x12ab34 gives 18, 171, 52.
    const auto hex = std::stoul(line.substr(fillAt + fillKey.size(), 6), nullptr, 16);
    p.colour = {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
    fromSvg.polygons.push_back(p);
  }
  // Equal counts mean no polygon was lost. 240×240/200 = 288 pixels may differ.
  ASSERT_EQ(fromSvg.polygons.size(), drawing.polygons.size());
  EXPECT_LE(sharing_test::DifferentPixels(sharing::Rasterise(fromSvg), *png, 32), 240 * 240 / 200);
  // The SVG that is written must also be recognised as SVG from its contents.
  EXPECT_EQ(sharing::KindOfContents({svg.begin(), svg.end()}), sharing::PictureKind::kSvg);
}

TEST(FaceColours, ParsesStandardAndSixHexValuesOnly) {
  EXPECT_EQ(sharing::ParseFaceColours("standard"), sharing::StandardScheme());
  const auto six = sharing::ParseFaceColours("010203,ffffff,000000,AABBCC,123456,fedcba");
  ASSERT_TRUE(six);
  EXPECT_EQ((*six)[0], (sharing::Rgb{1, 2, 3}));
  EXPECT_EQ((*six)[3], (sharing::Rgb{0xAA, 0xBB, 0xCC}));
  // Each of these must be rejected: an empty string, standard with a trailing comma, one value,
  // five values, a non-hex digit, an empty seventh value, and a missing comma.
  for (const char* bad : {"", "standard,", "010203", "010203,ffffff,000000,aabbcc,123456", "010203,ffffff,000000,aabbcc,123456,fedcbx",
                          "010203,ffffff,000000,aabbcc,123456,fedcba,", "0102031ffffff,000000,aabbcc,123456,fedcba"}) {
    EXPECT_FALSE(sharing::ParseFaceColours(bad)) << bad;
  }
}

class PictureFile : public test_support::TempFolderTest {
 protected:
  // Writes the text into the temp folder in binary mode and returns the path.
  std::filesystem::path Put(const std::string& name, const std::string& text) {
    const auto path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

// A missing file, or an existing PNG, SVG or GIF recognised by its contents, may be replaced. Text
// in a .png and an HTML page in a .svg are refused and must keep their bytes.
TEST_F(PictureFile, ReplacesOnlyPictures) {
  const auto png = sharing::EncodePng(sharing::Rasterise(
      sharing::DrawCube(2, Turned(2, {}), PictureView::kIso, 64, sharing::StandardScheme())));
  const std::vector<std::uint8_t> other{'n', 'o', 't', 'e', 's'};
  struct Case {
    const char* name;
    std::string existing;  // empty: no file there
    sharing::SaveResult result;
  };
  const std::string svgText = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>\n";
  const std::vector<Case> cases{
      {"new.png", "", sharing::SaveResult::kSaved},
      {"old.png", std::string(png.begin(), png.end()), sharing::SaveResult::kSaved},
      {"old.svg", svgText, sharing::SaveResult::kSaved},
      {"old.gif", "GIF89a....", sharing::SaveResult::kSaved},
      {"notes.png", "my notes, not a picture", sharing::SaveResult::kNotAPicture},
      {"page.svg", "<html><body><svg></svg></body></html>", sharing::SaveResult::kNotAPicture},
  };
  for (const Case& c : cases) {
    const auto path = dir_ / c.name;
    // An empty existing string means no file is created first, so new.png tests a fresh path.
    if (!c.existing.empty()) Put(c.name, c.existing);
    EXPECT_EQ(sharing::SavePicture(path.string(), other), c.result) << c.name;
    const auto now = ReadBytes(path);
    if (c.result == sharing::SaveResult::kSaved) {
      EXPECT_EQ(now, other) << c.name;
    } else {
      EXPECT_EQ(std::string(now.begin(), now.end()), c.existing) << c.name << " was changed";
    }
  }
  // A directory with a picture's name is reported as not being a regular file.
  std::filesystem::create_directory(dir_ / "folder.png");
  EXPECT_EQ(sharing::SavePicture((dir_ / "folder.png").string(), other), sharing::SaveResult::kNotRegular);
}

TEST(PictureKinds, ByNameAndByContents) {
  // The extension match ignores case and looks only at the last path component. In x.png/y that
  // component is y, which has no extension.
  EXPECT_EQ(sharing::KindOfName("a/b.PNG"), sharing::PictureKind::kPng);
  EXPECT_EQ(sharing::KindOfName("x.svg"), sharing::PictureKind::kSvg);
  EXPECT_EQ(sharing::KindOfName("x.gif"), sharing::PictureKind::kGif);
  EXPECT_EQ(sharing::KindOfName("x.png/y"), sharing::PictureKind::kNone);
  EXPECT_EQ(sharing::KindOfName("x.jpg"), sharing::PictureKind::kNone);
  // A leading XML comment before <svg still counts as SVG. Ordinary text before it does not.
  const std::string comment = "<!-- made by hand -->\n<svg/>";
  EXPECT_EQ(sharing::KindOfContents({comment.begin(), comment.end()}), sharing::PictureKind::kSvg);
  const std::string text = "hello <svg";
  EXPECT_EQ(sharing::KindOfContents({text.begin(), text.end()}), sharing::PictureKind::kNone);
}

}  // namespace
