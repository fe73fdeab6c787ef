/*
 * Holds the global settings record and a table that binds each stored name to a member pointer,
 * its range, its default and whether it is a flag. Loading and saving both walk that table, so a
 * setting gains store support by one row; loading also resets the fixed, never-stored fields.
 */
#include "settings/Settings.h"

#include <algorithm>
#include <cstring>

namespace settings {

Settings gSettings;

namespace {

// The defaults are the record's own initial values.
constexpr Settings kDefaults{};

// Defaults come from kDefaults, so the member initialisers in Settings are the single source of
// each default value.
constexpr StoredSetting kStored[] = {
    {"Rotation Delay", &Settings::rotationDelay, 0, 50, kDefaults.rotationDelay, false},
    {"Rotation Steps", &Settings::rotationSteps, 0, 500, kDefaults.rotationSteps, false},
    {"Rotation Count", &Settings::rotationCount, 0, 5000, kDefaults.rotationCount, false},
    {"Show Rotations", &Settings::showRotations, 0, 1, kDefaults.showRotations, true},
    {"Keep Center", &Settings::keepCenter, 0, 1, kDefaults.keepCenter, true},
    {"Max Interval", &Settings::maxInterval, 0, 3000, kDefaults.maxInterval, false},
    {"Primary solution", &Settings::primarySolution, 0, 1, kDefaults.primarySolution, false},
    {"Min Step", &Settings::minStep, 0, 1, kDefaults.minStep, false},
    {"Letter Keys Outer", &Settings::letterKeysTurnOuter, 0, 1, kDefaults.letterKeysTurnOuter, true},
    {"Turn Sound", &Settings::turnSound, 0, 1, kDefaults.turnSound, true},
};

}  // namespace

std::span<const StoredSetting> StoredSettings() { return kStored; }

const StoredSetting* FindStoredSetting(const char* name) {
  // A linear search on exact, case-sensitive names; an unknown name gives nullptr, and the name
  // must not be null.
  for (const StoredSetting& s : kStored)
    if (std::strcmp(s.name, name) == 0) return &s;
  return nullptr;
}

int ValueFromStore(const StoredSetting& setting, std::optional<std::int64_t> stored) {
  if (!stored) return setting.defaultValue;
  if (setting.isFlag) return *stored != 0 ? 1 : 0;
  // Example: Rotation Steps stored 9000 reads 500, −5 reads 0, missing reads 60. Primary solution
  // is not a flag: −3 clamps to 0, where a flag would read 1.
  return static_cast<int>(std::clamp<std::int64_t>(*stored, setting.minValue, setting.maxValue));
}

void LoadSettings(Settings& into, const StoreReader& read) {
  into.minDragDistance = kDefaults.minDragDistance;
  into.maxDragAngle = kDefaults.maxDragAngle;
  into.swapMouseButtons = kDefaults.swapMouseButtons;
  // `read` is called once per row, in table order.
  for (const StoredSetting& s : kStored) into.*(s.field) = ValueFromStore(s, read(s.name));
}

void SaveSettings(const Settings& from, const StoreWriter& write) {
  // Values are written as they stand, with no clamping.
  for (const StoredSetting& s : kStored) write(s.name, from.*(s.field));
}

}  // namespace settings
