// The window's links to other cube programs: "随机状态打乱" in the 操作 menu,
// "复制解法（标准记号）" copying the log from the cursor in standard notation,
// and the command box taking a pasted standard-notation sequence.
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QScreen>

#include "GuiTestMain.h"
#include "shell/CButtonST.h"
#include "shell/CCubeSolverForm.h"
#include "shell/CMainFrame.h"
#include "shell/COpLogForm.h"
#include "shell/CRubikDoc.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/ScrambleCommands.h"
#include "shell/ScrambleLine.h"
#include "model/StandardNotation.h"
#include "settings/Settings.h"
#include "view/CRubikView.h"

using shell::COpLogForm;

// Drives the main window through its standard-notation features: the random-state scramble in the
// 操作 menu, the scramble line shown after each kind of scramble, copying the log from its cursor,
// and the command box reading standard moves. Each test gets a fresh document and frame from init,
// and cleanup deletes them. The helpers reach the view's cube and the log form through the frame.
// A test that changes gSettings saves a copy first and puts it back once its scramble has run.
class StandardFormsTest : public QObject {
  Q_OBJECT

  shell::CRubikDoc* doc_ = nullptr;
  shell::CMainFrame* frame_ = nullptr;

  model::WCube& Cube() { return frame_->View()->Cube(); }
  COpLogForm* LogForm() { return frame_->LogForm(); }

  void NewGame(int order) { frame_->RunCommand(cmd::NewGameCommand(order)); }

  // Runs the command once and checks that its action is disabled while the background scramble
  // runs. It then waits up to 60 s for the scramble to finish.
  void RandomStateScramble() {
    QVERIFY(frame_->Action(cmd::kRandomStateScramble)->isEnabled());
    frame_->RunCommand(cmd::kRandomStateScramble);
    QVERIFY(!frame_->Action(cmd::kRandomStateScramble)->isEnabled());  // one at a time
    QTRY_VERIFY_WITH_TIMEOUT(!frame_->Scrambles()->RandomStateRunning(), 60000);
    // The enabled state is read again here, so the next call or check sees the action after the
    // scramble has finished.
    frame_->UpdateCommandUi();
  }

