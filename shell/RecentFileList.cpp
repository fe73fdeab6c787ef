/*
 * Keeps the recent files, newest first and at most kSize of them, in the store section "Recent
 * File List" under File1, File2 and so on. Every change is written back at once, and nothing is
 * read or written while the store is unusable.
 */
#include "shell/RecentFileList.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "shell/SettingsStore.h"

namespace shell {

namespace {
constexpr const char* kSection = "Recent File List";
constexpr int kMaxShownLength = 48;  // longer paths keep their ends around "..."

// Index 0 is stored as "File1".
QString EntryName(int index) { return QStringLiteral("File%1").arg(index + 1); }
}  // namespace

void RecentFileList::Load() {
  files_.clear();
  if (!SettingsStoreUsable()) return;
  QSettings store;
  store.beginGroup(kSection);
  for (int i = 0; i < kSize; ++i) {
    const QString path = store.value(EntryName(i)).toString();
    // Empty and duplicate entries in the store are skipped.
    if (!path.isEmpty() && !files_.contains(path)) files_.append(path);
  }
}

void RecentFileList::Save() const {
  if (!SettingsStoreUsable()) return;
  QSettings store;
  store.beginGroup(kSection);
  for (int i = 0; i < kSize; ++i) {
    if (i < files_.size())
      store.setValue(EntryName(i), files_.at(i));
    else
      store.remove(EntryName(i));
  }
}

void RecentFileList::Add(const QString& path) {
  // Adding a path already listed moves it to the front instead of listing it twice.
  files_.removeAll(path);
  files_.prepend(path);
  while (files_.size() > kSize) files_.removeLast();
  Save();
}

void RecentFileList::Remove(int index) {
  if (index < 0 || index >= files_.size()) return;
  files_.removeAt(index);
  Save();
}

QString RecentFileList::MenuText(int index, const QString& path) {
  const QFileInfo info(path);
  QString shown = info.absolutePath() == QDir::currentPath() ? info.fileName()
                                                             : QDir::toNativeSeparators(path);
  if (shown.size() > kMaxShownLength) {
    // keep is (48 − 3) / 2 = 22 characters from the left; the right keeps 23, so a shortened name
    // is exactly 48 long.
    const int keep = (kMaxShownLength - 3) / 2;
    shown = shown.left(keep) + "..." + shown.right(kMaxShownLength - 3 - keep);
  }
  shown.replace('&', "&&");  // a file name's '&' is not a mnemonic
  // Numbers from 1, with '&' making the digit the entry's mnemonic: "&1 cube.rvs".
  return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

}  // namespace shell
