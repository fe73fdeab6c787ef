// The table file: a damaged copy is not used, whatever part is damaged, and a
// file of that name that is not ours is never replaced.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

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

std::string ReadRange(const fs::path& path, std::size_t at, std::size_t count) {
  std::ifstream in(path, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(at));
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// A copy of the table file that is damaged in place and mended again, which
// saves copying and checking the whole file for every kind of damage. Every
// change goes through Patch or Truncate, so Mend knows what to put back.
class DamagedCopy {
 public:
  DamagedCopy(fs::path original, fs::path copy) : original_(std::move(original)), copy_(std::move(copy)) {
    fs::copy_file(original_, copy_, fs::copy_options::overwrite_existing);
  }
  void Patch(std::size_t at, const void* bytes, std::size_t count) {
    changed_.emplace_back(at, count);
    ::Patch(copy_, at, bytes, count);
  }
  void Truncate(std::size_t bytes) {
    const std::size_t size = fs::file_size(original_);
    changed_.emplace_back(size - bytes, bytes);
    fs::resize_file(copy_, size - bytes);
  }
  // Puts the original bytes back; true when the copy is the original again.
  bool Mend() {
    const std::size_t size = fs::file_size(original_);
    if (fs::file_size(copy_) != size) fs::resize_file(copy_, size);
    for (const auto& [at, count] : changed_) ::Patch(copy_, at, ReadRange(original_, at, count).data(), count);
    bool same = fs::file_size(copy_) == size;
    for (const auto& [at, count] : changed_) same = same && ReadRange(copy_, at, count) == ReadRange(original_, at, count);
    changed_.clear();
    return same;
  }
  const fs::path& path() const { return copy_; }

 private:
  fs::path original_, copy_;
  std::vector<std::pair<std::size_t, std::size_t>> changed_;
};

TEST_F(FastTableFile, DamagedCopiesAreRefused) {
  fasttest::Tables();
  const fs::path original = fs::path(fasttest::Folder()) / fast::kTableFileName;
  ASSERT_TRUE(fast::TableFileValid(original.string()));
  DamagedCopy copy(original, PathOf(fast::kTableFileName));
  ASSERT_TRUE(fast::TableFileValid(copy.path().string()));
  const std::size_t header = 4096;
  const std::size_t distanceByte = header + fast::DepthTablesOffset() + 1000000;  // inside the 1-byte distance tables

  // The 4-byte phase-1 entries hold their distance in the low byte.
  const std::size_t phase1Entry = header + fast::Phase1TableOffset() + 4 * 123457;
  auto matchChecksum = [&] {
    const std::string bytes = ReadAll(copy.path());
    const std::uint64_t sum = fast::BlockChecksum(reinterpret_cast<const std::uint8_t*>(bytes.data()) + header,
                                                  bytes.size() - header);
    std::uint8_t le[8];
    for (int b = 0; b < 8; ++b) le[b] = static_cast<std::uint8_t>(sum >> (8 * b));
    copy.Patch(24, le, 8);
  };
  struct Damage {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Damage> damages = {
      {"one distance byte changed", [&] { const std::uint8_t v = 7; copy.Patch(distanceByte, &v, 1); }},
      {"one phase-1 entry changed", [&] { const std::uint8_t v = 0x5A; copy.Patch(phase1Entry + 2, &v, 1); }},
      {"one move-table byte changed", [&] { const std::uint8_t v = 0xFF; copy.Patch(header + 10, &v, 1); }},
      {"truncated", [&] { copy.Truncate(1); }},
      {"magic changed", [&] { copy.Patch(0, "XXXXXXXX", 8); }},
      // The checksum made to match, but a distance out of range.
      {"out of range with a matching checksum", [&] {
         const std::uint8_t v = 200;
         copy.Patch(distanceByte, &v, 1);
         matchChecksum();
       }},
      {"phase-1 distance out of range with a matching checksum", [&] {
         const std::uint8_t v = 40;
         copy.Patch(phase1Entry, &v, 1);
         matchChecksum();
       }},
  };
  for (const auto& damage : damages) {
    damage.apply();
    EXPECT_FALSE(fast::TableFileValid(copy.path().string())) << damage.what;
    ASSERT_TRUE(copy.Mend()) << damage.what;
  }
  // Mended, the copy is used again: the damage was all that was refused.
  EXPECT_TRUE(fast::TableFileValid(copy.path().string()));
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
