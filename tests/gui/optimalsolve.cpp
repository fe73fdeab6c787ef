// "最优解法" in the 操作 menu: offered at orders 2 and 3, a shallow 3×3×3 cube
// and a 2×2×2 cube solved in the fewest moves through the move log, and a
// cube too deep for the search without the large table: the user is asked
// (size and build time) before anything is built, and "否" changes nothing.
// The large table is never built here.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <unistd.h>

#include "GuiTestMain.h"
#include "input/Conversions.h"
#include "shell/BackgroundSolve.h"
#include "shell/OptimalProgressBox.h"
#include "shell/CCubeSolverForm.h"
#include "shell/CMainFrame.h"
#include "shell/COpLogForm.h"
#include "shell/CRubikDoc.h"
#include "shell/CommandIds.h"
#include "shell/SettingsStore.h"
#include "solvers/fast/TableStore.h"
#include "solvers/optimal/SortedSliceStore.h"
#include "view/CRubikView.h"

using shell::COpLogForm;

class OptimalSolveTest : public QObject {
  Q_OBJECT

  shell::CRubikDoc* doc_ = nullptr;
  shell::CMainFrame* frame_ = nullptr;

  model::WCube& Cube() { return frame_->View()->Cube(); }
  shell::CCubeSolverForm* Form() { return frame_->SolverForm(); }
  COpLogForm* Log() { return frame_->LogForm(); }
  void Turn(const std::vector<const char*>& turns) {
    for (const char* t : turns) frame_->View()->ApplyCommand(t, 0, 0, 0);
  }
  int LoggedMoves() {
    int n = 0;
    for (int i = 1; i < movelog::kCellCount && Log()->Log().Cell(i) != "@@"; ++i) n += !Log()->Log().Cell(i).empty();
    return n;
  }
  void PlayLogAndExpectSolved() {
    QCOMPARE(Log()->Log().Cell(0), std::string("??"));
    Log()->PressButton(COpLogForm::kJumpToEnd);
    QVERIFY2(input::IsUniform(Cube().ExportColours()), Cube().ExportColours().c_str());
  }

