// The table file: a damaged copy is not used, whatever part is damaged, and a
// file of that name that is not ours is never replaced.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "solvers/fast/TableStore.h"
#include "tests/fast/FastTablesFixture.h"
#include "tests/fixtures/CliRunner.h"
#include "tests/fixtures/CubeOracle.h"
#include "tests/fixtures/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using FastTableFile = test_support::TempFolderTest;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Patch(const fs::path& path, std::size_t at, const void* bytes, std::size_t count) {
  std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(static_cast<std::streamoff>(at));
  out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(count));
}

TEST_F(FastTableFile, DamagedCopiesAreRefused) {
  fasttest::Tables();
  const fs::path original = fs::path(fasttest::Folder()) / fast::kTableFileName;
  ASSERT_TRUE(fast::TableFileValid(original.string()));
  const fs::path copy = PathOf(fast::kTableFileName);
  const std::size_t header = 4096;
  const std::size_t distanceByte = header + fast::DepthTablesOffset() + 1000000;  // inside the 1-byte distance tables

  // The 4-byte phase-1 entries hold their distance in the low byte.
  const std::size_t phase1Entry = header + fast::Phase1TableOffset() + 4 * 123457;
  auto matchChecksum = [&] {
    const std::string bytes = ReadAll(copy);
    const std::uint64_t sum = fast::BlockChecksum(reinterpret_cast<const std::uint8_t*>(bytes.data()) + header,
                                                  bytes.size() - header);
    std::uint8_t le[8];
    for (int b = 0; b < 8; ++b) le[b] = static_cast<std::uint8_t>(sum >> (8 * b));
    Patch(copy, 24, le, 8);
  };
  struct Damage {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Damage> damages = {
      {"one distance byte changed", [&] { const std::uint8_t v = 7; Patch(copy, distanceByte, &v, 1); }},
      {"one phase-1 entry changed", [&] { const std::uint8_t v = 0x5A; Patch(copy, phase1Entry + 2, &v, 1); }},
      {"one move-table byte changed", [&] { const std::uint8_t v = 0xFF; Patch(copy, header + 10, &v, 1); }},
      {"truncated", [&] { fs::resize_file(copy, fs::file_size(copy) - 1); }},
      {"magic changed", [&] { Patch(copy, 0, "XXXXXXXX", 8); }},
      // The checksum made to match, but a distance out of range.
      {"out of range with a matching checksum", [&] {
         const std::uint8_t v = 200;
         Patch(copy, distanceByte, &v, 1);
         matchChecksum();
       }},
      {"phase-1 distance out of range with a matching checksum", [&] {
         const std::uint8_t v = 40;
         Patch(copy, phase1Entry, &v, 1);
         matchChecksum();
       }},
  };
  for (const auto& damage : damages) {
    fs::copy_file(original, copy, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(fast::TableFileValid(copy.string()));
    damage.apply();
    EXPECT_FALSE(fast::TableFileValid(copy.string())) << damage.what;
  }
}

TEST_F(FastTableFile, AnotherFileOfThatNameIsLeftAlone) {
  const fs::path foreign = Put(fast::kTableFileName, "someone else's data");
  std::mt19937 rng(3);
  const auto run = cli_test::RunShellCommand("ROVAN_FAST_TABLES=" + cli_test::Quoted(dir_.string()) + " " +
                                             ROVAN_CLI_PATH + " solve fast " + oracle::RandomState(rng) + " 2>&1");
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find(fast::kTableFileName), std::string::npos) << run.out;
  EXPECT_EQ(ReadAll(foreign), "someone else's data");
}

}  // namespace
