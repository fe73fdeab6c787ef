// The move-log form in the main window, playing its log on the real cube: the
// buttons and their texts, the "R U" walk, posted steps played in order after
// the handler, jumps, demonstrations stopping at the markers, the rotation
// buttons, the arrow keys, and a new game while a demonstration runs.
#include <QSignalSpy>

#include "GuiTestMain.h"
#include "RecordingPresenter.h"
#include "model/MoveLog.h"
#include "model/MoveNotation.h"
#include "settings/Settings.h"
#include "shell/CButtonST.h"
#include "shell/CCharSetCtrl.h"
#include "shell/CMainFrame.h"
#include "shell/COpLogForm.h"
#include "shell/CRubikDoc.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "view/CRubikView.h"

using shell::COpLogForm;
using Form = shell::COpLogForm;

namespace {

// The facelets of a solved cube of `order` after `moves`, turned without any view.
std::string After(int order, const std::string& moves) {
  // Builds a solved cube of the given order and replays the moves with model::ApplySequence, so
  // the expected colours never pass through the view, the presenter or the log under test.
  model::WCube oracle;
  oracle.Init(order);
  model::ApplySequence(oracle, moves);
  return oracle.ExportColours();
}

// Starts from a copy of a given cube instead of a solved one, for tests whose starting cube is
// already turned or scrambled.
std::string After(const model::WCube& start, const std::string& moves) {
  model::WCube oracle(start);
  model::ApplySequence(oracle, moves);
  return oracle.ExportColours();
}

std::vector<std::string> Cells(const movelog::MoveLog& log) {
  std::vector<std::string> cells;
  for (int i = 0; i < movelog::kCellCount && !log.Cell(i).empty(); ++i) cells.push_back(log.Cell(i));
  return cells;
}

}  // namespace

// Each test gets a fresh document and frame from init(), so cursor, demonstrations and move counts
// never carry over between tests.
class LogFormTest : public QObject {
  Q_OBJECT

  shell::CRubikDoc* doc_ = nullptr;
  shell::CMainFrame* frame_ = nullptr;
  // Taken from the frame in init(); cleanup() deletes only frame_ and doc_, never form_ itself.
  COpLogForm* form_ = nullptr;

  // The view's live cube is the one the form plays its log on, so every expected colour string is
  // compared against it.
  model::WCube& Cube() { return frame_->View()->Cube(); }
  QString Caption(int id) { return form_->Button(id)->text(); }
  QString Tip(int id) { return form_->Button(id)->TooltipText(); }
  // Presses by button id through the form, not by a mouse click at a position.
  void Press(int id) { form_->PressButton(id); }
  // Lets the posted steps run.
  void Settle() { QCoreApplication::processEvents(); }

 private slots:
  void init() {
    // Reset in every init() because the demonstration tests lower this global to 10; without the
    // reset the lower value would carry into later tests.
    settings::gSettings.maxInterval = 1000;
    doc_ = new shell::CRubikDoc;
    frame_ = new shell::CMainFrame(*doc_);
    frame_->show();
    frame_->activateWindow();
    // Waits until the window is active, so the focus checks on the strip and the key clicks reach
    // a live window.
    QVERIFY(QTest::qWaitForWindowActive(frame_));
    form_ = frame_->LogForm();
    QVERIFY(form_);
    // The frame's move-log pane and the log form are the same widget.
    QCOMPARE(frame_->MoveLogPane(), static_cast<QWidget*>(form_));
  }
  void cleanup() {
    delete frame_;
    delete doc_;
  }

