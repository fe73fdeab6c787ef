/*
 * Tests loading and saving settings through reader and writer function objects over an in-memory
 * map, so no real store is touched. StoredSettings is a table of specs, each with a name, a member
 * pointer into Settings, a default value and a minimum and maximum. The tests walk that table to
 * check the defaults for missing names, the bounding of stored values, save-then-load round trips,
 * and that each default lies in its range.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "settings/Settings.h"

namespace {

using settings::Settings;

// A fake store: a map of raw values; absent names are missing values.
struct FakeStore {
  // Values are 64-bit so a row can store numbers that no int field could hold.
  std::map<std::string, std::int64_t> values;
  settings::StoreReader Reader() const {
    // The lambda captures this, so the reader is usable only while its FakeStore lives.
    return [this](const char* name) -> std::optional<std::int64_t> {
      auto it = values.find(name);
      if (it == values.end()) return std::nullopt;
      return it->second;
    };
  }
  settings::StoreWriter Writer() {
    // The writer gets an int, which is widened into the 64-bit map.
    return [this](const char* name, int value) { values[name] = value; };
  }
};

TEST(Settings, EmptyStoreGivesTheDefaults) {
  Settings s;
  // These fields start away from their defaults, so the test proves LoadSettings writes the
  // default for a missing name instead of leaving the field alone.
  s.rotationSteps = 3;
  s.maxDragAngle = 1;
  FakeStore store;
  settings::LoadSettings(s, store.Reader());
  EXPECT_EQ(s.rotationDelay, 1);
  EXPECT_EQ(s.rotationSteps, 60);
  EXPECT_EQ(s.rotationCount, 100);
  EXPECT_EQ(s.showRotations, 1);
  EXPECT_EQ(s.keepCenter, 1);
  EXPECT_EQ(s.maxInterval, 1000);
  EXPECT_EQ(s.primarySolution, 0);
  EXPECT_EQ(s.minStep, 0);
  EXPECT_EQ(s.letterKeysTurnOuter, 0);
  EXPECT_EQ(s.turnSound, 1);
  EXPECT_FLOAT_EQ(s.minDragDistance, 0.5f);
  EXPECT_FLOAT_EQ(s.maxDragAngle, 135.0f);
  EXPECT_EQ(s.swapMouseButtons, 0);
}

TEST(Settings, StoredValuesAreClampedIntoTheirRanges) {
  struct Row {
    const char* name;
    std::int64_t stored;
    int expected;
  };
  // Out-of-range values are brought to the nearest bound (2000000000 gives 500, -7 gives 0, 1 <<
  // 40 gives 500); for the on/off names any nonzero value reads as 1, even -5.
  const Row rows[] = {
      {"Rotation Steps", 2000000000, 500}, {"Rotation Steps", -7, 0},
      {"Rotation Steps", 0, 0},            {"Rotation Steps", 1, 1},
      {"Rotation Delay", 51, 50},          {"Rotation Delay", -1, 0},
      {"Rotation Count", 99999, 5000},     {"Rotation Count", 5000, 5000},
      {"Max Interval", -1000, 0},          {"Max Interval", 3001, 3000},
      {"Max Interval", 2500, 2500},        {"Primary solution", 7, 1},
      {"Min Step", -1, 0},                 {"Show Rotations", -5, 1},
      {"Keep Center", 0, 0},               {"Keep Center", 42, 1},
      {"Letter Keys Outer", 9, 1},         {"Turn Sound", 0, 0},
      {"Rotation Steps", INT64_C(1) << 40, 500},
  };
  for (const Row& row : rows) {
    FakeStore store;
    // Only one name is stored per row; every other setting is missing and takes its default.
    store.values[row.name] = row.stored;
    Settings s;
    settings::LoadSettings(s, store.Reader());
    const settings::StoredSetting* spec = settings::FindStoredSetting(row.name);
    ASSERT_NE(spec, nullptr) << row.name;
    // Reads the field through the spec's member pointer, so one row table covers fields of any
    // name.
    EXPECT_EQ(s.*(spec->field), row.expected) << row.name << " = " << row.stored;
  }
}

TEST(Settings, SaveThenLoadRoundTrips) {
  Settings written;
  written.rotationDelay = 7;
  written.rotationSteps = 12;
  written.rotationCount = 4321;
  written.showRotations = 0;
  written.keepCenter = 0;
  written.maxInterval = 0;
  written.primarySolution = 1;
  written.minStep = 1;
  written.letterKeysTurnOuter = 1;
  written.turnSound = 0;
  FakeStore store;
  // Every int field listed above is set away from its default, so a field that was not saved or
  // not loaded would show a mismatch.
  settings::SaveSettings(written, store.Writer());
  // The map holds exactly one entry per stored setting, so SaveSettings writes each name once.
  EXPECT_EQ(store.values.size(), settings::StoredSettings().size());
  Settings read;
  settings::LoadSettings(read, store.Reader());
  for (const settings::StoredSetting& s : settings::StoredSettings())
    EXPECT_EQ(read.*(s.field), written.*(s.field)) << s.name;
}

TEST(Settings, DefaultsLieInTheirRanges) {
  const Settings defaults;
  for (const settings::StoredSetting& s : settings::StoredSettings()) {
    EXPECT_LE(s.minValue, s.defaultValue) << s.name;
    EXPECT_GE(s.maxValue, s.defaultValue) << s.name;
    // A default-constructed Settings must already hold each spec's default, so the struct's
    // initialisers and the table agree.
    EXPECT_EQ(defaults.*(s.field), s.defaultValue) << s.name;
  }
}

}  // namespace
