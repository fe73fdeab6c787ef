// rovan-cli image, gif and apply --link from the outside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "../fixtures/CliRunner.h"
#include "../fixtures/TempFolder.h"
#include "PictureDecode.h"
#include "model/StandardNotation.h"
#include "model/WCube.h"
#include "sharing/ShareLink.h"

namespace {

using cli_test::RunCliArgs;

// ASSERT_TRUE in a void helper returns only from the helper. On a parse failure the calling test
// is marked failed but keeps running.
void ApplyStandard(model::WCube& cube, const std::string& text) {
  const auto turns = model::ReadStandardText(cube.Order(), text);
  ASSERT_TRUE(turns) << text;
  for (const auto& turn : *turns) model::ApplyBlock(cube, turn, 0, 0, 0);
}

// Each test works in dir_ from TempFolderTest. Bytes reads a whole file, or returns nothing if it
// can't be opened. Out builds the path that is passed to the CLI.
class CliPicture : public test_support::TempFolderTest {
 protected:
  std::vector<std::uint8_t> Bytes(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string Out(const std::string& name) { return (dir_ / name).string(); }
};

// A net at width 200 comes out 150 high, a 4:3 sheet. A GIF of two turns at three frames per turn
// has 1 + 2×3 = 7 frames, and both the CLI's report and the decoded file must show that count.
TEST_F(CliPicture, WritesPngSvgAndGif) {
  auto run = RunCliArgs({"image", "4", "--moves", "R NU", "--view", "net", "--size", "200", Out("a.png")});
  EXPECT_EQ(run.status, 0);
  const auto png = sharing_test::DecodePng(Bytes("a.png"));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 200);
  EXPECT_EQ(png->height, 150);

  run = RunCliArgs({"image", "3", "--view", "top", Out("b.svg")});
  EXPECT_EQ(run.status, 0);
  const auto svg = Bytes("b.svg");
  EXPECT_NE(std::string(svg.begin(), svg.end()).find("<svg"), std::string::npos);

  run = RunCliArgs({"gif", "3", "--moves", "R U", "--size", "96", "--frames-per-turn", "3", Out("c.gif")});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("frames: 7\n"), std::string::npos) << run.out;
  const auto gif = sharing_test::DecodeGif(Bytes("c.gif"));
  ASSERT_TRUE(gif);
  EXPECT_EQ(gif->frames.size(), 7u);
}

// notes.png holds plain text, so even an otherwise valid image request must not overwrite it.
// Every other argument list must also end with a nonzero status.
TEST_F(CliPicture, RefusesBadInputAndNeverOverwritesOtherFiles) {
  std::ofstream(dir_ / "notes.png") << "my notes";
  const std::vector<std::vector<std::string>> refused{
      {"image", "3", Out("notes.png")},
      {"image", "3", "--view", "side", Out("x.png")},
      {"image", "3", "--moves", "R Q", Out("x.png")},
      {"image", "9", Out("x.png")},
      {"image", "3", Out("x.jpg")},
      {"image", "3", "--size", "5000", Out("x.png")},
      {"gif", "3", "--moves", "R", Out("x.png")},
      {"gif", "3", "--moves", std::string(3000, 'R'), "--size", "1024", "--frames-per-turn", "30", Out("x.gif")},
  };
  for (const auto& args : refused) {
    EXPECT_NE(RunCliArgs(args).status, 0) << args[1] << " " << args[2] << " " << args[3];
  }
  // The refused runs must not leave any file behind under either output name.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.png"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.gif"));
  const auto notes = Bytes("notes.png");
  EXPECT_EQ(std::string(notes.begin(), notes.end()), "my notes");
}

// The link line must come after the standard line. Its setup, replayed on a solved cube, must
// rebuild the cube passed with --state.
TEST_F(CliPicture, ApplyLinkComesAfterStandardAndReplays) {
  model::WCube start(model::WCube::Scratch{}, 3);
  ApplyStandard(start, "R U2 F' L D B2");
  const auto run = RunCliArgs({"apply", "3", "--link", "--state", start.ExportColours(), "R", "U'"});
  ASSERT_EQ(run.status, 0) << run.out;
  const auto standardAt = run.out.find("standard: R U'\n");
  const auto linkAt = run.out.find("link: ");
  ASSERT_NE(standardAt, std::string::npos) << run.out;
  ASSERT_NE(linkAt, std::string::npos) << run.out;
  EXPECT_LT(standardAt, linkAt);
  // The 6 skips the "link: " prefix. The value runs up to the end of that line.
  const std::string link = run.out.substr(linkAt + 6, run.out.find('\n', linkAt) - linkAt - 6);
  const auto shared = sharing::ReadAlgCubingLink(link);
  ASSERT_TRUE(shared) << link;
  model::WCube cube(model::WCube::Scratch{}, 3);
  ApplyStandard(cube, shared->setup);
  EXPECT_EQ(cube.ExportColours(), start.ExportColours());
  // Without --link the output has no link line.
  EXPECT_EQ(RunCliArgs({"apply", "3", "R"}).out.find("link:"), std::string::npos);
}

// Both solve routes must print a link whose setup rebuilds the scramble and whose alg then solves
// the cube.
TEST_F(CliPicture, SolveLinkSetsUpTheCubeAndSolvesIt) {
  for (const char* route : {"nxn", "beginner"}) {
    model::WCube start(model::WCube::Scratch{}, 3);
    ApplyStandard(start, "R U2 F' L D B2 R'");
    const auto run = RunCliArgs({"solve", route, "--link", start.ExportColours()});
    ASSERT_EQ(run.status, 0) << route << ": " << run.out;
    const auto linkAt = run.out.find("link: ");
    ASSERT_NE(linkAt, std::string::npos) << run.out;
    EXPECT_LT(run.out.find("standard: "), linkAt);
    const auto shared = sharing::ReadAlgCubingLink(run.out.substr(linkAt + 6, run.out.find('\n', linkAt) - linkAt - 6));
    ASSERT_TRUE(shared);
    model::WCube cube(model::WCube::Scratch{}, 3);
    ApplyStandard(cube, shared->setup);
    EXPECT_EQ(cube.ExportColours(), start.ExportColours()) << route;
    ApplyStandard(cube, shared->alg);
    // Solved, perhaps turned as a whole: every face one colour.
    const std::string end = cube.ExportColours();
    // For order 3, face f occupies characters 9f to 9f+8 of the export. Each face is therefore
    // checked to be nine copies of its first sticker.
    for (int face = 0; face < 6; ++face)
      EXPECT_EQ(end.substr(static_cast<std::size_t>(face * 9), 9), std::string(9, end[static_cast<std::size_t>(face * 9)]))
          << route << ": " << end;
  }
}

}  // namespace