 private slots:
  void init() {
    doc_ = new shell::CRubikDoc;
    frame_ = new shell::CMainFrame(*doc_);
    frame_->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame_));
  }
  // The frame was built on *doc_, so it is deleted first.
  void cleanup() {
    delete frame_;
    delete doc_;
  }

  void menuItemsSitInTheTurnsMenu() {
    // Both commands must be registered under 操作 and must also have an action in the frame.
    for (int id : {cmd::kRandomStateScramble, cmd::kCopyStandardSolution}) {
      const cmd::CommandSpec* spec = cmd::FindCommand(id);
      QVERIFY(spec);
      QCOMPARE(QString::fromUtf8(spec->menu), QString("操作"));
      QVERIFY(frame_->Action(id));
    }
    QCOMPARE(QString::fromUtf8(cmd::FindCommand(cmd::kRandomStateScramble)->text), QString("随机状态打乱"));
    QCOMPARE(QString::fromUtf8(cmd::FindCommand(cmd::kCopyStandardSolution)->text), QString("复制解法（标准记号）"));
  }

  void randomStateScrambleOnOrdersTwoAndThree() {
    // A loaded log and a turned layer give the scramble something to clear. Afterwards the move
    // count is 0 and the log is empty.
    QVERIFY(LogForm()->LoadSequence({"R", "U"}));
    Cube().TurnLayer(0, 2, 0, 0, 1, 0);
    const std::string before = Cube().ExportColours();
    RandomStateScramble();
    QVERIFY(Cube().ExportColours() != before);
    QCOMPARE(Cube().MoveCount(), 0);
    QVERIFY(doc_->IsModified());
    QVERIFY(LogForm()->Log().IsEmpty());
    const std::string scrambled = Cube().ExportColours();
    // On the 3x3x3 net, face*9+4 is a face's middle sticker; for example, face 2 is index 22 and
    // must read '2'. The centres stay at home only when inner slices are never turned.
    for (int face = 0; face < 6; ++face) QCOMPARE(scrambled[face * 9 + 4], char('0' + face));  // face turns only

    // The 2×2×2 keeps its D-R-B corner where it is.
    NewGame(2);
    RandomStateScramble();
    const std::string two = Cube().ExportColours();
    QVERIFY(two != std::string("000011112222333344445555"));
    // On the 2x2x2 net, with 4 stickers per face, indices 23, 11 and 14 are face 5 cell 3, face 2
    // cell 3 and face 3 cell 2. Reading "523" means that corner shows its home colours.
    QCOMPARE(std::string{two[23]} + two[11] + two[14], std::string("523"));

    // From order 4 up, the random-state scramble stays disabled.
    for (int order : {4, 5, 6, 7}) {
      NewGame(order);
      frame_->UpdateCommandUi();
      QVERIFY(!frame_->Action(cmd::kRandomStateScramble)->isEnabled());
    }
  }

  // After every kind of scramble the form shows it in standard notation; read
  // back and played on a solved cube it gives the scrambled cube, and "复制"
  // puts it on the clipboard. A new game takes it away.
  void scramblesAreShownToCopy_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("kind");
    // The fast scramble is tried at every order from 2 to 7; the slow scramble, the form's button
    // and the random-state scramble each cover a few orders.
    for (int order = 2; order <= 7; ++order) QTest::addRow("F6 order %d", order) << order << "fast";
    QTest::newRow("F5 order 3") << 3 << "slow";
    QTest::newRow("F5 order 6") << 6 << "slow";
    QTest::newRow("solving form order 4") << 4 << "form";
    QTest::newRow("random state order 2") << 2 << "random";
    QTest::newRow("random state order 3") << 3 << "random";
  }
  void scramblesAreShownToCopy() {
    QFETCH(int, order);
    QFETCH(QString, kind);
    const settings::Settings saved = settings::gSettings;
    settings::gSettings.rotationCount = 60;
    settings::gSettings.showRotations = 0;
    settings::gSettings.keepCenter = 0;
    NewGame(order);
    shell::CCubeSolverForm* form = frame_->SolverForm();
    shell::ScrambleLine* line = LogForm()->Scramble();
    QVERIFY(!line->isVisible());
    if (kind == "fast") frame_->RunCommand(cmd::kFastScramble);
    if (kind == "slow") frame_->RunCommand(cmd::kSlowScramble);
    if (kind == "form") form->FastScramble();
    if (kind == "random") RandomStateScramble();
    // Restored right after scrambling, so the shown line has to stand on its own.
    settings::gSettings = saved;
    QVERIFY(line->isVisible());
    const QString text = line->Text()->text();
    std::string bad;
    // The shown text is parsed back into layer blocks; on failure, bad names the problem. Playing
    // the blocks on a scratch cube of the same order must give the scrambled colours.
    const auto blocks = model::ReadStandardText(order, text.toStdString(), &bad);
    QVERIFY2(blocks && !blocks->empty(), bad.c_str());
    model::WCube replayed(model::WCube::Scratch{}, order);
    for (const model::LayerBlock& b : *blocks) model::ApplyBlock(replayed, b, 0, 0, 0);
    QCOMPARE(replayed.ExportColours(), Cube().ExportColours());
    QGuiApplication::clipboard()->clear();
    line->CopyButton()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    NewGame(order);
    QVERIFY(!line->isVisible());
    // A scramble of no turns has nothing to copy.
    settings::gSettings.rotationCount = 0;
    frame_->RunCommand(cmd::kFastScramble);
    settings::gSettings = saved;
    QVERIFY(!line->isVisible());
  }

  void copiesTheLogFromTheCursorInStandardNotation() {
    NewGame(4);
    QVERIFY(LogForm()->LoadSequence({"TR", "x", "NR'", "[1]", "S2F"}));
    frame_->UpdateCommandUi();
    QVERIFY(frame_->Action(cmd::kCopyStandardSolution)->isEnabled());
    frame_->RunCommand(cmd::kCopyStandardSolution);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("R x z"));  // Rw x 2R' merged
    // Stepping forward moves the cursor past the first move, so the next copy starts at "x".
    LogForm()->PressButton(COpLogForm::kStepForward);
    QTest::qWait(50);
    frame_->RunCommand(cmd::kCopyStandardSolution);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("x 2R' z"));
    LogForm()->PressButton(COpLogForm::kJumpToEnd);
    frame_->UpdateCommandUi();
    // Once the cursor is at the end, no moves remain after it.
    QVERIFY(!frame_->Action(cmd::kCopyStandardSolution)->isEnabled());  // nothing left to copy
  }

  // For looking at the menu: ROVAN_SCREENSHOT_DIR=dir saves the screen with 操作 open.
  void screenshot() {
    const QString dir = qEnvironmentVariable("ROVAN_SCREENSHOT_DIR");
    if (dir.isEmpty()) QSKIP("ROVAN_SCREENSHOT_DIR not set");
    QMenu* menu = frame_->Menu(QStringLiteral("操作"));
    frame_->UpdateCommandUi();
    // The menu opens as its own window, so the whole primary screen is grabbed rather than the
    // frame.
    menu->popup(frame_->mapToGlobal(QPoint(60, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::qWait(200);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/menu.png"));
    menu->hide();
    NewGame(5);
    frame_->RunCommand(cmd::kFastScramble);
    QVERIFY(frame_->grab().save(dir + "/scramble.png"));
    // With a solve's summary as well, at the window's first size.
    NewGame(3);
    frame_->RunCommand(cmd::kFastScramble);
    frame_->SolverForm()->Beginner();
    QTRY_VERIFY_WITH_TIMEOUT(!frame_->SolverForm()->Solving(), 60000);
    QVERIFY(frame_->grab().save(dir + "/scramble-summary.png"));
  }

  void commandBoxTakesStandardNotation() {
    NewGame(4);
    shell::CCubeSolverForm* form = frame_->SolverForm();
    // The test expects each standard move to map to a log move: Rw to TR, 2R' to NR', 3Fw2 to
    // T3F2; r and y stay as typed.
    form->CommandBox()->setText("Rw 2R' 3Fw2 r y");
    form->Send();
    const auto moves = LogForm()->Log().Moves();
    QCOMPARE(moves, (std::vector<std::string>{"TR", "NR'", "T3F2", "r", "y"}));
  }
};

ROVAN_GUI_TEST_MAIN(StandardFormsTest)
#include "standardforms.moc"