  // Buttons are checked in ButtonIds order: 9 rotation buttons with a hover offset of 90 for x and
  // 30 for the rest, then 6 playback buttons with 130.
  void buttonsCaptionsTooltipsAndLayout() {
    struct Expected {
      int id;
      const char* caption;
      const char* tooltip;
      int hoverOffset;
    };
    const Expected expected[] = {
        {Form::kRotateX, "x", "X轴----整个魔方绕X轴顺时针旋转90度", 90},
        {Form::kRotateX2, "x2", "X轴----整个魔方绕X轴顺时针旋转180°", 30},
        {Form::kRotateXPrime, "x'", "X轴----整个魔方绕X轴逆时针旋转90°", 30},
        {Form::kRotateY, "y", "Y轴----整个魔方绕Y轴顺时针旋转90°", 30},
        {Form::kRotateY2, "y2", "Y轴----整个魔方绕Y轴顺时针旋转180°", 30},
        {Form::kRotateYPrime, "y'", "Y轴----整个魔方绕Y轴逆时针旋转90°", 30},
        {Form::kRotateZ, "z", "Z轴----整个魔方绕Z轴顺时针旋转90°", 30},
        {Form::kRotateZ2, "z2", "Z轴----整个魔方绕Z轴顺时针旋转180°", 30},
        {Form::kRotateZPrime, "z'", "Z轴----整个魔方绕Z轴逆时针旋转90°", 30},
        {Form::kJumpToStart, "|<", "后退到起点", 130},
        {Form::kStepBack, "<", "后退一步", 130},
        {Form::kStepForward, ">", "前进一步", 130},
        {Form::kJumpToEnd, ">|", "前进到终点", 130},
        {Form::kReverseDemo, "<<", "反方向自动演示", 130},
        {Form::kForwardDemo, ">>", "正方向自动演示", 130},
    };
    const auto ids = Form::ButtonIds();
    // Starts at -1 so that a first button at x = 0 still passes the strictly-greater check.
    int left = -1;
    for (int i = 0; i < Form::kButtonCount; ++i) {
      const Expected& e = expected[i];
      QCOMPARE(ids[i], e.id);
      shell::CButtonST* button = form_->Button(e.id);
      QVERIFY(button);
      QCOMPARE(button->text(), QString::fromUtf8(e.caption));
      QCOMPARE(button->TooltipText(), QString::fromUtf8(e.tooltip));
      QVERIFY(button->BalloonTooltipEnabled());
      const QColor face = button->Color(shell::CButtonST::kBkOut);
      // The hover (kBkIn) colour must be the face (kBkOut) colour shifted by that button's offset,
      // e.g. by 130 for the playback buttons.
      QCOMPARE(button->Color(shell::CButtonST::kBkIn), shell::OffsetColour(face, e.hoverOffset));
      QVERIFY(button->geometry().left() > left);  // one row, left to right
      QVERIFY(button->geometry().bottom() < Form::kButtonRowHeight);
      left = button->geometry().left();
    }
    // The character strip starts at y = 23 and fills the rest of the form's height and its full
    // width, below the button row.
    const QRect strip = form_->Strip()->geometry();
    QCOMPARE(strip.top(), 23);
    QCOMPARE(strip.bottom(), form_->height() - 1);
    QCOMPARE(strip.width(), form_->width());
  }

  // The walk through "R U": each step turns the cube once, animated and with
  // sound, never recorded; the recorded turn from before stays the only one.
  void rUWalkOnTheCube() {
    // This turn is recorded, so the move count is 1 from here on; the check at the end of each
    // step shows the walk never adds to it.
    Cube().TurnLayer(2, 2, 0, 0, 1, 0);  // F, recorded
    // The expected colours are built from this already-turned cube, not from a solved one.
    const model::WCube start(Cube());
    QVERIFY(form_->LoadSequence({"R", "U"}));
    QVERIFY(form_->Strip()->hasFocus());
    // Counts the animations and sounds the cube makes, so each step can be checked for exactly one
    // turn or none.
    RecordingPresenter presenter(Cube());
    struct Step {
      int button;
      int cursor, forwardMode;
      const char* applied;
      int turns;
    };
    const Step walk[] = {
        {Form::kStepForward, 1, 1, "R", 1},   {Form::kStepForward, 2, 1, "R U", 1},
        {Form::kStepForward, 3, 1, "R U", 0}, {Form::kStepForward, 3, 1, "R U", 0},
        {Form::kStepBack, 2, 0, "R", 1},      {Form::kStepBack, 1, 0, "", 1},
        {Form::kStepBack, 0, 1, "", 0},       {Form::kStepBack, 0, 1, "", 0},
        {Form::kStepForward, 1, 1, "R", 1},   {Form::kStepBack, 1, 0, "", 1},
        {Form::kStepForward, 1, 1, "R", 1},  // re-applies the undone move in place
    };
    int step = 0;
    for (const Step& s : walk) {
      // Cleared before each press, so animations and sounds count only that step.
      presenter.Reset();
      Press(s.button);
      // Step turns are posted, so they run only once the event loop has processed them.
      Settle();
      QVERIFY2(form_->Log().cursor() == s.cursor, qPrintable(QString("step %1").arg(step)));
      QCOMPARE(form_->Log().forwardMode(), s.forwardMode);
      QCOMPARE(Cube().ExportColours(), After(start, s.applied));
      QCOMPARE(presenter.animations, s.turns);
      QCOMPARE(int(presenter.sounds.size()), s.turns);
      QCOMPARE(Cube().MoveCount(), 1);
      ++step;
    }
  }

