/*
 * Reads and writes the preferences, the window layout and the face colours through QSettings, all
 * inside one group. Every loader and saver first checks SettingsStoreUsable; when that fails,
 * loaders return defaults and savers write nothing. Preferences pass as integers through callbacks
 * to settings::LoadSettings and settings::SaveSettings. Layout values go through a table of member
 * pointers, and colours are stored as four-byte arrays.
 */
#include "shell/SettingsStore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

#include "fileio/RegularFile.h"
#include "settings/Settings.h"

namespace shell {

namespace {
constexpr const char* kSection = "Settings";

QString ColourName(int i) { return QStringLiteral("Color%1").arg(i); }

// The window's values beside the preferences; a missing or unreadable value reads as `missing`.
struct LayoutValue {
  const char* name;
  // Pointer to the int member of WindowLayout that this entry fills, so one loop serves every
  // layout value.
  int WindowLayout::*field;
  // The not-stored marker, which is also the lowest value a read accepts: sizes accept 0 and up,
  // smooth edges -1 and up.
  int missing;
};
constexpr LayoutValue kLayoutValues[] = {
    {"Window Width", &WindowLayout::width, 0},      {"Window Height", &WindowLayout::height, 0},
    {"Solver Width", &WindowLayout::solverWidth, 0}, {"Log Height", &WindowLayout::logHeight, 0},
    {"Smooth Edges", &WindowLayout::smoothEdges, -1},
};
constexpr const char* kMaximised = "Window Maximised";
constexpr const char* kSmoothEdges = "Smooth Edges";
constexpr int kLargestWindowSide = 1 << 15;
}  // namespace

QString ApplicationTitle() { return QCoreApplication::translate("shell", kApplicationName); }

void RegisterSettingsLocation() {
  QCoreApplication::setOrganizationName(kCompanyName);
  QCoreApplication::setApplicationName(kApplicationName);
}

bool SettingsStoreUsable() {
  // The files QSettings reads for the organisation and application, user's first.
  const QString org = QCoreApplication::organizationName();
  const QString app = QCoreApplication::applicationName();
  // Each generic config folder is checked for both the per-application file and the
  // organisation-wide file, and a single non-regular file makes the whole store unusable.
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
    for (const QString& name : {folder + '/' + org + '/' + app + ".conf", folder + '/' + org + ".conf"})
      if (fileio::KindAt(QFile::encodeName(name).toStdString()) == fileio::PathKind::kOther) return false;
  return true;
}

QString SettingsStoreProblemText() {
  return QCoreApplication::translate("shell", "设置文件不是普通文件：使用默认设置，不保存");
}

void LoadSettings() {
  if (!SettingsStoreUsable()) {
    // Every name reads as not stored, so the record loads as if the store were empty.
    settings::LoadSettings(settings::gSettings, [](const char*) -> std::optional<std::int64_t> { return {}; });
    return;
  }
  QSettings store;
  store.beginGroup(kSection);
  settings::LoadSettings(settings::gSettings, [&store](const char* name) -> std::optional<std::int64_t> {
    const QVariant v = store.value(QString::fromUtf8(name));
    if (!v.isValid()) return std::nullopt;
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    // A stored value that is not a whole number counts as missing, not as zero.
    if (!ok) return std::nullopt;
    return static_cast<std::int64_t>(n);
  });
}

void SaveSettings() { SaveSettings(settings::gSettings); }

void SaveSettings(const settings::Settings& from) {
  if (!SettingsStoreUsable()) return;
  QSettings store;
  store.beginGroup(kSection);
  settings::SaveSettings(from, [&store](const char* name, int value) {
    store.setValue(QString::fromUtf8(name), value);
  });
}

WindowLayout LoadWindowLayout() {
  if (!SettingsStoreUsable()) return {};
  QSettings store;
  store.beginGroup(kSection);
  WindowLayout l;
  for (const LayoutValue& v : kLayoutValues) {
    bool ok = false;
    const int n = store.value(QString::fromUtf8(v.name)).toInt(&ok);
    // Out-of-range values fall back to the marker. For example, a stored width of 40000 exceeds
    // 32768 and reads as 0, as does text that is not a number.
    l.*v.field = ok && n >= v.missing && n <= kLargestWindowSide ? n : v.missing;
  }
  // Smooth edges is a flag, so any stored value from 2 up to the limit collapses to 1.
  if (l.smoothEdges > 1) l.smoothEdges = 1;
  // A missing or non-numeric entry converts to 0, so the window starts unmaximised.
  l.maximised = store.value(kMaximised).toInt() != 0;
  return l;
}

void SaveWindowLayout(const WindowLayout& l) {
  if (!SettingsStoreUsable()) return;
  QSettings store;
  store.beginGroup(kSection);
  for (const LayoutValue& v : kLayoutValues)
    if (l.*v.field != v.missing) store.setValue(QString::fromUtf8(v.name), l.*v.field);
  store.setValue(kMaximised, l.maximised ? 1 : 0);
}

void SaveSmoothEdges(bool on) {
  if (!SettingsStoreUsable()) return;
  QSettings store;
  store.beginGroup(kSection);
  store.setValue(kSmoothEdges, on ? 1 : 0);
}

std::array<std::uint32_t, 6> LoadFaceColours() {
  std::array<std::uint32_t, 6> colours;
  std::copy(std::begin(settings::kDefaultFaceColours), std::end(settings::kDefaultFaceColours), colours.begin());
  if (!SettingsStoreUsable()) return colours;
  QSettings store;
  store.beginGroup(kSection);
  for (int i = 0; i < 6; ++i) {
    const QByteArray bytes = store.value(ColourName(i)).toByteArray();
    // Anything other than exactly four bytes, including a missing entry, keeps the default.
    if (bytes.size() != 4) {
      colours[i] = settings::kDefaultFaceColours[i];
      continue;
    }
    // The bytes are red, green, blue and an unused fourth; for example, bytes 0x10 0x20 0x30 0
    // give 0x00302010. The uint8 casts stop a signed char from spreading its sign bits.
    colours[i] = std::uint32_t(std::uint8_t(bytes[0])) | std::uint32_t(std::uint8_t(bytes[1])) << 8 |
                 std::uint32_t(std::uint8_t(bytes[2])) << 16;
  }
  return colours;
}

void SaveFaceColours(const std::array<std::uint32_t, 6>& colours) {
  if (!SettingsStoreUsable()) return;
  QSettings store;
  store.beginGroup(kSection);
  for (int i = 0; i < 6; ++i) {
    // The inverse of LoadFaceColours: the low three bytes of each 0x00BBGGRR value, then a zero
    // byte.
    const char bytes[4] = {char(colours[i] & 0xFF), char((colours[i] >> 8) & 0xFF),
                           char((colours[i] >> 16) & 0xFF), 0};
    store.setValue(ColourName(i), QByteArray(bytes, 4));
  }
}

}  // namespace shell
