// Sharing from the window: "导出图片…", "导出动画…" (on a worker, stoppable) and
// "复制分享链接"; the new options ("转动声音", "字母键转动外层") and the turn-speed
// slider round-tripped through the store; the letter keys; PNG backgrounds.
#include <QAbstractButton>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include "GuiTestMain.h"
#include "MainFrameFixture.h"
#include "model/MoveNotation.h"
#include "model/StandardNotation.h"
#include "settings/Settings.h"
#include "sharing/ShareLink.h"
#include "shell/COpLogForm.h"
#include "shell/CPreferencesDlg.h"
#include "shell/CommandIds.h"
#include "shell/SettingsStore.h"
#include "shell/ShareCommands.h"
#include "shell/ShareExportDlg.h"
#include "shell/TurnSpeedSlider.h"

using shell::CPreferencesDlg;

namespace {

// Accepts each dialog that opens while it lives (the export dialogs, message
// boxes), remembering their titles and texts; saves a picture of each when
// ROVAN_SHOT_DIR is set, for a person to look at.
class DialogAnswerer {
 public:
  // A modal dialog's exec blocks the test's call, but this timer still fires inside the dialog's
  // own event loop, so checking every 20 ms can answer it.
  DialogAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // Progress dialogs are neither recorded nor accepted, so the stop test can press their
      // button itself and count only the export dialog.
      if (!dialog || qobject_cast<QProgressDialog*>(dialog)) return;
      const QString dir = qEnvironmentVariable("ROVAN_SHOT_DIR");
      // Being static, the counter keeps rising across every answerer in the run, so screenshots
      // never overwrite one another.
      static int shots = 0;
      if (!dir.isEmpty()) dialog->grab().save(dir + QStringLiteral("/dialog_%1.png").arg(shots++));
      auto* box = qobject_cast<QMessageBox*>(dialog);
      // Message boxes are recorded by their text and other dialogs by their window title; the
      // tests compare against these strings.
      seen_ << (box ? box->text() : dialog->windowTitle());
      // accept() ends the dialog's exec with Accepted, so the command goes on as if the user had
      // confirmed.
      dialog->accept();
    });
    timer_.start(20);
  }
  QStringList seen() const { return seen_; }

 private:
  QTimer timer_;
  QStringList seen_;
};

// Returns up to n bytes from the start of the file, or an empty array when it can't be opened, so
// a missing file fails any magic-byte comparison such as "GIF89a" or "<svg".
QByteArray Head(const QString& path, int n) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.read(n);
}

}  // namespace