  void stepsArePlayedInPostingOrderAfterTheHandler() {
    QVERIFY(form_->LoadSequence({"R", "U"}));
    const std::string solved = Cube().ExportColours();
    // Two presses before the events are processed; playing them in the other order would leave the
    // cube at U R, which differs from R U.
    Press(Form::kStepForward);
    Press(Form::kStepForward);
    QCOMPARE(Cube().ExportColours(), solved);  // nothing turns inside the handlers
    Settle();
    // After processing, both posted steps have run, in the order they were posted.
    QCOMPARE(Cube().ExportColours(), After(3, "R U"));
  }

  // A jump turns the cube inside the handler with no Settle, plays no animation and makes a single
  // sound with id 2.
  void jumpsTurnAtOnceWithOneSound() {
    QVERIFY(form_->LoadSequence({"R", "U'", "F2"}));
    RecordingPresenter presenter(Cube());
    Press(Form::kJumpToEnd);
    QCOMPARE(Cube().ExportColours(), After(3, "R U' F2"));
    QCOMPARE(form_->Log().cursor(), 4);
    QCOMPARE(presenter.animations, 0);
    QCOMPARE(presenter.sounds, std::vector<int>{2});
    presenter.Reset();
    Press(Form::kJumpToStart);
    QCOMPARE(Cube().ExportColours(), After(3, ""));
    QCOMPARE(form_->Log().cursor(), 0);
    QCOMPARE(presenter.sounds, std::vector<int>{2});
    // From the middle, just after undoing a move.
    Press(Form::kStepForward);
    Press(Form::kStepForward);
    Press(Form::kStepBack);
    Settle();
    QCOMPARE(Cube().ExportColours(), After(3, "R"));
    // The jump from the middle applies only the remaining U' F2.
    Press(Form::kJumpToEnd);
    QCOMPARE(Cube().ExportColours(), After(3, "R U' F2"));
    // The cube is fresh in every test, so 0 shows that neither the steps nor the jumps were
    // recorded.
    QCOMPARE(Cube().MoveCount(), 0);
    // An empty log: nothing, not even the sound.
    form_->ClearLog();
    presenter.Reset();
    Press(Form::kJumpToStart);
    Press(Form::kJumpToEnd);
    QVERIFY(presenter.sounds.empty());
  }

  void demonstrationsRunToTheirMarkers() {
    // A short interval lets the demonstration reach its marker within the QTRY wait.
    settings::gSettings.maxInterval = 10;
    QVERIFY(form_->LoadSequence({"R", "U", "F'"}));
    // While a demonstration runs, its own button shows "||" and a pause tooltip; the other
    // demonstration button keeps its caption.
    Press(Form::kForwardDemo);
    QCOMPARE(Caption(Form::kForwardDemo), QString("||"));
    QCOMPARE(Tip(Form::kForwardDemo), QString("暂停正方向自动演示"));
    QCOMPARE(Caption(Form::kReverseDemo), QString("<<"));
    // Waits for the demonstration to stop by itself on the end marker, which also restores the
    // caption and tooltip.
    QTRY_COMPARE(Caption(Form::kForwardDemo), QString(">>"));
    QCOMPARE(Tip(Form::kForwardDemo), QString("正方向自动演示"));
    QCOMPARE(form_->Log().Cell(form_->Log().cursor()), std::string("@@"));
    QCOMPARE(Cube().ExportColours(), After(3, "R U F'"));

    // Run from the end marker, the reverse demonstration undoes every move and stops on cursor 0;
    // the move count stays 0.
    Press(Form::kReverseDemo);
    QCOMPARE(Caption(Form::kReverseDemo), QString("||"));
    QCOMPARE(Tip(Form::kReverseDemo), QString("暂停反方向自动演示"));
    QTRY_COMPARE(Caption(Form::kReverseDemo), QString("<<"));
    QCOMPARE(Tip(Form::kReverseDemo), QString("反方向自动演示"));
    QCOMPARE(form_->Log().cursor(), 0);
    QCOMPARE(Cube().ExportColours(), After(3, ""));
    QCOMPARE(Cube().MoveCount(), 0);
  }