 private slots:
  void initTestCase() {
    shell::RegisterSettingsLocation();
    // The fast engine's tables as the other tests share them (built there on first use).
    if (qEnvironmentVariableIsEmpty(fast::kTableFolderVariable))
      qputenv(fast::kTableFolderVariable,
              (std::filesystem::temp_directory_path() / ("rovan-fast-tables-" + std::to_string(::getuid())))
                  .string()
                  .c_str());
  }
  void init() {
    doc_ = new shell::CRubikDoc;
    frame_ = new shell::CMainFrame(*doc_);
    frame_->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame_));
  }
  void cleanup() {
    delete frame_;
    delete doc_;
  }

  void offeredAtOrdersTwoAndThree() {
    QAction* item = frame_->Action(cmd::kOptimalSolve);
    QVERIFY(item);
    QCOMPARE(item->text(), QString("最优解法"));
    for (int order : {2, 3, 4, 7}) {
      frame_->RunCommand(order == 2 ? cmd::kNewGame2 : order == 3 ? cmd::kNewGame3 : order == 4 ? cmd::kNewGame4 : cmd::kNewGame7);
      frame_->UpdateCommandUi();
      QCOMPARE(item->isEnabled(), order <= 3);
    }
  }

  void shallowCubesAreSolvedInTheFewestMoves_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("fewest");
    QTest::newRow("3x3x3") << 3 << 5;
    QTest::newRow("2x2x2") << 2 << 3;
  }
  void shallowCubesAreSolvedInTheFewestMoves() {
    QFETCH(int, order);
    QFETCH(int, fewest);
    frame_->RunCommand(order == 2 ? cmd::kNewGame2 : cmd::kNewGame3);
    if (order == 3)
      Turn({"R", "U", "F'", "D2", "L"});
    else
      Turn({"R", "U2", "F'"});
    frame_->RunCommand(cmd::kOptimalSolve);
    QTRY_VERIFY_WITH_TIMEOUT(!Form()->Solving(), 120000);
    QCOMPARE(LoggedMoves(), fewest);
    QVERIFY(Form()->Summary()->text().startsWith(order == 3 ? "最优解法" : "二阶最少步解法"));
    PlayLogAndExpectSolved();
  }

  // The superflip (20 moves) is out of reach without the large table: the
  // question names the size and the time; "否" builds nothing and loads nothing.
  void aDeepCubeAsksBeforeBuildingTheTable() {
    const std::string folder = qEnvironmentVariable(fast::kTableFolderVariable).toStdString();
    if (std::filesystem::exists(std::filesystem::path(folder) / optimal::kSortedSliceFileName))
      QSKIP("the large table is built in this folder");
    frame_->RunCommand(cmd::kNewGame3);
    Turn({"U", "R2", "F", "B", "R", "B2", "R", "U2", "L", "B2", "R", "U'", "D'", "R2", "F", "R'", "L", "B2", "U2",
          "F2"});
    const std::string superflip = Cube().ExportColours();
    QString question, proven;
    bool askedWhileIdle = false, progressShown = false, progressHiddenWhenAsked = false;
    std::function<void()> answer = [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        question = box->text();
        askedWhileIdle = !Form()->Solving();
        progressHiddenWhenAsked = !Form()->OptimalBox() || !Form()->OptimalBox()->isVisible();
        box->button(QMessageBox::No)->click();
      } else {
        if (Form()->OptimalBox() && Form()->OptimalBox()->isVisible()) {
          progressShown = true;
          proven = Form()->OptimalBox()->ProvenLabel()->text();
        }
        QTimer::singleShot(50, answer);
      }
    };
    QTimer::singleShot(50, answer);
    frame_->RunCommand(cmd::kOptimalSolve);
    QVERIFY(Form()->Solving());
    QTRY_VERIFY_WITH_TIMEOUT(Form()->Solve()->Indicator()->isVisible(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!question.isEmpty(), 120000);
    QVERIFY(askedWhileIdle);
    // The box showed the search's progress while it ran, and was gone before the question.
    QVERIFY(progressShown);
    QVERIFY2(proven.startsWith("已证明：没有"), qPrintable(proven));
    QVERIFY(progressHiddenWhenAsked);
    QVERIFY2(question.contains("MB") && question.contains("分钟"), qPrintable(question));
    QTest::qWait(100);
    QVERIFY(!Form()->Solving());
    QCOMPARE(LoggedMoves(), 0);
    QCOMPARE(Cube().ExportColours(), superflip);
    QVERIFY(!std::filesystem::exists(std::filesystem::path(folder) / optimal::kSortedSliceFileName));
  }

  // 停止 ends the optimal solve at once like any other.
  void stopEndsTheOptimalSolve() {
    frame_->RunCommand(cmd::kNewGame3);
    Turn({"U", "R2", "F", "B", "R", "B2", "R", "U2", "L", "B2", "R", "U'", "D'", "R2", "F", "R'", "L", "B2", "U2",
          "F2"});
    frame_->RunCommand(cmd::kOptimalSolve);
    QVERIFY(Form()->Solving());
    Form()->Solve()->StopButton()->click();
    QVERIFY(!Form()->Solving());
    QTRY_VERIFY_WITH_TIMEOUT(!Form()->Solve()->WorkerBusy(), 60000);
    QTest::qWait(100);
    QCOMPARE(LoggedMoves(), 0);
  }

  // For looking at it: ROVAN_SCREENSHOT_DIR=dir saves the window while the
  // optimal solve of the superflip runs, and the screen with the question
  // (answered no) when the large table is missing.
  void screenshot() {
    const QString dir = qEnvironmentVariable("ROVAN_SCREENSHOT_DIR");
    if (dir.isEmpty()) QSKIP("ROVAN_SCREENSHOT_DIR not set");
    frame_->RunCommand(cmd::kNewGame3);
    Turn({"U", "R2", "F", "B", "R", "B2", "R", "U2", "L", "B2", "R", "U'", "D'", "R2", "F", "R'", "L", "B2", "U2",
          "F2"});
    bool asked = false;
    std::function<void()> answer = [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        QApplication::primaryScreen()->grabWindow(0).save(dir + "/optimal-question.png");
        asked = true;
        box->button(QMessageBox::No)->click();
      } else if (Form()->Solving()) {
        QTimer::singleShot(50, answer);
      }
    };
    QTimer::singleShot(50, answer);
    frame_->RunCommand(cmd::kOptimalSolve);
    QTRY_VERIFY_WITH_TIMEOUT(Form()->OptimalBox() && Form()->OptimalBox()->isVisible(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(asked || !Form()->Solving() || Form()->OptimalBox()->ProvenLabel()->text().contains("14"), 60000);
    if (Form()->Solving()) QApplication::primaryScreen()->grabWindow(0).save(dir + "/optimal.png");
    if (Form()->Solving()) Form()->OptimalBox()->StopButton()->click();
    QVERIFY(!Form()->Solving());
    QTRY_VERIFY_WITH_TIMEOUT(!Form()->Solve()->WorkerBusy(), 60000);
  }
};

ROVAN_GUI_TEST_MAIN(OptimalSolveTest)

#include "optimalsolve.moc"