// All tests share one main frame, opened in initTestCase and closed in cleanupTestCase, so each
// test sets up the cube state it needs itself.
class SharingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    shell::RegisterSettingsLocation();
    QVERIFY(fixture_.Open());
    frame_ = fixture_.frame;
    share_ = frame_->Share();
    // Every exported file goes into this temporary directory, which QTemporaryDir removes when the
    // test object is destroyed.
    QVERIFY(dir_.isValid());
  }
  void cleanupTestCase() { fixture_.Close(); }

  void init() {
    // Each test begins with rotationSteps at 0, the same value the slider test restores at its
    // end.
    settings::gSettings.rotationSteps = 0;
    // The chooser ignores both arguments and returns nextPath_, so commands write where the test
    // decides without showing a file dialog.
    share_->chooseSavePath = [this](const QString&, const QString&) { return nextPath_; };
  }

  void exportImageWritesThePictureChosen() {
    frame_->RunCommand(cmd::kNewGame4);
    frame_->View()->ApplyCommand("R", 0, 1, 0);
    // Both formats go through the same command, and the checks below show that the suffix decides
    // the format; each run must emit pictureSaved once and show only the export dialog.
    for (const char* name : {"cube.png", "cube.svg"}) {
      nextPath_ = dir_.filePath(name);
      DialogAnswerer answerer;
      QSignalSpy saved(share_, &shell::ShareCommands::pictureSaved);
      frame_->RunCommand(cmd::kExportImage);
      QCOMPARE(saved.count(), 1);
      QCOMPARE(answerer.seen(), QStringList{QStringLiteral("导出图片")});
    }
    const QImage png(dir_.filePath("cube.png"));
    QCOMPARE(png.width(), 320);
    QCOMPARE(png.height(), 320);
    QVERIFY(Head(dir_.filePath("cube.svg"), 200).contains("<svg"));
  }

  void exportImageLeavesOtherFilesAlone() {
    // The target already holds text, not a picture: a second dialog must appear with the
    // not-an-image message, and the unchanged first bytes show the file was left alone.
    nextPath_ = dir_.filePath("notes.png");
    {
      QFile notes(nextPath_);
      QVERIFY(notes.open(QIODevice::WriteOnly));
      notes.write("my notes");
    }
    DialogAnswerer answerer;
    frame_->RunCommand(cmd::kExportImage);
    QCOMPARE(answerer.seen().size(), 2);
    QVERIFY(answerer.seen().at(1).contains(QStringLiteral("不是图片文件")));
    QCOMPARE(Head(nextPath_, 100), QByteArray("my notes"));
  }

  void exportAnimationRunsOnAWorkerAndWritesAGif() {
    frame_->RunCommand(cmd::kNewGame3);
    QVERIFY(frame_->LogForm()->LoadSequence({"R", "U", "R'", "U'"}));
    nextPath_ = dir_.filePath("solve.gif");
    DialogAnswerer answerer;
    QSignalSpy finished(share_, &shell::ShareCommands::animationFinished);
    frame_->RunCommand(cmd::kExportAnimation);
    // The export runs on a worker, so right after RunCommand it may still be running or already
    // finished; either is accepted, and otherwise the test waits up to 20 s.
    QVERIFY(share_->AnimationRunning() || finished.count() == 1);
    QVERIFY(finished.count() == 1 || finished.wait(20000));
    // The signal's first argument is true on success, and the written file must begin with the
    // GIF89a signature.
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(Head(nextPath_, 6), QByteArray("GIF89a"));
  }

  void stoppedAnimationWritesNothing() {
    // 600 turns keep the export running long enough for the progress dialog to appear and be
    // stopped.
    std::vector<std::string> many(600, "R");
    QVERIFY(frame_->LogForm()->LoadSequence(many));
    nextPath_ = dir_.filePath("stopped.gif");
    DialogAnswerer answerer;
    QSignalSpy finished(share_, &shell::ShareCommands::animationFinished);
    frame_->RunCommand(cmd::kExportAnimation);
    QVERIFY(share_->AnimationRunning());
    // qWaitFor spins the event loop until the progress dialog exists and is visible; the 300 ms
    // pause lets it paint before the optional screenshot.
    QVERIFY(QTest::qWaitFor([this] { return share_->Progress() && share_->Progress()->isVisible(); }));
    const QString dir = qEnvironmentVariable("ROVAN_SHOT_DIR");
    QTest::qWait(300);
    if (!dir.isEmpty()) share_->Progress()->grab().save(dir + QStringLiteral("/progress.png"));
    // The progress dialog must offer exactly one button, the stop button; clicking it cancels the
    // worker.
    const auto buttons = share_->Progress()->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first()->text(), QStringLiteral("停止"));
    buttons.first()->click();
    QVERIFY(finished.wait(20000));
    // A stopped export reports false, writes no file and shows no failure message.
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(!QFile::exists(nextPath_));
    QVERIFY(answerer.seen().size() == 1);  // the export dialog only: no failure message
  }

  void copyShareLinkReplaysToTheCube() {
    frame_->RunCommand(cmd::kNewGame3);
    // The scramble is followed by a log of turns; the link's alg must be that log joined with
    // spaces.
    for (const char* token : {"R", "U2", "F'", "L"}) frame_->View()->ApplyCommand(token, 0, 1, 0);
    QVERIFY(frame_->LogForm()->LoadSequence({"L'", "F", "U2", "R'"}));
    QSignalSpy copied(share_, &shell::ShareCommands::linkCopied);
    frame_->RunCommand(cmd::kCopyShareLink);
    // Making the link may take a while, so the test waits up to 30 s; the clipboard must then hold
    // the same text as the signal's argument.
    QVERIFY(copied.wait(30000));
    const QString link = QGuiApplication::clipboard()->text();
    QCOMPARE(link, copied.at(0).at(0).toString());
    const auto shared = sharing::ReadAlgCubingLink(link.toStdString());
    QVERIFY(shared);
    QCOMPARE(shared->alg, std::string("L' F U2 R'"));
    // Replaying the link's setup on a scratch cube must reproduce the window's cube colour for
    // colour.
    model::WCube cube(model::WCube::Scratch{}, 3);
    const auto setup = model::ReadStandardText(3, shared->setup);
    QVERIFY(setup);
    for (const auto& block : *setup) model::ApplyBlock(cube, block, 0, 0, 0);
    QCOMPARE(cube.ExportColours(), frame_->View()->Cube().ExportColours());
    QCOMPARE(frame_->MessagePane()->text(), QStringLiteral("分享链接已复制到剪贴板"));
  }

  void newOptionsRoundTripThroughTheStore() {
    // After a reset the defaults are turn sound on and letter keys off, and the dialog's check
    // boxes must mirror them.
    settings::gSettings = settings::Settings{};
    QCOMPARE(settings::gSettings.turnSound, 1);
    QCOMPARE(settings::gSettings.letterKeysTurnOuter, 0);
    {
      CPreferencesDlg dialog;
      QVERIFY(dialog.Button(CPreferencesDlg::kTurnSound)->isChecked());
      QVERIFY(!dialog.Button(CPreferencesDlg::kLetterKeys)->isChecked());
      const QString dir = qEnvironmentVariable("ROVAN_SHOT_DIR");
      if (!dir.isEmpty()) dialog.grab().save(dir + QStringLiteral("/options.png"));
      // Clicking toggles both options; accepting applies them to gSettings, and the second reset
      // followed by LoadSettings shows they were also saved.
      dialog.Button(CPreferencesDlg::kTurnSound)->click();
      dialog.Button(CPreferencesDlg::kLetterKeys)->click();
      dialog.accept();
    }
    QCOMPARE(settings::gSettings.turnSound, 0);
    QCOMPARE(settings::gSettings.letterKeysTurnOuter, 1);
    settings::gSettings = settings::Settings{};
    shell::LoadSettings();
    QCOMPARE(settings::gSettings.turnSound, 0);
    QCOMPARE(settings::gSettings.letterKeysTurnOuter, 1);
  }

  void speedSliderSetsAndStoresTheFramesPerTurn() {
    shell::TurnSpeedSlider* slider = frame_->SpeedSlider();
    QVERIFY(slider && slider->isVisible());
    settings::gSettings.rotationSteps = 60;
    // FollowSettings moves the slider to the position for the current rotationSteps, and StepsAt
    // maps that position back, so 60 must round-trip.
    slider->FollowSettings();
    QCOMPARE(shell::TurnSpeedSlider::StepsAt(slider->value()), 60);
    // The maximum position gives 1 step per turn, applied to gSettings and saved at once:
    // LoadSettings after setting 77 still yields 1.
    slider->setValue(slider->maximum());
    QCOMPARE(settings::gSettings.rotationSteps, 1);
    settings::gSettings.rotationSteps = 77;
    shell::LoadSettings();
    QCOMPARE(settings::gSettings.rotationSteps, 1);
    // Position 0 gives StepsAt(0), and PositionOf(500) is 0, so 500 steps, the largest value the
    // store keeps when clamping, sits at the left end.
    slider->setValue(0);
    QCOMPARE(settings::gSettings.rotationSteps, shell::TurnSpeedSlider::StepsAt(0));
    QCOMPARE(shell::TurnSpeedSlider::PositionOf(500), 0);
    const QString dir = qEnvironmentVariable("ROVAN_SHOT_DIR");
    if (!dir.isEmpty()) frame_->grab().save(dir + QStringLiteral("/window.png"));
    // The value is put back to the 0 that init also sets, so the shared frame is left as other
    // tests expect.
    settings::gSettings.rotationSteps = 0;
  }

  void letterKeysTurnTheOuterFaceWhenChosen() {
    frame_->RunCommand(cmd::kNewGame3);
    view::CRubikView* view = frame_->View();
    view->setFocus();
    // Each row gives the option state, the Qt modifiers and the event text, along with the
    // expected axis, layer and dir of the resulting turn.
    struct Row {
      int optionOn;
      Qt::KeyboardModifiers modifiers;
      QString text;
      model::TurnRecord expected;
    };
    // R is (X, last layer, dir 0); its prime dir 1.
    const Row rows[] = {{1, Qt::NoModifier, "r", {0, 2, 0}},
                        {1, Qt::ShiftModifier, "R", {0, 2, 1}},
                        {1, Qt::ShiftModifier, "r", {0, 2, 1}},  // Caps Lock on and Shift held
                        {1, Qt::NoModifier, "R", {0, 2, 0}}};    // Caps Lock on
    // Each press must add exactly one move. With the option on, Shift alone decides the prime turn
    // and the text's case is ignored, as the Caps Lock rows show.
    for (const Row& row : rows) {
      settings::gSettings.letterKeysTurnOuter = row.optionOn;
      const int before = view->Cube().MoveCount();
      QKeyEvent press(QEvent::KeyPress, Qt::Key_R, row.modifiers, row.text);
      QApplication::sendEvent(view, &press);
      QCOMPARE(view->Cube().MoveCount(), before + 1);
      const model::TurnRecord got = view->Cube().history.back();
      QCOMPARE(got.axis, row.expected.axis);
      QCOMPARE(got.layer, row.expected.layer);
      QCOMPARE(got.dir, row.expected.dir);
    }
    settings::gSettings.letterKeysTurnOuter = 0;
    // Off: Shift with Caps Lock off types "r'" as before, not R'.
    const std::string before = view->Cube().ExportColours();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_R, Qt::ShiftModifier, "R");
    QApplication::sendEvent(view, &press);
    model::WCube expected(model::WCube::Scratch{}, 3);
    expected.ImportColours(before);
    model::ApplyCommand(expected, model::TypedKeyToken('R', true), 0, 0, 0);
    QCOMPARE(view->Cube().ExportColours(), expected.ExportColours());
  }

  void pngBackgroundsAreLoaded() {
    // A 64 by 32 single-colour PNG is written to the temporary directory and must be accepted as a
    // background.
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = dir_.filePath("sky.png");
    QVERIFY(picture.save(path));
    QVERIFY(frame_->View()->LoadBackgroundFile(path));
  }

 private:
  // The fixture owns the main frame; frame_ and share_ point into it without owning it and are
  // valid between initTestCase and cleanupTestCase.
  MainFrameFixture fixture_;
  shell::CMainFrame* frame_ = nullptr;
  shell::ShareCommands* share_ = nullptr;
  QTemporaryDir dir_;
  // This is the path the replaced chooser returns; each export test sets it before running its
  // command.
  QString nextPath_;
};

ROVAN_GUI_TEST_MAIN(SharingTest)
#include "sharing.moc"