  void oneDemonstrationAtATime() {
    Press(Form::kForwardDemo);  // an empty log: the button does nothing
    QCOMPARE(Caption(Form::kForwardDemo), QString(">>"));
    QVERIFY(form_->LoadSequence({"R"}));
    // Starting the reverse demonstration while the forward one runs stops the forward one, so only
    // the reverse button shows "||".
    Press(Form::kForwardDemo);
    Press(Form::kReverseDemo);
    QVERIFY(!form_->DemoRunning(movelog::Demo::Forward));
    QCOMPARE(Caption(Form::kForwardDemo), QString(">>"));
    QCOMPARE(Tip(Form::kForwardDemo), QString("正方向自动演示"));
    QCOMPARE(Caption(Form::kReverseDemo), QString("||"));
    // Pressing a running demonstration's button again pauses it.
    Press(Form::kReverseDemo);
    QCOMPARE(Caption(Form::kReverseDemo), QString("<<"));
    Press(Form::kForwardDemo);
    // StopDemonstration restores the same idle caption that a pause does.
    form_->StopDemonstration();
    QVERIFY(!form_->DemoRunning(movelog::Demo::Forward));
    QCOMPARE(Caption(Form::kForwardDemo), QString(">>"));
  }

  // A new game empties the log but leaves the demonstration ticking; nothing
  // can stop it on the empty log, and it plays the next sequence loaded.
  void newGameLeavesARunningDemonstration() {
    settings::gSettings.maxInterval = 10;
    QVERIFY(form_->LoadSequence({"R", "U"}));
    Press(Form::kForwardDemo);
    // The forward demonstration is still running when the new game replaces the log.
    frame_->RunCommand(cmd::NewGameCommand(3));
    QVERIFY(form_->Log().IsEmpty());
    QTest::qWait(60);
    // Sixty milliseconds is several ticks at an interval of 10; the caption still shows "||" and
    // the cube stays solved.
    QCOMPARE(Caption(Form::kForwardDemo), QString("||"));
    QCOMPARE(Cube().ExportColours(), After(3, ""));
    // Pressing the button on the empty log leaves the demonstration running, as the caption after
    // the scramble shows.
    Press(Form::kForwardDemo);
    frame_->RunCommand(cmd::kFastScramble);
    QCOMPARE(Caption(Form::kForwardDemo), QString("||"));
    const model::WCube scrambled(Cube());
    // The still-running demonstration plays the new log on the scrambled cube and stops on its end
    // marker.
    QVERIFY(form_->LoadSequence({"R", "F"}));
    QTRY_COMPARE(Caption(Form::kForwardDemo), QString(">>"));
    QCOMPARE(Cube().ExportColours(), After(scrambled, "R F"));

    // A reverse demonstration left running stops at once on the new start marker.
    Press(Form::kReverseDemo);
    // The reverse demonstration is left running across the new game, at order 2 this time.
    frame_->RunCommand(cmd::NewGameCommand(2));
    QTest::qWait(30);
    QCOMPARE(Caption(Form::kReverseDemo), QString("||"));
    // A reverse demonstration starting on a new log already sits on its start marker, so it stops
    // without turning anything: the order-2 cube stays solved.
    QVERIFY(form_->LoadSequence({"R"}));
    QTRY_COMPARE(Caption(Form::kReverseDemo), QString("<<"));
    QCOMPARE(Cube().ExportColours(), After(2, ""));
  }

