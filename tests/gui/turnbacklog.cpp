// Turns typed faster than they animate: the window keeps answering while they
// play, a long backlog is played quickly, Esc drops it, no typed key is lost,
// and other input waits until the turns are done.
#include <QElapsedTimer>
#include <QKeyEvent>

#include "GuiTestMain.h"
#include "model/MoveNotation.h"
#include "shell/CMainFrame.h"
#include "shell/CRubikDoc.h"
#include "shell/CommandIds.h"
#include "view/CRubikView.h"

class TurnBacklogTest : public QObject {
  Q_OBJECT

  shell::CRubikDoc* doc_ = nullptr;
  shell::CMainFrame* frame_ = nullptr;
  view::CRubikView* view_ = nullptr;

  void PostKey(const QString& text, int key = 0) {
    QCoreApplication::postEvent(
        view_, new QKeyEvent(QEvent::KeyPress, key ? key : text.toUpper().at(0).unicode(), Qt::NoModifier, text));
  }
  // Posts `count` typed face turns cycling through R U F L D B; returns their tokens.
  std::vector<std::string> PostTurns(int count) {
    static const char* const kLetters[] = {"R", "U", "F", "L", "D", "B"};
    std::vector<std::string> tokens;
    for (int i = 0; i < count; ++i) {
      tokens.push_back(kLetters[i % 6]);
      PostKey(kLetters[i % 6]);
    }
    return tokens;
  }
  static std::string ColoursAfter(const std::vector<std::string>& tokens) {
    model::WCube expected;
    for (const std::string& t : tokens) model::ApplyCommand(expected, t, 0, 1, 0);
    return expected.ExportColours();
  }

 private slots:
  void initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    doc_ = new shell::CRubikDoc;
    frame_ = new shell::CMainFrame(*doc_);
    view_ = frame_->View();
    frame_->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame_));
    QTRY_VERIFY(view_->HasContext());
    frame_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame_));
  }
  void cleanupTestCase() {
    delete frame_;
    delete doc_;
  }
  void init() {
    // The program's own defaults: 61 frames per turn, 1 ms between frames.
    settings::gSettings.rotationSteps = 60;
    settings::gSettings.rotationDelay = 1;
    frame_->RunCommand(cmd::kNewGame3);
    view_->setFocus();
  }

  void windowAnswersWhileHundredTypedTurnsPlay() {
    const auto tokens = PostTurns(100);
    QElapsedTimer clock;
    qint64 answeredAfter = -1;
    QMetaObject::invokeMethod(
        this, [&] { answeredAfter = clock.elapsed(); }, Qt::QueuedConnection);
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(answeredAfter >= 0, 120000);
    QVERIFY2(answeredAfter < 1000, qPrintable(QString("answered after %1 ms").arg(answeredAfter)));
    // Every key is played, in order.
    QTRY_COMPARE_WITH_TIMEOUT(view_->Cube().MoveCount(), 100, 120000);
    QTRY_VERIFY(!view_->Backlog().Playing());
    QCOMPARE(view_->Cube().ExportColours(), ColoursAfter(tokens));
  }

  void escapeDropsTheTypedBacklogButNotLaterKeys() {
    PostTurns(30);
    PostKey("\x1b", Qt::Key_Escape);
    PostKey("U");
    QTRY_VERIFY_WITH_TIMEOUT(view_->Cube().MoveCount() >= 2 && !view_->Backlog().Playing(), 120000);
    const auto& history = view_->Cube().history;
    QVERIFY2(history.size() < 31, qPrintable(QString("%1 turns played").arg(history.size())));
    QCOMPARE(history.front().axis, 0);  // the R that was playing when Esc came
    QCOMPARE(history.back().axis, 1);   // the U typed after Esc
  }

  void menuKeyPressedMeanwhileRunsAfterTheTurns() {
    PostTurns(20);
    bool pressed = false;
    // F2 (初始状态) arrives while the first turn is still animating.
    QMetaObject::invokeMethod(
        this,
        [&] {
          QTest::keyClick(frame_->windowHandle(), Qt::Key_F2);
          pressed = true;
        },
        Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(pressed && !view_->Backlog().Playing(), 120000);
    QTRY_COMPARE(view_->Cube().ExportColours(), model::WCube().ExportColours());
    QCOMPARE(view_->Cube().MoveCount(), 0);
  }

  // Last: a closed window stays closed for the rest of this program.
  void closingEndsTheTurnsAtOnce() {
    PostTurns(100);
    QMetaObject::invokeMethod(frame_, &QWidget::close, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(!frame_->isVisible(), 5000);
    QTRY_VERIFY(!view_->Backlog().Playing());
    QCOMPARE(view_->Cube().MoveCount(), 100);
  }
};

ROVAN_GUI_TEST_MAIN(TurnBacklogTest)
#include "turnbacklog.moc"
