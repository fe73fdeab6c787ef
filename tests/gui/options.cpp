// The options dialog: what it shows, what OK, Cancel and "缺省" do to the
// running settings, the range messages, and what reaches the store on close.
#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include "GuiTestMain.h"
#include "settings/Settings.h"
#include "shell/CPreferencesDlg.h"
#include "shell/SettingsStore.h"

using shell::CPreferencesDlg;
using settings::Settings;

namespace {

// Answers every message box that opens while it lives, remembering their texts.
class MessageBoxAnswerer {
 public:
  // Answers the boxes by polling every 10 ms rather than after the call, because dialog.accept()
  // shows its range message modally and only returns once the box is closed. The timer fires
  // inside that nested event loop, records the text and accepts the box. Because timer_ is a
  // member, polling ends when the answerer goes out of scope, so the answered boxes are exactly
  // those opened during its lifetime.
  MessageBoxAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts_ << box->text();
        box->accept();
      }
    });
    timer_.start(10);
  }
  QStringList texts() const { return texts_; }

 private:
  QTimer timer_;
  QStringList texts_;
};

// Reads one key from the "Settings" group of the default QSettings store. The default of -1 tells
// "never written" apart from a stored 0, as in the check that OK alone writes nothing yet.
int Stored(const char* name, int missing = -1) {
  QSettings store;
  store.beginGroup(QStringLiteral("Settings"));
  return store.value(QString::fromUtf8(name), missing).toInt();
}

// A running state far from every default.
Settings Customised() {
  // Each value differs from what "缺省" puts in the fields (100, 60, 1, 1000, both boxes checked).
  // primarySolution 1 shows as kNoFormula checked and minStep 1 as kMinimumMove checked, so a test
  // can tell whether a value came from here or from the defaults.
  Settings s;
  s.rotationCount = 300;
  s.showRotations = 0;
  s.keepCenter = 0;
  s.rotationSteps = 10;
  s.rotationDelay = 5;
  s.maxInterval = 200;
  s.primarySolution = 1;
  s.minStep = 1;
  return s;
}

}  // namespace

class OptionsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { shell::RegisterSettingsLocation(); }

  // Resets both the running settings and the store, so every test starts from defaults and Stored
  // returns -1 for every key until a dialog closes.
  void init() {
    settings::gSettings = Settings{};
    QSettings().clear();
  }

  // The dialog copies gSettings into its controls when it is constructed, so the settings must be
  // assigned before it exists.
  void showsTheRunningSettings() {
    settings::gSettings = Customised();
    CPreferencesDlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("选项设置"));
    QCOMPARE(dialog.Edit(CPreferencesDlg::kRotationCount)->text(), QStringLiteral("300"));
    QCOMPARE(dialog.Edit(CPreferencesDlg::kRotationSteps)->text(), QStringLiteral("10"));
    QCOMPARE(dialog.Edit(CPreferencesDlg::kRotationDelay)->text(), QStringLiteral("5"));
    QCOMPARE(dialog.Edit(CPreferencesDlg::kMaxInterval)->text(), QStringLiteral("200"));
    QVERIFY(!dialog.Button(CPreferencesDlg::kShowRotations)->isChecked());
    QVERIFY(!dialog.Button(CPreferencesDlg::kKeepCenter)->isChecked());
    QVERIFY(dialog.Button(CPreferencesDlg::kNoFormula)->isChecked());
    QVERIFY(!dialog.Button(CPreferencesDlg::kLayerFirst)->isChecked());
    QVERIFY(dialog.Button(CPreferencesDlg::kMinimumMove)->isChecked());
    QVERIFY(!dialog.Button(CPreferencesDlg::kPetrus)->isChecked());
  }

  void defaultsShowLayerFirstAndPetrus() {
    CPreferencesDlg dialog;
    QVERIFY(dialog.Button(CPreferencesDlg::kLayerFirst)->isChecked());
    QVERIFY(dialog.Button(CPreferencesDlg::kPetrus)->isChecked());
    QVERIFY(dialog.Button(CPreferencesDlg::kShowRotations)->isChecked());
    QVERIFY(dialog.Button(CPreferencesDlg::kKeepCenter)->isChecked());
  }

  // These controls exist but are kept hidden. The dialog is shown first, because isVisible is
  // false for every child of a dialog that was never shown.
  void fixedSettingsHaveHiddenControls() {
    CPreferencesDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (int id : {CPreferencesDlg::kMinDragDistance, CPreferencesDlg::kMaxDragAngle,
                   CPreferencesDlg::kSwapMouseButtons}) {
      QVERIFY2(dialog.Control(id) != nullptr, qPrintable(QString::number(id)));
      QVERIFY2(!dialog.Control(id)->isVisible(), qPrintable(QString::number(id)));
    }
    for (int id : {CPreferencesDlg::kRotationCount, CPreferencesDlg::kMinimumMove, CPreferencesDlg::kDefaults}) {
      QVERIFY(dialog.Control(id)->isVisible());
    }
  }

  // Every button click inverts a default, and " 0 " with spaces is read as 0. OK updates gSettings
  // at once, but the store is written only when the dialog is destroyed at the end of the inner
  // scope, which the -1 then 5000 check on Rotation Count proves.
  void okCopiesEveryFieldAndTheStoreGetsThem() {
    {
      CPreferencesDlg dialog;
      dialog.Edit(CPreferencesDlg::kRotationCount)->setText(QStringLiteral("5000"));
      dialog.Edit(CPreferencesDlg::kRotationSteps)->setText(QStringLiteral(" 0 "));
      dialog.Edit(CPreferencesDlg::kRotationDelay)->setText(QStringLiteral("50"));
      dialog.Edit(CPreferencesDlg::kMaxInterval)->setText(QStringLiteral("3000"));
      dialog.Button(CPreferencesDlg::kShowRotations)->click();
      dialog.Button(CPreferencesDlg::kKeepCenter)->click();
      dialog.Button(CPreferencesDlg::kNoFormula)->click();
      dialog.Button(CPreferencesDlg::kMinimumMove)->click();
      dialog.accept();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      const Settings& s = settings::gSettings;
      QCOMPARE(s.rotationCount, 5000);
      QCOMPARE(s.rotationSteps, 0);
      QCOMPARE(s.rotationDelay, 50);
      QCOMPARE(s.maxInterval, 3000);
      QCOMPARE(s.showRotations, 0);
      QCOMPARE(s.keepCenter, 0);
      QCOMPARE(s.primarySolution, 1);
      QCOMPARE(s.minStep, 1);
      QCOMPARE(Stored("Rotation Count"), -1);  // written only when the dialog goes away
    }
    QCOMPARE(Stored("Rotation Count"), 5000);
    QCOMPARE(Stored("Rotation Steps"), 0);
    QCOMPARE(Stored("Rotation Delay"), 50);
    QCOMPARE(Stored("Max Interval"), 3000);
    QCOMPARE(Stored("Show Rotations"), 0);
    QCOMPARE(Stored("Keep Center"), 0);
    QCOMPARE(Stored("Primary solution"), 1);
    QCOMPARE(Stored("Min Step"), 1);
  }

  // The ranges are rotation steps 0..500, count 0..5000, delay 0..50 and interval 0..3000. Text
  // that does not parse as an int gets the plain integer message instead of the range message.
  // That covers letters, empty text, a fraction and a value too large for int.
  void badEntriesAreRefused_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");
    const QString between = QStringLiteral("Enter an integer between %1 and %2.");
    const QString integer = QStringLiteral("Enter an integer.");
    QTest::newRow("501 frames") << int(CPreferencesDlg::kRotationSteps) << "501" << between.arg(0).arg(500);
    QTest::newRow("5001 turns") << int(CPreferencesDlg::kRotationCount) << "5001" << between.arg(0).arg(5000);
    QTest::newRow("negative delay") << int(CPreferencesDlg::kRotationDelay) << "-1" << between.arg(0).arg(50);
    QTest::newRow("3001 ms") << int(CPreferencesDlg::kMaxInterval) << "3001" << between.arg(0).arg(3000);
    QTest::newRow("letters") << int(CPreferencesDlg::kMaxInterval) << "abc" << integer;
    QTest::newRow("empty") << int(CPreferencesDlg::kRotationSteps) << "" << integer;
    QTest::newRow("fraction") << int(CPreferencesDlg::kRotationDelay) << "1.5" << integer;
    QTest::newRow("beyond int") << int(CPreferencesDlg::kRotationCount) << "99999999999" << integer;
  }

  // The count field is given a valid 123 before the bad field is filled. A refused OK must still
  // leave gSettings and Fields() at the Customised values, so nothing read before the bad field is
  // kept. After the refusal the dialog stays open with result Rejected, and focus sits on the bad
  // edit with its whole text selected for retyping.
  void badEntriesAreRefused() {
    QFETCH(int, id);
    QFETCH(QString, entry);
    QFETCH(QString, message);
    settings::gSettings = Customised();
    CPreferencesDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.Edit(CPreferencesDlg::kRotationCount)->setText(QStringLiteral("123"));  // read before the bad one
    dialog.Edit(id)->setText(entry);
    {
      MessageBoxAnswerer answerer;
      dialog.accept();
      QCOMPARE(answerer.texts(), QStringList{message});
    }
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(dialog.Edit(id)));
    QCOMPARE(dialog.Edit(id)->selectedText(), entry);
    QCOMPARE(settings::gSettings.rotationSteps, Customised().rotationSteps);
    QCOMPARE(settings::gSettings.rotationCount, Customised().rotationCount);
    // A refused OK leaves nothing half-read for Cancel to store.
    QCOMPARE(dialog.Fields().rotationCount, Customised().rotationCount);
    dialog.reject();
  }

  // For looking at the layout: ROVAN_SCREENSHOT_DIR=dir saves the dialog there.
  void screenshot() {
    // The dialog is shown so that grab() renders the laid-out widget rather than an unpolished
    // one.
    const QString dir = qEnvironmentVariable("ROVAN_SCREENSHOT_DIR");
    if (dir.isEmpty()) QSKIP("ROVAN_SCREENSHOT_DIR not set");
    CPreferencesDlg dialog;
    dialog.show();
    QVERIFY(dialog.grab().save(dir + "/options.png"));
  }

  // The engine behind "仙人解法": "经典" by default, "快速" chosen at once,
  // kept in the store and shown again by the next dialog.
  void engineChoiceRoundTrip() {
    {
      // Clicking an engine button writes gSettings.twoPhaseEngine at once, so even the rejected
      // dialog leaves 1 in place and stores it on close. LoadSettings then brings it back from the
      // store after gSettings is reset, and the reopened dialog checks the fast button. Choosing
      // classic with OK stores 0 again.
      CPreferencesDlg dialog;
      QVERIFY(dialog.Button(CPreferencesDlg::kClassicEngine)->isChecked());
      QCOMPARE(dialog.Button(CPreferencesDlg::kFastEngine)->text(), QString("快速"));
      QCOMPARE(dialog.Button(CPreferencesDlg::kClassicEngine)->text(), QString("经典"));
      dialog.Button(CPreferencesDlg::kFastEngine)->click();
      QCOMPARE(settings::gSettings.twoPhaseEngine, 1);
      dialog.reject();
    }
    QCOMPARE(Stored("Two-phase Engine"), 1);
    settings::gSettings = Settings{};
    shell::LoadSettings();
    QCOMPARE(settings::gSettings.twoPhaseEngine, 1);
    {
      CPreferencesDlg reopened;
      QVERIFY(reopened.Button(CPreferencesDlg::kFastEngine)->isChecked());
      reopened.Button(CPreferencesDlg::kClassicEngine)->click();
      reopened.accept();
    }
    QCOMPARE(Stored("Two-phase Engine"), 0);
  }

  // Both solution radio groups apply on click, not on OK. Cancel therefore keeps minStep and
  // primarySolution at 1, the store gets them on close, and a new dialog shows the choice.
  void minimumMoveThenCancelStillChoosesIt() {
    {
      CPreferencesDlg dialog;
      dialog.Button(CPreferencesDlg::kMinimumMove)->click();
      QCOMPARE(settings::gSettings.minStep, 1);  // at once, before OK
      dialog.Button(CPreferencesDlg::kNoFormula)->click();
      QCOMPARE(settings::gSettings.primarySolution, 1);
      dialog.reject();
    }
    QCOMPARE(settings::gSettings.minStep, 1);
    QCOMPARE(settings::gSettings.primarySolution, 1);
    QCOMPARE(Stored("Min Step"), 1);
    CPreferencesDlg reopened;
    QVERIFY(reopened.Button(CPreferencesDlg::kMinimumMove)->isChecked());
  }

  // "缺省" refills every control, but of the running values only primarySolution changes at once (to
  // 0). minStep keeps 1, since it would only follow the refilled controls on OK. After Cancel the
  // store shows a mix: count 100 and both check boxes come from the defaults. Steps 10, delay 5
  // and interval 200 remain the running values.
  void defaultsThenCancel() {
    settings::gSettings = Customised();
    {
      CPreferencesDlg dialog;
      dialog.Button(CPreferencesDlg::kDefaults)->click();
      QCOMPARE(dialog.Edit(CPreferencesDlg::kRotationCount)->text(), QStringLiteral("100"));
      QCOMPARE(dialog.Edit(CPreferencesDlg::kRotationSteps)->text(), QStringLiteral("60"));
      QCOMPARE(dialog.Edit(CPreferencesDlg::kRotationDelay)->text(), QStringLiteral("1"));
      QCOMPARE(dialog.Edit(CPreferencesDlg::kMaxInterval)->text(), QStringLiteral("1000"));
      QVERIFY(dialog.Button(CPreferencesDlg::kShowRotations)->isChecked());
      QVERIFY(dialog.Button(CPreferencesDlg::kKeepCenter)->isChecked());
      QVERIFY(dialog.Button(CPreferencesDlg::kLayerFirst)->isChecked());
      QVERIFY(dialog.Button(CPreferencesDlg::kPetrus)->isChecked());
      QCOMPARE(settings::gSettings.primarySolution, 0);  // at once
      QCOMPARE(settings::gSettings.minStep, 1);          // only on OK
      dialog.reject();
    }
    Settings expected = Customised();
    expected.primarySolution = 0;
    const Settings& s = settings::gSettings;
    QCOMPARE(s.rotationCount, expected.rotationCount);
    QCOMPARE(s.showRotations, expected.showRotations);
    QCOMPARE(s.keepCenter, expected.keepCenter);
    QCOMPARE(s.rotationSteps, expected.rotationSteps);
    QCOMPARE(s.rotationDelay, expected.rotationDelay);
    QCOMPARE(s.maxInterval, expected.maxInterval);
    QCOMPARE(s.primarySolution, 0);
    QCOMPARE(s.minStep, 1);
    // The next run starts with the default scramble values, the rest as running.
    QCOMPARE(Stored("Rotation Count"), 100);
    QCOMPARE(Stored("Keep Center"), 1);
    QCOMPARE(Stored("Show Rotations"), 1);
    QCOMPARE(Stored("Rotation Steps"), 10);
    QCOMPARE(Stored("Rotation Delay"), 5);
    QCOMPARE(Stored("Max Interval"), 200);
    QCOMPARE(Stored("Primary solution"), 0);
    QCOMPARE(Stored("Min Step"), 1);
  }

  // With OK after "缺省", every field is read from the refilled controls. So minStep becomes 0, the
  // hidden drag settings equal a default Settings, and the store gets 60 rotation steps when the
  // dialog closes.
  void defaultsThenOkTakesEveryDefault() {
    settings::gSettings = Customised();
    {
      CPreferencesDlg dialog;
      dialog.Button(CPreferencesDlg::kDefaults)->click();
      dialog.accept();
    }
    const Settings defaults;
    const Settings& s = settings::gSettings;
    QCOMPARE(s.rotationCount, defaults.rotationCount);
    QCOMPARE(s.rotationSteps, defaults.rotationSteps);
    QCOMPARE(s.maxInterval, defaults.maxInterval);
    QCOMPARE(s.minStep, 0);
    QCOMPARE(s.minDragDistance, defaults.minDragDistance);
    QCOMPARE(s.maxDragAngle, defaults.maxDragAngle);
    QCOMPARE(Stored("Min Step"), 0);
    QCOMPARE(Stored("Rotation Steps"), 60);
  }
};

ROVAN_GUI_TEST_MAIN(OptionsTest)
#include "options.moc"
