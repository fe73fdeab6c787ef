// The optimal solver's tables: the four-bit distance filler against the
// corner table built by the fast engine's filler, the large table's symmetry
// classes on seeded samples, the table file's rules (checksum, ranges, never
// over a foreign file, refusals with sizes) on a small table of the same
// kind, and, where a machine has built the large table, its distances on
// samples.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "solvers/optimal/CornerTable.h"
#include "solvers/optimal/NibbleDepths.h"
#include "solvers/optimal/OptimalSearch.h"
#include "solvers/optimal/SortedSliceStore.h"
#include "solvers/optimal/SortedSliceTable.h"
#include "solvers/optimal/TableFile.h"
#include "tests/fast/FastTablesFixture.h"
#include "tests/optimal/CornerNibbles.h"

namespace {

namespace fs = std::filesystem;
using fast::Cubie;

std::vector<std::uint8_t> CornerNibbles(int threads) {
  std::vector<std::uint8_t> table(fast::kCornerClasses * optimal::kBlockBytes);
  EXPECT_TRUE(optimaltest::FillCornerNibbles(table.data(), threads));
  return table;
}

TEST(OptimalTables, FourBitDistancesMatchTheByteTableOnOneAndTwoThreads) {
  const auto& t = fasttest::Tables();
  const optimal::CornerTable& corners = optimal::CornerTable::For(t);
  const auto one = CornerNibbles(1);
  const auto two = CornerNibbles(2);
  EXPECT_EQ(one, two);
  int wrong = 0;
  for (int c = 0; c < fast::kCornerClasses; ++c)
    for (int tw = 0; tw < fast::kTwists; ++tw)
      wrong += optimal::NibbleAt(one.data(), c, tw) != corners.Distance(t.cornerRep[c], tw);
  EXPECT_EQ(wrong, 0);
}

TEST(OptimalTables, SortedSliceClassesHoldOnSamples) {
  std::vector<std::uint8_t> block(optimal::SortedSliceClassBytes());
  ASSERT_TRUE(optimal::BuildSortedSliceClasses(block.data()));
  const auto& t = fasttest::Tables();
  const optimal::SortedSliceView v = optimal::SortedSliceViewOf(block.data(), t);
  std::mt19937 rng(2626);
  for (int i = 0; i < 20000; ++i) {
    const std::size_t raw = rng() % optimal::kFlipSorted;
    Cubie c;
    fast::SetSortedEdges(c, 8, static_cast<int>(raw / fast::kFlips));
    fast::SetFlip(c, static_cast<int>(raw % fast::kFlips));
    const std::uint32_t cs = v.classSym[raw];
    ASSERT_LT(cs >> 4, optimal::kSortedClasses);
    const Cubie d = fast::Conjugate(c, fast::SymCube(static_cast<int>(cs & 15)));
    ASSERT_EQ(static_cast<std::size_t>(fast::SliceSorted(d)) * fast::kFlips + fast::Flip(d), v.rep[cs >> 4]) << raw;
    // A representative is its own class's, and its self-symmetries fix it.
    const std::uint32_t rep = v.rep[cs >> 4];
    EXPECT_EQ(v.classSym[rep], (cs >> 4) << 4);
    for (int s = 0; s < fast::kSyms; ++s) {
      Cubie r;
      fast::SetSortedEdges(r, 8, static_cast<int>(rep / fast::kFlips));
      fast::SetFlip(r, static_cast<int>(rep % fast::kFlips));
      const Cubie e = fast::Conjugate(r, fast::SymCube(s));
      const bool fixed = static_cast<std::uint32_t>(fast::SliceSorted(e) * fast::kFlips + fast::Flip(e)) == rep;
      EXPECT_EQ(fixed, (v.self[cs >> 4] >> s & 1) != 0);
    }
  }
}

// A small table of the large one's kind, for the file's rules.
optimal::TableKind SmallKind(int* builds) {
  optimal::TableKind kind;
  kind.fileName = "optimal-test-table.bin";
  kind.what = "the test table";
  kind.key = 0x5EED;
  kind.bytes = fast::kCornerClasses * optimal::kBlockBytes;
  kind.build = [builds](std::uint8_t* block, const fast::Progress&, const std::atomic<bool>*) {
    ++*builds;
    return optimaltest::FillCornerNibbles(block, 2);
  };
  kind.inRange = [](const std::uint8_t* block) {
    for (std::size_t i = 0; i < fast::kCornerClasses * optimal::kBlockBytes; ++i)
      if ((block[i] & 15) > 11 || block[i] >> 4 > 11) return false;
    return true;
  };
  return kind;
}

class TableFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("rovan-optimal-table-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Path() const { return (folder_ / "optimal-test-table.bin").string(); }
  std::vector<std::string> Folders() const { return {folder_.string()}; }
  fs::path folder_;
};

TEST_F(TableFileTest, BuiltOnlyWhenAskedThenMappedByTheNextProcess) {
  int builds = 0;
  {
    optimal::TableFile file(SmallKind(&builds));
    EXPECT_FALSE(file.Present(Folders()));
    EXPECT_NE(file.Prepare(Folders(), {}, false), "");
    EXPECT_EQ(file.Block(), nullptr);
    EXPECT_FALSE(fs::exists(Path()));
    EXPECT_EQ(file.Prepare(Folders(), {}, true), "");
    ASSERT_NE(file.Block(), nullptr);
  }
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(fs::file_size(Path()), optimal::TableFile(SmallKind(&builds)).FileBytes());
  optimal::TableFile again(SmallKind(&builds));
  EXPECT_TRUE(again.Present(Folders()));
  EXPECT_EQ(again.Prepare(Folders(), {}, false), "");
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(optimal::NibbleAt(again.Block(), fasttest::Tables().cornerClass[0], 0), 0);
}

// A damaged file (one byte changed), a forged one (an entry out of range, the
// checksum recomputed through a rebuild of the header) and a stale key are
// never used; the first two are replaced by a build, being ours.
TEST_F(TableFileTest, DamagedForgedOrStaleFilesAreNotUsed) {
  int builds = 0;
  ASSERT_EQ(optimal::TableFile(SmallKind(&builds)).Prepare(Folders(), {}, true), "");
  std::vector<char> good;
  {
    std::ifstream in(Path(), std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  auto write = [&](const std::vector<char>& bytes) { std::ofstream(Path(), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size())); };

  auto damaged = good;
  damaged[4096 + 12345] ^= 1;
  write(damaged);
  EXPECT_NE(optimal::TableFile(SmallKind(&builds)).Prepare(Folders(), {}, false), "");
  EXPECT_EQ(optimal::TableFile(SmallKind(&builds)).Prepare(Folders(), {}, true), "");
  EXPECT_EQ(builds, 2);

  // Out of range with a matching checksum: a kind whose build writes 15s.
  optimal::TableKind forged = SmallKind(&builds);
  forged.build = [](std::uint8_t* block, const fast::Progress&, const std::atomic<bool>*) {
    std::fill(block, block + fast::kCornerClasses * optimal::kBlockBytes, std::uint8_t{0xFF});
    return true;
  };
  forged.inRange = [](const std::uint8_t*) { return true; };
  fs::remove(Path());
  ASSERT_EQ(optimal::TableFile(forged).Prepare(Folders(), {}, true), "");
  EXPECT_NE(optimal::TableFile(SmallKind(&builds)).Prepare(Folders(), {}, false), "");

  optimal::TableKind stale = SmallKind(&builds);
  stale.key = 0x01D;
  write(good);
  EXPECT_NE(optimal::TableFile(stale).Prepare(Folders(), {}, false), "");
  EXPECT_EQ(optimal::TableFile(SmallKind(&builds)).Prepare(Folders(), {}, false), "");
}

TEST_F(TableFileTest, AForeignFileIsNeverReplacedAndSizesAreRefused) {
  const std::string foreign = "someone else's file\n";
  std::ofstream(Path()) << foreign;
  int builds = 0;
  optimal::TableFile file(SmallKind(&builds));
  const std::string problem = file.Prepare(Folders(), {}, true);
  EXPECT_NE(problem.find("optimal-test-table.bin"), std::string::npos) << problem;
  EXPECT_EQ(builds, 0);
  std::ifstream in(Path());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), foreign);

