// The settings store: QSettings under the company and program names, section
// "Settings"; loaded values are clamped, saved values read back.
#include <QLabel>
#include <QSettings>
#include <sys/stat.h>
#include <unistd.h>

#include "GuiTestMain.h"
#include "shell/CMainFrame.h"
#include "shell/CRubikDoc.h"
#include "shell/RecentFileList.h"
#include "shell/SettingsStore.h"
#include "tests/fixtures/Watchdog.h"

// Every test function here starts from an emptied store, because init runs before each one.
class SettingsStoreTest : public QObject {
  Q_OBJECT

 private slots:
  // RegisterSettingsLocation must run first: each default-constructed QSettings below takes its
  // organization and application names from QCoreApplication, and the two checks confirm those
  // names are set.
  void initTestCase() {
    shell::RegisterSettingsLocation();
    QCOMPARE(QCoreApplication::organizationName(), QString("Velmora Industries"));
    QCOMPARE(QCoreApplication::applicationName(), QString("Rovan魔方"));
  }
  // Clearing before each test keeps values saved by one test, such as the round trip's, from
  // reaching the next.
  void init() { QSettings().clear(); }

  void emptyStoreGivesDefaults() {
    // 7 acts as a sentinel: if LoadSettings left fields untouched on an empty store, the check for
    // the default 60 would fail.
    settings::gSettings.rotationSteps = 7;
    shell::LoadSettings();
    QCOMPARE(settings::gSettings.rotationSteps, 60);
    QCOMPARE(settings::gSettings.rotationDelay, 1);
    QCOMPARE(settings::gSettings.maxInterval, 1000);
    QCOMPARE(shell::LoadFaceColours()[0], std::uint32_t(0x0000FFFF));
  }

  void handEditedValuesAreClamped() {
    {
      // The inner scope destroys this QSettings before LoadSettings runs, so the hand-written
      // values are synced to the store first.
      QSettings store;
      store.beginGroup("Settings");
      // Each value is out of range or of the wrong type: 2000000000 steps must be clamped to 500,
      // -50 for the interval to 0, a non-numeric delay falls back to 1, and keep-center 9 is
      // brought down to 1.
      store.setValue("Rotation Steps", 2000000000);
      store.setValue("Max Interval", -50);
      store.setValue("Rotation Delay", "lots");
      store.setValue("Keep Center", 9);
      store.setValue("Color2", QByteArray("\x01\x02", 2));  // malformed: default
    }
    shell::LoadSettings();
    QCOMPARE(settings::gSettings.rotationSteps, 500);
    QCOMPARE(settings::gSettings.maxInterval, 0);
    QCOMPARE(settings::gSettings.rotationDelay, 1);
    QCOMPARE(settings::gSettings.keepCenter, 1);
    // The two-byte colour is not in the four-byte form, so face 2 keeps its default.
    QCOMPARE(shell::LoadFaceColours()[2], std::uint32_t(0x000000FF));
  }

  void saveThenLoadRoundTrips() {
    settings::gSettings.rotationSteps = 12;
    settings::gSettings.rotationCount = 4321;
    settings::gSettings.showRotations = 0;
    settings::gSettings.minStep = 1;
    shell::SaveSettings();
    shell::SaveFaceColours({0x00123456, 1, 2, 3, 4, 5});
    // Resetting the global to a default-constructed Settings means the checks below can only pass
    // if LoadSettings read the saved values back.
    settings::gSettings = settings::Settings{};
    shell::LoadSettings();
    QCOMPARE(settings::gSettings.rotationSteps, 12);
    QCOMPARE(settings::gSettings.rotationCount, 4321);
    QCOMPARE(settings::gSettings.showRotations, 0);
    QCOMPARE(settings::gSettings.minStep, 1);
    QCOMPARE(shell::LoadFaceColours()[0], std::uint32_t(0x00123456));
    // A fresh QSettings reads the raw keys under the "Settings/" group; the low byte of a colour
    // is written first, so 0x00123456 is stored as 0x56, 0x34, 0x12, 0x00.
    QSettings store;
    QCOMPARE(store.value("Settings/Rotation Steps").toInt(), 12);
    // Colours as four bytes: red, green, blue, 0.
    QCOMPARE(store.value("Settings/Color0").toByteArray(), QByteArray("\x56\x34\x12\x00", 4));
  }

  // A FIFO would block every read of the store: the program starts with the
  // defaults, says so, saves nothing and leaves the FIFO alone.
  void fifoInPlaceOfTheStoreIsNeitherReadNorReplaced() {
    // The path comes from QSettings itself and is encoded for the POSIX calls; removing any
    // existing file first lets mkfifo succeed.
    const QByteArray path = QFile::encodeName(QSettings().fileName());
    QFile::remove(QString::fromLocal8Bit(path));
    QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    // The guard unlinks the FIFO on every exit from the test, including a failed check, so later
    // runs don't meet it.
    const auto removeFifo = qScopeGuard([&] { ::unlink(path.constData()); });
    test_support::Watchdog watchdog("settings store on a FIFO", std::chrono::seconds(20));
    // With the store unusable, every load must return defaults: 60 rotation steps despite the
    // sentinel 7, the default face 0 colour, a window width of 0 and an empty recent-file list.
    QVERIFY(!shell::SettingsStoreUsable());
    settings::gSettings.rotationSteps = 7;
    shell::LoadSettings();
    QCOMPARE(settings::gSettings.rotationSteps, 60);
    QCOMPARE(shell::LoadFaceColours()[0], std::uint32_t(0x0000FFFF));
    QCOMPARE(shell::LoadWindowLayout().width, 0);
    shell::RecentFileList recent;
    recent.Load();
    QVERIFY(recent.Files().isEmpty());
    // Every save path is exercised, including RecentFileList::Add; none of them may write to the
    // FIFO or put a file in its place.
    shell::SaveSettings();
    shell::SaveFaceColours({1, 2, 3, 4, 5, 6});
    shell::SaveWindowLayout({800, 600, false, 200, 100, 1});
    recent.Add("/tmp/a.rvs");  // saves
    shell::CRubikDoc doc;
    // Building the main frame is what puts the store warning into the message pane.
    shell::CMainFrame frame(doc);
    QCOMPARE(frame.MessagePane()->text(), QString("设置文件不是普通文件：使用默认设置，不保存"));
    // lstat inspects the path itself, so S_ISFIFO shows that the node is still the FIFO after all
    // the saves.
    struct stat st {};
    QCOMPARE(::lstat(path.constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
  }
};

// The moc include that follows supplies the meta-object code Q_OBJECT needs, because the class is
// declared in this .cpp file.
ROVAN_GUI_TEST_MAIN(SettingsStoreTest)
#include "settingsstore.moc"
