// The scrambles of the main window: "高速乱转" (F6) and "慢速乱转" (F5) with what
// they do to the turn history, the document, the move log, its demonstration
// and the solving form's solve buttons; the slow one ends when the window closes.
#include <QTimer>

#include "GuiTestMain.h"
#include "RecordingPresenter.h"
#include "settings/Settings.h"
#include "shell/CButtonST.h"
#include "shell/CMainFrame.h"
#include "shell/COpLogForm.h"
#include "shell/CRubikDoc.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/ScrambleCommands.h"
#include "shell/ScrambleLine.h"
#include "model/StandardNotation.h"
#include <QLineEdit>
#include "view/CRubikView.h"

using shell::COpLogForm;
using shell::SolveButtons;

class WindowScrambleTest : public QObject {
  Q_OBJECT

  shell::CRubikDoc* doc_ = nullptr;
  shell::CMainFrame* frame_ = nullptr;
  // saved_ is a copy of the global settings taken in init and written back in cleanup, so the
  // rotation count, showRotations, keepCenter and maxInterval a test sets don't carry into the
  // next test.
  settings::Settings saved_;

  model::WCube& Cube() { return frame_->View()->Cube(); }
  COpLogForm* Form() { return frame_->LogForm(); }
  // Turns two layers straight on the cube, so the history holds two moves before a command runs.
  // The QCOMPARE is a precondition: the tests later check whether a scramble emptied that history
  // or kept it.
  void RecordTwoTurns() {
    Cube().TurnLayer(0, Cube().Order() - 1, 0, 0, 1, 0);
    Cube().TurnLayer(1, 0, 1, 0, 1, 0);
    QCOMPARE(Cube().MoveCount(), 2);
  }
  // Reads each face's middle sticker from the exported text, which is taken to hold n*n characters
  // per face, row by row. For n=3, face 1 gives index 9 + 1*3 + 1 = 13. On even orders n/2 picks a
  // cell beside the middle, so only odd orders are passed to it.
  std::string Centres() {
    const int n = Cube().Order();
    const std::string text = Cube().ExportColours();
    std::string centres;
    for (int face = 0; face < 6; ++face) centres += text[face * n * n + (n / 2) * n + n / 2];
    return centres;
  }