  // A second folder takes the file instead.
  const fs::path second = folder_ / "second";
  optimal::TableFile other(SmallKind(&builds));
  EXPECT_EQ(other.Prepare({folder_.string(), second.string()}, {}, true), "");
  EXPECT_TRUE(fs::exists(second / "optimal-test-table.bin"));

  // More than any machine has: refused with the size needed, nothing written.
  optimal::TableKind huge = SmallKind(&builds);
  huge.fileName = "huge.bin";
  huge.bytes = std::size_t{1} << 50;
  const std::string refusal = optimal::TableFile(huge).BuildProblem(Folders());
  EXPECT_NE(refusal.find("MB"), std::string::npos) << refusal;
  EXPECT_NE(optimal::TableFile(huge).Prepare(Folders(), {}, true), "");
  EXPECT_FALSE(fs::exists(folder_ / "huge.bin"));
}

// Where this machine has built the large table: each sampled entry is one
// more than its nearest neighbour (the breadth-first rule), and optimal
// lengths of shallow cubes agree with the search without it; a cube and its
// inverse get the same bound.
TEST(OptimalTables, TheBuiltLargeTableKeepsItsRulesOnSamples) {
  const auto& t = fasttest::Tables();
  if (!optimal::SortedSliceFilePresent({fasttest::Folder()}, t)) GTEST_SKIP() << "the large table is not built here";
  ASSERT_EQ(optimal::PrepareSortedSlice({fasttest::Folder()}, t, {}, false), "");
  const optimal::SortedSliceView& v = *optimal::ReadySortedSlice();
  std::mt19937 rng(26);
  for (int i = 0; i < 20000; ++i) {
    const std::size_t cls = rng() % optimal::kSortedClasses;
    const int tw = static_cast<int>(rng() % fast::kTwists);
    const std::uint32_t rep = v.rep[cls];
    const int d = optimal::NibbleAt(v.depth, cls, tw);
    int nearest = 99;
    for (int m = 0; m < fast::kMoves; ++m)
      nearest = std::min(nearest, v.Distance(t.flipMove[rep % fast::kFlips * fast::kMoves + m],
                                             t.sortedMove[rep / fast::kFlips * fast::kMoves + m],
                                             t.twistMove[tw * fast::kMoves + m]));
    if (d == 0)
      EXPECT_EQ(nearest, 1);  // only the solved state; every move leads one away
    else
      ASSERT_EQ(d, nearest + 1) << cls << " " << tw;
  }
  for (int i = 0; i < 60; ++i) {
    Cubie cube;
    for (int k = 0; k < 7; ++k) cube = fast::Apply(cube, static_cast<int>(rng() % fast::kMoves));
    optimal::Options small;
    small.upperSeconds = 0;
    optimal::Options large = small;
    large.sorted = &v;
    optimal::Search a;
    optimal::Search b;
    const auto ra = a.Run(cube, t, small);
    const auto rb = b.Run(cube, t, large);
    ASSERT_TRUE(ra.moves && rb.moves);
    EXPECT_EQ(ra.moves->size(), rb.moves->size());
    EXPECT_LE(optimal::LowerBound(cube, t, &v), static_cast<int>(rb.moves->size()));
    EXPECT_EQ(optimal::LowerBound(fast::Inverse(cube), t, &v), optimal::LowerBound(cube, t, &v));
  }
}

}  // namespace