  void rotationButtonsKeepTheLogValid_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("rotation");
    const char* names[] = {"x", "x2", "x'", "y", "y2", "y'", "z", "z2", "z'"};
    // The first nine ids are the rotation buttons in the same x, x2, x', y, … order as the names,
    // matching the table in the caption test.
    for (int i = 0; i < 9; ++i) QTest::newRow(names[i]) << Form::ButtonIds()[i] << QString(names[i]);
  }
  // Rotating and then playing the re-lettered log ends where playing the log
  // and then rotating does.
  void rotationButtonsKeepTheLogValid() {
    QFETCH(int, button);
    QFETCH(QString, rotation);
    // Thirteen tokens mixing face, slice, wide and rotation moves, so the re-lettering is checked
    // on every kind of token.
    const std::string moves = "R U' F2 M y2 E' S2 x z' B D L2 r";
    std::vector<std::string> tokens;
    for (const QString& t : QString::fromStdString(moves).split(' ')) tokens.push_back(t.toStdString());
    QVERIFY(form_->LoadSequence(tokens));
    RecordingPresenter presenter(Cube());
    // Focus is moved away first, so the focus check after the press shows that the rotation hands
    // focus back to the strip.
    form_->Button(Form::kStepForward)->setFocus();
    Press(button);
    QVERIFY(presenter.animations > 0);  // the cube turns, animated
    QVERIFY(form_->Strip()->hasFocus());
    // With the cursor at the start, the rotation turns a solved cube, so only the rotation shows.
    QCOMPARE(Cube().ExportColours(), After(3, rotation.toStdString()));
    Press(Form::kJumpToEnd);
    // Jumping to the end after rotating must equal the moves followed by the rotation, which holds
    // only if every token was re-lettered.
    QCOMPARE(Cube().ExportColours(), After(3, moves + " " + rotation.toStdString()));
    QCOMPARE(Cube().MoveCount(), 0);
  }

  void rotationExamples() {
    QVERIFY(form_->LoadSequence({"R", "y2"}));
    Press(Form::kRotateX);
    // Each rotation rewrites every cell of the log, rotation tokens included: after x, R y2 reads
    // R z2, and after a further y it reads F x2.
    QCOMPARE(Cells(form_->Log()), (std::vector<std::string>{"??", "R", "z2", "@@"}));
    Press(Form::kRotateY);
    QCOMPARE(Cells(form_->Log()), (std::vector<std::string>{"??", "F", "x2", "@@"}));
    QVERIFY(form_->LoadSequence({"x", "z'", "x'"}));
    Press(Form::kRotateY2);
    QCOMPARE(Cells(form_->Log()), (std::vector<std::string>{"??", "x'", "z", "x", "@@"}));
    // The solvers' x2 re-lettering turns nothing.
    const std::string before = Cube().ExportColours();
    QVERIFY(form_->LoadSequence({"F", "U2", "y"}));
    form_->RelabelX2();
    // The x2 re-lettering maps F to B, U2 to D2 and y to y' without turning the cube.
    QCOMPARE(Cells(form_->Log()), (std::vector<std::string>{"??", "B", "D2", "y'", "@@"}));
    QCOMPARE(Cube().ExportColours(), before);
    // On an empty log the cube turns and nothing is written.
    frame_->RunCommand(cmd::NewGameCommand(3));
    Press(Form::kRotateZ);
    QCOMPARE(Cube().ExportColours(), After(3, "z"));
    QVERIFY(form_->Log().IsEmpty());
  }

  void arrowKeysPlayTheLog() {
    QVERIFY(form_->LoadSequence({"R", "U"}));
    // Waits until the strip has focus, since the key clicks go to it.
    QTRY_VERIFY(form_->Strip()->hasFocus());
    // Right and Down each step forward once; Up then steps back one move.
    QTest::keyClick(form_->Strip(), Qt::Key_Right);
    QTest::keyClick(form_->Strip(), Qt::Key_Down);
    Settle();
    QCOMPARE(Cube().ExportColours(), After(3, "R U"));
    QTest::keyClick(form_->Strip(), Qt::Key_Up);
    Settle();
    QCOMPARE(Cube().ExportColours(), After(3, "R"));
  }

  // Every cell's text fits its cell, for the longest tokens of each order and
  // at the smallest and a larger window: the font shrinks for big cubes' tokens.
  void cellsFitTheirTextAtEveryOrder() {
    // Row k holds long tokens for order k + 2; the failure message uses that mapping.
    const std::vector<std::vector<std::string>> tokensByOrder = {
        {"R'", "U2", "x'", "y2"},                  // 2
        {"R2", "F'", "[1]", "z'"},                 // 3
        {"NR2", "r'", "MF'", "u2"},                // 4
        {"NR2", "ML2", "MF'", "ND'"},              // 5
        {"N3R'", "MR2", "NU2", "MD'"},             // 6
        {"N3R2", "N3F'", "ML2", "V4B'", "T3F2"},  // 7
    };
    shell::CCharSetCtrl* strip = form_->Strip();
    std::vector<int> sizes;
    for (const QSize window : {QSize(800, 600), QSize(1200, 900)}) {
      frame_->resize(window);
      QTRY_COMPARE(frame_->size(), window);
      for (std::size_t k = 0; k < tokensByOrder.size(); ++k) {
        std::vector<std::string> moves;
        // The moves plus the two marker cells come to kRows × kColumns cells, with the row's
        // tokens repeated in turn.
        for (int i = 0; i < movelog::kRows * movelog::kColumns - 2; ++i)
          moves.push_back(tokensByOrder[k][i % tokensByOrder[k].size()]);
        QVERIFY(form_->LoadSequence(moves));
        const QFontMetrics metrics(strip->CellFont());
        // Each token must fit in one pixel less than the cell width.
        const int room = strip->Geometry().cellWidth - 1;
        for (const std::string& token : tokensByOrder[k])
          QVERIFY2(metrics.horizontalAdvance(QString::fromStdString(token)) <= room,
                   qPrintable(QString("%1 at order %2, %3 px").arg(token.c_str()).arg(k + 2).arg(room)));
        // Collected per order: front() is order 2 and back() is order 7, which the checks below
        // compare.
        sizes.push_back(strip->CellFont().pixelSize());
      }
      // Only pages that need it shrink: in the smallest window two-letter
      // tokens keep a larger font than four-letter ones.
      QVERIFY(sizes.front() >= sizes.back());
      // The strict drop is required only in the 800 × 600 window; in the larger one the sizes may
      // be equal.
      if (window.width() == 800) QVERIFY(sizes.front() > sizes.back());
      sizes.clear();
    }
    const QString dir = qEnvironmentVariable("ROVAN_SCREENSHOT_DIR");
    // The screenshot is taken only when the environment variable names a folder; otherwise this
    // part is skipped.
    if (!dir.isEmpty()) {
      frame_->resize(800, 600);
      QVERIFY(form_->LoadSequence({"NR2", "ML2", "MF'", "R", "ND'", "NB2", "MU", "F2", "N3R'", "L'"}));
      // The short wait gives the form time to repaint before it is grabbed.
      QTest::qWait(50);
      form_->grab().save(dir + "/log5.png");
    }
  }

  void tooLongASequenceIsRefused() {
    QVERIFY(form_->LoadSequence({"R", "U"}));
    // One move over kMaxMoves is refused, and the earlier log stays as it was.
    QVERIFY(!form_->LoadSequence(std::vector<std::string>(movelog::kMaxMoves + 1, "R")));
    QCOMPARE(Cells(form_->Log()), (std::vector<std::string>{"??", "R", "U", "@@"}));
    QVERIFY(form_->LoadSequence(std::vector<std::string>(movelog::kMaxMoves, "R")));
    // A full log of kMaxMoves moves puts the end marker in the last cell, so kCellCount is
    // kMaxMoves + 2.
    QCOMPARE(form_->Log().Cell(movelog::kCellCount - 1), std::string("@@"));
  }
};

// Expands to the test program's main for this class.
ROVAN_GUI_TEST_MAIN(LogFormTest)
#include "logform.moc"