 private slots:
  void init() {
    saved_ = settings::gSettings;
    settings::gSettings.maxInterval = 1000;
    // A fresh document and window are built for every test, after maxInterval is set.
    doc_ = new shell::CRubikDoc;
    frame_ = new shell::CMainFrame(*doc_);
    frame_->show();
    frame_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame_));
  }
  void cleanup() {
    // The window goes first because it was constructed with a reference to the document.
    delete frame_;
    delete doc_;
    settings::gSettings = saved_;
  }

  void fastScrambleEmptiesHistoryAndLog() {
    settings::gSettings.rotationCount = 40;
    RecordTwoTurns();
    QVERIFY(Form()->LoadSequence({"R", "U"}));
    Form()->PressButton(COpLogForm::kForwardDemo);
    // The two turns made straight on the cube leave the document unmarked, so the later IsModified
    // check shows that the scramble itself marked it.
    QVERIFY(!doc_->IsModified());
    const std::string before = Cube().ExportColours();
    // The presenter is attached only now, so it counts what the scramble does and not the two
    // turns made before it.
    RecordingPresenter presenter(Cube());
    frame_->RunCommand(cmd::kFastScramble);
    QCOMPARE(Cube().MoveCount(), 0);
    QVERIFY(!frame_->Action(cmd::kEditUndo)->isEnabled());
    QVERIFY(doc_->IsModified());
    QVERIFY(Form()->Log().IsEmpty());
    QVERIFY(!Form()->DemoRunning(movelog::Demo::Forward));
    QCOMPARE(Form()->Button(COpLogForm::kForwardDemo)->text(), QString(">>"));
    QVERIFY(Cube().ExportColours() != before);
    QCOMPARE(presenter.animations, 0);
    QCOMPARE(int(presenter.sounds.size()), 1);  // the closing sound only
  }

  void solvingFormFastScrambleLoadsAnEmptySequence() {
    settings::gSettings.rotationCount = 10;
    frame_->Scrambles()->SolverFastScramble();
    QCOMPARE(Form()->Log().Cell(0), std::string("??"));
    QCOMPARE(Form()->Log().Cell(1), std::string("@@"));
    QCOMPARE(Form()->Log().cursor(), 0);
    QVERIFY(doc_->IsModified());
  }

  // Six rows: orders 3, 5 and 7, each with F6 and with F5.
  void keepCenterOnOddOrders_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("command");
    for (int order : {3, 5, 7}) {
      QTest::addRow("F6 order %d", order) << order << int(cmd::kFastScramble);
      QTest::addRow("F5 order %d", order) << order << int(cmd::kSlowScramble);
    }
  }
  // keepCenter is on, showRotations is off and there are 300 turns. Afterwards the centre of face
  // f must read the digit f, so no turn may move a centre, whatever the order.
  void keepCenterOnOddOrders() {
    QFETCH(int, order);
    QFETCH(int, command);
    settings::gSettings.keepCenter = 1;
    settings::gSettings.showRotations = 0;
    settings::gSettings.rotationCount = 300;
    frame_->RunCommand(cmd::NewGameCommand(order));
    frame_->RunCommand(command);
    QCOMPARE(Centres(), std::string("012345"));
  }

  // With no turns to make, the sound still closes the scramble: Y after an
  // animated one, X otherwise.
  void noTurnsStillEndTheScramble_data() {
    // The fast scramble expects axis 0 even with showRotations set, so only the slow scramble with
    // showRotations on counts as animated.
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("showRotations");
    QTest::addColumn<int>("soundAxis");
    QTest::newRow("F6") << int(cmd::kFastScramble) << 1 << 0;
    QTest::newRow("F5 shown") << int(cmd::kSlowScramble) << 1 << 1;
    QTest::newRow("F5 not shown") << int(cmd::kSlowScramble) << 0 << 0;
  }
  // With rotationCount zero the command still empties the history and marks the document, and
  // exactly one sound is expected.
  void noTurnsStillEndTheScramble() {
    QFETCH(int, command);
    QFETCH(int, showRotations);
    QFETCH(int, soundAxis);
    settings::gSettings.rotationCount = 0;
    settings::gSettings.showRotations = showRotations;
    RecordTwoTurns();
    RecordingPresenter presenter(Cube());
    frame_->RunCommand(command);
    QCOMPARE(presenter.sounds, std::vector<int>{soundAxis});
    QCOMPARE(Cube().MoveCount(), 0);
    QVERIFY(doc_->IsModified());
  }

  // Expected solve buttons: beginner for orders 2 and 3, advanced for every order, two-phase only
  // for order 3.
  void slowScrambleReenablesSolveButtonsByOrder_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("beginner");
    QTest::addColumn<bool>("advanced");
    QTest::addColumn<bool>("twoPhase");
    QTest::newRow("2") << 2 << true << true << false;
    QTest::newRow("3") << 3 << true << true << true;
    for (int order : {4, 5, 6, 7}) QTest::addRow("%d", order) << order << false << true << false;
  }
  // Each emission of solveButtonsEnabled is recorded. The first must turn all three buttons off
  // while the scramble already reports running. The second must turn them back on by order. Three
  // turns with showRotations on mean three animations.
  void slowScrambleReenablesSolveButtonsByOrder() {
    QFETCH(int, order);
    QFETCH(bool, beginner);
    QFETCH(bool, advanced);
    QFETCH(bool, twoPhase);
    settings::gSettings.rotationCount = 3;
    settings::gSettings.showRotations = 1;
    frame_->RunCommand(cmd::NewGameCommand(order));
    QVERIFY(Form()->LoadSequence({"R"}));
    std::vector<SolveButtons> seen;
    bool runningWhenDisabled = false;
    connect(frame_->Scrambles(), &shell::ScrambleCommands::solveButtonsEnabled, this,
            [&](SolveButtons b) {
              seen.push_back(b);
              // This is sampled only at the first emission, to show that the buttons go off once
              // SlowScrambleRunning is already true.
              if (seen.size() == 1) runningWhenDisabled = frame_->Scrambles()->SlowScrambleRunning();
            });
    RecordingPresenter presenter(Cube());
    frame_->RunCommand(cmd::kSlowScramble);
    QCOMPARE(int(seen.size()), 2);
    QVERIFY(seen[0] == (SolveButtons{false, false, false}));
    QVERIFY(runningWhenDisabled);
    QVERIFY(seen[1] == (SolveButtons{beginner, advanced, twoPhase}));
    QCOMPARE(presenter.animations, 3);
    QVERIFY(Form()->Log().IsEmpty());
    QCOMPARE(Cube().MoveCount(), 0);
    QVERIFY(doc_->IsModified());
  }

  // Closing the window mid-scramble stops it before its next turn: the history
  // stays, the document is not marked, no closing sound.
  void slowScrambleStopsWhenTheWindowCloses() {
    // 500 turns, so the scramble can't end before the zero-delay timer fires.
    settings::gSettings.rotationCount = 500;
    settings::gSettings.showRotations = 1;
    RecordTwoTurns();
    RecordingPresenter presenter(Cube());
    int turnsBeforeClose = -1;
    // The timer fires only once the event loop runs. Since turnsBeforeClose is checked right after
    // RunCommand returns, the loop must run inside the slow scramble, between its turns.
    QTimer::singleShot(0, frame_, [&] {
      turnsBeforeClose = presenter.animations;
      frame_->close();
    });
    frame_->RunCommand(cmd::kSlowScramble);
    QVERIFY(turnsBeforeClose >= 1);
    QVERIFY(presenter.animations < 500);
    QCOMPARE(Cube().MoveCount(), 2);
    QVERIFY(!doc_->IsModified());
    // One sound per animated turn, and nothing more at the end.
    QCOMPARE(presenter.sounds.size(), size_t(presenter.animations));
  }

  // Esc ends a slow scramble after its current turn; the window goes on as
  // after any scramble's end, and the next one runs in full.
  void slowScrambleStopsOnEscape() {
    settings::gSettings.rotationCount = 500;
    settings::gSettings.showRotations = 1;
    RecordingPresenter presenter(Cube());
    // As in the close test, the Esc key reaches the frame from inside RunCommand while the
    // scramble is turning.
    QTimer::singleShot(0, frame_, [&] { QTest::keyClick(frame_, Qt::Key_Escape); });
    frame_->RunCommand(cmd::kSlowScramble);
    QVERIFY(presenter.animations >= 1);
    QVERIFY(presenter.animations < 500);
    QVERIFY(!frame_->Scrambles()->SlowScrambleRunning());
    // The line under the log gives the turns that were made, and only those.
    std::string bad;
    // The scramble line is parsed as order-3 notation. On failure, bad holds the text that is used
    // as the failure message.
    const auto blocks =
        model::ReadStandardText(3, Form()->Scramble()->Text()->text().toStdString(), &bad);
    QVERIFY2(blocks, bad.c_str());
    // A scratch order-3 cube replays the parsed blocks. Matching colours shows that the line lists
    // the turns made before Esc.
    model::WCube replayed(model::WCube::Scratch{}, 3);
    for (const model::LayerBlock& b : *blocks) model::ApplyBlock(replayed, b, 0, 0, 0);
    QCOMPARE(replayed.ExportColours(), Cube().ExportColours());
    settings::gSettings.rotationCount = 3;
    // The counts are cleared, so the expected 3 counts only the second scramble.
    presenter.Reset();
    frame_->RunCommand(cmd::kSlowScramble);
    QCOMPARE(presenter.animations, 3);
  }
};

ROVAN_GUI_TEST_MAIN(WindowScrambleTest)
#include "windowscramble.moc"
