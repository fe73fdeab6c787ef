/*
 * Builds the solving pane. It holds a colour-painting net with six tools and solve buttons whose
 * beginner and advanced solves run in the background through BackgroundSolve. It also runs a
 * two-phase search on one of two engine controllers, polled every 100 ms, and has a command box.
 * Results end in the log form: LoadMoves fills it, TurnLog applies whole-cube rotations to it and
 * FinishLoad clears the cube's history and refreshes. Commands that change the cube first return
 * while Solving() is true. The two-phase search saves the cube's colours and sticker turns when it
 * starts and restores them before its result is loaded. DropTwoPhaseResult marks that saved state
 * unusable.
 */
#include "shell/CCubeSolverForm.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "input/Conversions.h"
#include "model/MoveLog.h"
#include "shell/BackgroundSolve.h"
#include "settings/Settings.h"
#include "shell/CCubeWnd.h"
#include "shell/CColorButton.h"
#include "shell/CColorStatic.h"
#include "shell/CMainFrame.h"
#include "shell/COpLogForm.h"
#include "shell/ScrambleCommands.h"
#include "shell/SettingsStore.h"
#include "shell/Texts.h"
#include "solvers/orchestration/FastController.h"
#include "solvers/orchestration/SendBox.h"
#include "solvers/orchestration/SolveMessages.h"
#include "solvers/orchestration/SolveRunner.h"
#include "solvers/fast/TableStore.h"
#include "solvers/twophase/TwoPhaseController.h"
#include "solvers/twophase/TwoPhaseSolver.h"
#include "view/Appearance.h"
#include "view/CRubikView.h"

namespace shell {

namespace {
using orchestration::SolveOutcome;

// Tool k uses caption k, toolColours_[k] and net palette entry k+1.
constexpr const char* kToolCaptions[6] = {"U", "F", "R", "B", "L", "D"};
constexpr int kNumberedTheme = 1;
constexpr int kPollMs = 100;

struct ButtonEntry {
  int id;
  const char* caption;
  // A member-function pointer that is connected directly as the button's clicked slot.
  void (CCubeSolverForm::*run)();
};
// The array order fixes each button's index in buttons_; Button(id) finds it by searching this
// table.
const std::array<ButtonEntry, 8> kButtons{{
    {CCubeSolverForm::kApply, QT_TR_NOOP("应用"), &CCubeSolverForm::ApplyNet},
    {CCubeSolverForm::kCustomColour, QT_TR_NOOP("定制颜色"), &CCubeSolverForm::CustomColour},
    {CCubeSolverForm::kBeginner, QT_TR_NOOP("初级解法"), &CCubeSolverForm::Beginner},
    {CCubeSolverForm::kAdvanced, QT_TR_NOOP("高级解法"), &CCubeSolverForm::Advanced},
    {CCubeSolverForm::kTwoPhase, orchestration::kTwoPhaseIdleCaption, &CCubeSolverForm::ToggleTwoPhase},
    {CCubeSolverForm::kTakeResult, QT_TR_NOOP("启用"), &CCubeSolverForm::TakeResult},
    {CCubeSolverForm::kSend, QT_TR_NOOP("发送"), &CCubeSolverForm::Send},
    {CCubeSolverForm::kFastScramble, QT_TR_NOOP("高速乱转"), &CCubeSolverForm::FastScramble},
}};

// A button's caption: the two-phase captions are the core's, the others this form's.
QString CaptionText(const char* caption) {
  // The caption is compared by pointer, so only the two-phase constant itself is looked up in the
  // core's texts.
  const bool core = caption == orchestration::kTwoPhaseIdleCaption;
  return core ? CoreText("orchestration", caption) : ShellText(caption);
}

// The cells between "??" and "@@" of a loaded solution.
std::vector<std::string> MovesOf(const orchestration::Cells& cells) {
  if (cells.size() < 2) return {};
  return {cells.begin() + 1, cells.end() - 1};
}

// On no match the rotation is left untouched and false is returned.
bool RotationOfToken(const std::string& token, movelog::WholeRotation& rotation) {
  for (int i = 0; i < movelog::kWholeRotationCount; ++i) {
    const auto r = static_cast<movelog::WholeRotation>(i);
    if (token == movelog::RotationToken(r)) {
      rotation = r;
      return true;
    }
  }
  return false;
}
}  // namespace

// Both controllers are built from the same table file candidates; the fast one receives the
// folders derived from them.
CCubeSolverForm::CCubeSolverForm(CMainFrame& frame, QWidget* parent)
    : QWidget(parent),
      frame_(frame),
      twoPhase_(std::make_unique<twophase::TwoPhaseController>(
          twophase::TableFileCandidates(QCoreApplication::applicationDirPath().toStdString()))),
      fast_(std::make_unique<orchestration::FastController>(fast::ProgramTableFolders(
          twophase::TableFileCandidates(QCoreApplication::applicationDirPath().toStdString())))) {
  setObjectName("solverPane");
  CreateControls();
  // Start-up: stored colours over the defaults, into tools, net and the cube's palette.
  toolColours_ = LoadFaceColours();
  // SetToolColour also fills the tool button and the net's palette entry k+1.
  for (int k = 0; k < 6; ++k) SetToolColour(k, toolColours_[k]);
  view::SetFaceColours({toolColours_[0], toolColours_[1], toolColours_[2], toolColours_[3],
                        toolColours_[4], toolColours_[5]});
  currentTool_ = 0;
  currentColour_ = toolColours_[0];
  swatch_->SetFillColor(ColourOfValue(currentColour_));
  // Taking a result stays disabled until a two-phase search starts.
  Button(kTakeResult)->setEnabled(false);

  pollTimer_.setInterval(kPollMs);
  connect(&pollTimer_, &QTimer::timeout, this, &CCubeSolverForm::PollTwoPhase);
  connect(&frame_, &CMainFrame::newGameStarted, this, &CCubeSolverForm::OnNewGame);
  connect(&frame_, &CMainFrame::stopRequested, this, &CCubeSolverForm::OnStopRequested);
  // A replaced cube invalidates any two-phase result saved for the old one.
  connect(&frame_, &CMainFrame::cubeReplaced, this, &CCubeSolverForm::DropTwoPhaseResult);
}

CCubeSolverForm::~CCubeSolverForm() = default;  // the controller stops and joins its threads

void CCubeSolverForm::FollowScrambles() {
  // Every call adds another connection and pushes the view and log pane onto the guard list again.
  connect(frame_.Scrambles(), &ScrambleCommands::solveButtonsEnabled, this,
          [this](const shell::SolveButtons& b) { ApplySolveButtons({b.beginner, b.twoPhase, b.advanced}); });
  solve_->Guard(frame_.View());
  solve_->Guard(frame_.MoveLogPane());
}

void CCubeSolverForm::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);

  auto* step1 = new QGroupBox(tr("第一步：选用魔方涂色工具"), this);
  auto* grid1 = new QVBoxLayout(step1);
  auto* toolRow = new QHBoxLayout;
  for (int k = 0; k < 6; ++k) {
    tools_[k] = new CColorButton(QString::fromLatin1(kToolCaptions[k]), step1);
    tools_[k]->setObjectName(QStringLiteral("button%1").arg(kToolU + k));
    tools_[k]->setMinimumSize(30, 26);
    connect(tools_[k], &QPushButton::clicked, this, [this, k] { SelectTool(k); });
    toolRow->addWidget(tools_[k]);
  }
  grid1->addLayout(toolRow);
  auto* swatchRow = new QHBoxLayout;
  swatchRow->addWidget(new QLabel(tr("所选颜色"), step1));
  swatch_ = new CColorStatic(step1);
  swatch_->setObjectName(QStringLiteral("static%1").arg(kSwatch));
  swatch_->setMinimumSize(40, 22);
  swatchRow->addWidget(swatch_, 1);
  grid1->addLayout(swatchRow);
  layout->addWidget(step1);

  auto* step2 = new QGroupBox(tr("第二步：使用涂色工具对魔方平面图涂色"), this);
  auto* box2 = new QVBoxLayout(step2);
  net_ = new CCubeWnd(step2);
  net_->setMinimumSize(200, 120);  // gives height to the solve summary below
  box2->addWidget(net_, 1);
  layout->addWidget(step2, 1);

  auto* step3 = new QGroupBox(tr("第三步：应用当前涂色方案到魔方并求解"), this);
  auto* box3 = new QVBoxLayout(step3);
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    buttons_[i] = new QPushButton(CaptionText(kButtons[i].caption), step3);
    buttons_[i]->setObjectName(QStringLiteral("button%1").arg(kButtons[i].id));
    // Each button runs its table entry's member function directly.
    connect(buttons_[i], &QPushButton::clicked, this, kButtons[i].run);
  }
  auto row = [](std::initializer_list<QWidget*> widgets) {
    auto* h = new QHBoxLayout;
    for (QWidget* w : widgets) h->addWidget(w);
    return h;
  };
  // The custom colour belongs to the tools of step one.
  swatchRow->addWidget(Button(kCustomColour));
  box3->addLayout(row({Button(kApply), Button(kBeginner), Button(kAdvanced)}));
  box3->addLayout(row({Button(kTwoPhase), Button(kTakeResult), Button(kFastScramble)}));
  // Owned through step3, which is its QObject parent; only onFinished is set, so onProgress and
  // onEnded stay empty.
  solve_ = new BackgroundSolve(step3);
  solve_->onFinished = [this](const orchestration::SolveResult& result) { FinishSolve(result); };
  box3->addWidget(solve_->Indicator());
  summary_ = new QLabel(step3);
  summary_->setObjectName("solveSummary");
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Room for a route with seven stages; the net above gives up the height.
  summary_->setMinimumHeight(3 * summary_->fontMetrics().lineSpacing());
  summary_->hide();  // shown with a solve's summary
  summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  box3->addWidget(summary_);
  output_ = new QPlainTextEdit(step3);
  output_->setObjectName(QStringLiteral("edit%1").arg(kOutput));
  output_->setReadOnly(true);
  {
    QPalette p = output_->palette();
    p.setColor(QPalette::Base, ColourOfValue(0x00FFFFE0));
    p.setColor(QPalette::Text, ColourOfValue(0x00000AC0));
    output_->setPalette(p);
  }
  output_->setMinimumHeight(44);
  // The box itself holds only the search's text ("启用" loads what it shows).
  auto* bestRow = new QHBoxLayout;
  twoPhaseBest_ = new QLabel(step3);
  twoPhaseBest_->setObjectName("twoPhaseBest");
  twoPhaseTarget_ = new QSpinBox(step3);
  twoPhaseTarget_->setObjectName("twoPhaseTarget");
  // 0 is shown as the special text and never stops a search, because ShowTwoPhaseState only checks
  // targets above 0.
  twoPhaseTarget_->setRange(0, 30);
  twoPhaseTarget_->setSpecialValueText(tr("不限"));
  twoPhaseTarget_->setToolTip(tr("找到不超过这么多步的解法时停止搜索"));
  bestRow->addWidget(twoPhaseBest_, 1);
  bestRow->addWidget(new QLabel(tr("目标步数"), step3));
  bestRow->addWidget(twoPhaseTarget_);
  box3->addLayout(bestRow);
  box3->addWidget(output_);
  auto* commands = new QGroupBox(tr("魔方命令"), step3);
  auto* commandRow = new QHBoxLayout(commands);
  commandBox_ = new QLineEdit(commands);
  commandBox_->setObjectName(QStringLiteral("edit%1").arg(kCommandBox));
  commandRow->addWidget(commandBox_, 1);
  commandRow->addWidget(Button(kSend));
  box3->addWidget(commands);
  layout->addWidget(step3);
}

QPushButton* CCubeSolverForm::Button(int id) const {
  // Tool ids map straight onto tools_; other ids search kButtons, and an unknown id gives nullptr.
  if (id >= kToolU && id < kToolU + 6) return tools_[id - kToolU];
  for (std::size_t i = 0; i < kButtons.size(); ++i)
    if (kButtons[i].id == id) return buttons_[i];
  return nullptr;
}

void CCubeSolverForm::ShowMessage(const QString& text) {
  QMessageBox::information(this, ApplicationTitle(), text);
}

// --- Colour tools ------------------------------------------------------------

void CCubeSolverForm::SetToolColour(int k, std::uint32_t colour) {
  toolColours_[k] = colour;
  tools_[k]->SetColors(palette().color(QPalette::ButtonText), ColourOfValue(colour));
  net_->SetPaletteEntry(k + 1, colour);
}

void CCubeSolverForm::SelectTool(int k) {
  // Indices outside 0..5 are ignored.
  if (k < 0 || k > 5) return;
  currentColour_ = toolColours_[k];
  currentTool_ = k;
  net_->SetPaintIndex(k + 1);
  swatch_->SetFillColor(ColourOfValue(currentColour_));
  BuildToolCursor();
  setCursor(toolCursor_);
}

// A cross with a filled square, in the colour of the tool; black is transparent.
void CCubeSolverForm::BuildToolCursor() {
  QImage image(16, 16, QImage::Format_ARGB32);
  // Pixels left black become transparent below, so a tool colour with RGB 0 turns transparent in
  // the cursor too.
  image.fill(Qt::black);
  {
    QPainter p(&image);
    p.setPen(ColourOfValue(0x007F7F7F));
    p.drawLine(7, 0, 7, 15);
    p.drawLine(0, 7, 15, 7);
    p.setBrush(ColourOfValue(currentColour_));
    p.drawRect(3, 3, 9, 9);
  }
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == 0) image.setPixel(x, y, 0);
  // The hotspot is (3,3), the corner of the filled square.
  toolCursor_ = QCursor(QPixmap::fromImage(image), 3, 3);
  hasToolCursor_ = true;
}

void CCubeSolverForm::CustomColour() {
  // The numbered theme refuses custom colours before any dialog opens.
  if (frame_.Theme() == kNumberedTheme) {
    ShowMessage(CoreText("orchestration", orchestration::kMsgNumberedTheme));
    return;
  }
  // Cancelling the dialog returns an invalid colour, which changes nothing.
  const QColor chosen = QColorDialog::getColor(Qt::white, this);
  if (chosen.isValid()) CustomColour(ValueOfColour(chosen));
}

void CCubeSolverForm::CustomColour(std::uint32_t colour) {
  if (frame_.Theme() == kNumberedTheme) {
    ShowMessage(CoreText("orchestration", orchestration::kMsgNumberedTheme));
    return;
  }
  // This changes the current tool and the net only; the cube takes the colour on the next Apply.
  SetToolColour(currentTool_, colour);
  currentColour_ = colour;
  swatch_->SetFillColor(ColourOfValue(colour));
  update();
}

void CCubeSolverForm::ApplyNet() {
  if (Solving()) return;
  // The cube's face palette is set before the order check, so even a refused Apply updates it.
  view::SetFaceColours({toolColours_[0], toolColours_[1], toolColours_[2], toolColours_[3],
                        toolColours_[4], toolColours_[5]});
  view::CRubikView& view = *frame_.View();
  model::WCube& cube = view.Cube();
  // Cubes of order 5 and above are refused.
  if (cube.Order() >= 5) {
    ShowMessage(CoreText("orchestration", orchestration::kMsgNetOrder));
    view.update();
    return;
  }
  const std::string text = net_->ReadNet();
  cube.ImportColours(text);
  // A uniform net also resets the sticker turns, to a '0' string as long as the colour text.
  if (input::IsUniform(text)) cube.ImportStickerTurns(std::string(text.size(), '0'));
  view.repaint();
  // The colours are stored only once the net has been imported.
  SaveFaceColours(toolColours_);
  // After an Apply the tool cursor is dropped and the net's paint index goes to 0.
  if (hasToolCursor_) {
    hasToolCursor_ = false;
    toolCursor_ = QCursor();
    unsetCursor();
    net_->SetPaintIndex(0);
  }
}

// --- Solving -------------------------------------------------------------------

void CCubeSolverForm::ApplySolveButtons(const orchestration::SolveButtons& b) {
  Button(kBeginner)->setEnabled(b.beginner);
  Button(kTwoPhase)->setEnabled(b.twoPhase);
  Button(kAdvanced)->setEnabled(b.advanced);
}

void CCubeSolverForm::OnNewGame(int order) {
  // ButtonsForNewOrder receives the buttons' current states along with the new order.
  const orchestration::SolveButtons current{Button(kBeginner)->isEnabled(), Button(kTwoPhase)->isEnabled(),
                                            Button(kAdvanced)->isEnabled()};
  ApplySolveButtons(orchestration::ButtonsForNewOrder(order, current));
  net_->SetOrder(order);
  net_->ResetNet();
}

void CCubeSolverForm::TurnLog(const orchestration::Turns& turns) {
  // Tokens that are not whole-cube rotations are skipped; one variable serves every token.
  movelog::WholeRotation rotation{};
  for (const std::string& t : turns)
    if (RotationOfToken(t, rotation)) frame_.LogForm()->Rotate(rotation);
}

bool CCubeSolverForm::LoadMoves(const std::vector<std::string>& moves) {
  // On failure the user sees the move count, and callers skip the rest of the load.
  if (frame_.LogForm()->LoadSequence(moves)) return true;
  ShowMessage(tr("解法共 %1 步，超出了操作记录的容量，无法载入。").arg(moves.size()));
  return false;
}

// The end of every load: cursor at the start (LoadSequence put it there), the
// log has the focus, everything redrawn, the turn count back to 0.
void CCubeSolverForm::FinishLoad() {
  view::CRubikView& view = *frame_.View();
  // Clearing the history puts the turn count back to 0.
  view.Cube().ClearHistory();
  view.update();
  frame_.LogForm()->update();
  frame_.UpdateCommandUi();
}

bool CCubeSolverForm::Solving() const { return solve_->Running(); }

void CCubeSolverForm::StopSolve() { solve_->Stop(); }

void CCubeSolverForm::Beginner() { StartSolve(orchestration::SolveCommand::kBeginner); }
void CCubeSolverForm::Advanced() { StartSolve(orchestration::SolveCommand::kAdvanced); }

// The solver works on a copy of the cube's colours; the view and the log pane
// ignore the user's turns until the result is in.
void CCubeSolverForm::StartSolve(orchestration::SolveCommand command) {
  if (Solving()) return;
  orchestration::SolveInput input;
  input.command = command;
  input.facelets = frame_.View()->Cube().ExportColours();
  input.options = {settings::gSettings.primarySolution, settings::gSettings.minStep};
  // evenCounter_ passes into the solve and comes back as result.counter, which FinishSolve stores.
  input.counter = evenCounter_;
  input.fastTableFolders =
      fast::ProgramTableFolders(twophase::TableFileCandidates(QCoreApplication::applicationDirPath().toStdString()));
  // Kept so FinishSolve can check the cube still shows these colours.
  solveFacelets_ = input.facelets;
  solve_->Start(std::move(input));
}

void CCubeSolverForm::FinishSolve(const orchestration::SolveResult& result) {
  // Nothing should have turned the cube meanwhile; if something did, the
  // solution is not for this cube.
  if (frame_.View()->Cube().ExportColours() != solveFacelets_) return;
  // The counter changes only for a result that is applied.
  evenCounter_ = result.counter;
  ApplyOutcome(result.outcome);
  frame_.UpdateCommandUi();
}

// Applies a solve's result in the order the runner gives: the cube's turns,
// then (when it loaded) the log, its x2 re-lettering and the log's turns.
void CCubeSolverForm::ApplyOutcome(const SolveOutcome& outcome) {
  view::CRubikView& view = *frame_.View();
  // The outcome's cube turns are applied whatever the status.
  for (const std::string& t : outcome.cubeTurns) view.ApplyCommand(t, 1, 0, 1);
  if (!outcome.cubeTurns.empty()) view.update();
  switch (outcome.status) {
    case SolveOutcome::Status::kLoaded:
      break;
    case SolveOutcome::Status::kNotOffered:
    case SolveOutcome::Status::kStopped:
      return;
    default:
      // Any other status shows the outcome's message and loads nothing.
      ShowMessage(CoreText("orchestration", outcome.message));
      return;
  }
  // If loading fails, the summary, re-lettering and log turns are all skipped.
  if (!LoadMoves(MovesOf(outcome.cells))) return;
  ShowSummary(outcome.summary);
  if (outcome.relabelX2) frame_.LogForm()->RelabelX2();
  TurnLog(outcome.logTurns);
  FinishLoad();
}

// "层先流行玩法：顶层十字 7，顶层角块 12，…；共 84 步（面转）"
void CCubeSolverForm::ShowSummary(const orchestration::SolveSummary& summary) {
  // A summary without a route hides and clears the label.
  summary_->setVisible(summary.route != nullptr);
  if (!summary.route) {
    summary_->clear();
    return;
  }
  QStringList stages;
  for (const orchestration::StageCount& stage : summary.stages)
    stages << tr("%1 %2").arg(CoreText("orchestration", stage.name)).arg(stage.moves);
  const QString route = CoreText("orchestration", summary.route);
  const QString total = tr("共 %1 步（面转）").arg(summary.total);
  // With no stages the text is just the route and the total.
  summary_->setText(stages.isEmpty() ? tr("%1：%2").arg(route, total)
                                     : tr("%1：%2；%3").arg(route, stages.join(tr("，")), total));
}

// --- The two-phase search ------------------------------------------------------

void CCubeSolverForm::SetTwoPhaseIdle() {
  twoPhaseRunning_ = false;
  Button(kTwoPhase)->setText(CoreText("orchestration", orchestration::kTwoPhaseIdleCaption));
  // Both controllers are stopped, whichever engine ran.
  twoPhase_->Stop();
  fast_->Stop();
}

twophase::TwoPhaseController::State CCubeSolverForm::EngineSnapshot() const {
  // fastEngineRun_ keeps the engine chosen at the last start, so snapshots come from the
  // controller that ran.
  return fastEngineRun_ ? fast_->Snapshot() : twoPhase_->Snapshot();
}

void CCubeSolverForm::ToggleTwoPhase() {
  if (Solving()) return;
  const model::WCube& cube = frame_.View()->Cube();
  const std::string colours = cube.ExportColours();
  // Only a start takes the cube: the result belongs to the state the search began on.
  const bool uniform = !twoPhaseRunning_ && input::IsUniform(colours);
  // The fast engine has no second search to wait for.
  const bool waitForSecond = !fastEngineRun_ && twoPhase_->IsSecondSearchRunning();
  const bool tablesReady = fastEngineRun_ ? fast_->TablesReady() : twoPhase_->TablesReady();
  // TwoPhaseToggle picks the action from the order, uniformity, running state, second search and
  // table readiness.
  switch (orchestration::TwoPhaseToggle(cube.Order(), uniform, twoPhaseRunning_, waitForSecond, tablesReady)) {
    case orchestration::TwoPhaseAction::kRefuseHighOrder:
      ShowMessage(CoreText("orchestration", orchestration::kMsgHighOrder));
      return;
    case orchestration::TwoPhaseAction::kNothing:
    case orchestration::TwoPhaseAction::kIgnore:
      return;
    case orchestration::TwoPhaseAction::kStop:
      SetTwoPhaseIdle();
      return;
    case orchestration::TwoPhaseAction::kStart:
      break;
  }
  if (cube.Order() != 3) return;  // the button is enabled at order 3 only
  savedColours_ = colours;
  savedStickerTurns_ = cube.ExportStickerTurns();
  twoPhaseRunning_ = true;
  Button(kTwoPhase)->setText(CoreText("orchestration", orchestration::kTwoPhaseRunningCaption));
  Button(kTakeResult)->setEnabled(true);
  frame_.LogForm()->StopDemonstration();
  twoPhaseDropped_ = false;
  shownBestLength_ = -1;
  twoPhaseBest_->clear();
  twoPhaseClock_.start();
  // The engine is read from the settings at each start; 1 picks the fast controller.
  fastEngineRun_ = settings::gSettings.twoPhaseEngine == 1;
  // All ones, so the first snapshot is shown even if its revision equals the last one seen from
  // the other engine.
  shownRevision_ = ~std::uint64_t{0};  // the two engines count their revisions apart
  if (fastEngineRun_) {
    fast_->Start(savedColours_);
  } else {
    twoPhase_->Start(savedColours_);
  }
  pollTimer_.start();
}

void CCubeSolverForm::PollTwoPhase() { ShowTwoPhaseState(EngineSnapshot()); }

void CCubeSolverForm::ShowTwoPhaseState(const twophase::TwoPhaseController::State& state) {
  if (twoPhaseDropped_) return;
  if (state.revision != shownRevision_) {
    shownRevision_ = state.revision;
    // The fast engine shows the classic search's texts and a few of its own.
    QString text = CoreText("twophase", state.text);
    // A text the two-phase lookup returns unchanged is tried again among the orchestration texts.
    if (fastEngineRun_ && text == QString::fromStdString(state.text)) text = CoreText("orchestration", state.text);
    output_->setPlainText(text);
  }
  // -1 stands for no solution yet.
  const int length = state.hasSolution ? static_cast<int>(state.bestMoves.size()) : -1;
  if (length >= 0 && length != shownBestLength_) {
    shownBestLength_ = length;
    const QString seconds = QString::number(twoPhaseClock_.elapsed() / 1000.0, 'f', 1);
    // Each new best length is shown once, with the seconds since the search began.
    twoPhaseBest_->setText(tr("最短 %1 步，第 %2 秒找到").arg(length).arg(seconds));
  }
  // A solution as short as the user asked for ends the search.
  const int target = twoPhaseTarget_->value();
  // With target 20, a best of 19 stops the search. With target 0 it runs on.
  if (twoPhaseRunning_ && length >= 0 && target > 0 && length <= target) SetTwoPhaseIdle();
  // SetTwoPhaseIdle leaves the timer running, so polling ends on the first snapshot that reports
  // the engine stopped.
  if (!state.running) pollTimer_.stop();
}

bool CCubeSolverForm::TwoPhaseHasSolution() const {
  return !twoPhaseDropped_ && EngineSnapshot().hasSolution;
}

void CCubeSolverForm::TakeResult() {
  if (Solving()) return;
  // The search is stopped, not waited for: the best solution so far is kept
  // by the controller, and the form's thread never blocks.
  if (twoPhaseDropped_) return;  // the search's cube was replaced: nothing to take
  // Stopping here keeps the best solution found so far in the controller.
  if (twoPhaseRunning_) SetTwoPhaseIdle();
  Button(kTakeResult)->setEnabled(false);
  // One snapshot both fills the box and gives the moves, so the two agree.
  const twophase::TwoPhaseController::State state = EngineSnapshot();
  ShowTwoPhaseState(state);
  if (!state.hasSolution) {
    ShowMessage(tr("尚未找到解法，操作记录保持不变。"));
    return;
  }
  frame_.LogForm()->StopDemonstration();
  model::WCube& cube = frame_.View()->Cube();
  // The cube goes back to the state the search began on, so the moves apply to it.
  cube.ImportColours(savedColours_);
  cube.ImportStickerTurns(savedStickerTurns_);
  // Two of the returned turns are applied to the log as whole-cube rotations before the moves
  // load.
  const auto turns = twophase::ResultTurns(QRandomGenerator::global()->generate());
  TurnLog({turns[0], turns[1]});
  frame_.View()->update();
  if (!LoadMoves(state.bestMoves)) return;
  FinishLoad();
}

void CCubeSolverForm::DropTwoPhaseResult() {
  summary_->clear();  // it described the cube that is gone
  summary_->hide();
  twoPhaseBest_->clear();
  shownBestLength_ = -1;
  if (twoPhaseRunning_) SetTwoPhaseIdle();
  twoPhase_->Stop();
  fast_->Stop();
  pollTimer_.stop();
  // Stays set until the next start clears it; snapshots and TakeResult ignore the engines
  // meanwhile.
  twoPhaseDropped_ = true;
  savedColours_.clear();
  savedStickerTurns_.clear();
  Button(kTakeResult)->setEnabled(false);
  output_->clear();
}

void CCubeSolverForm::OnStopRequested() {
  // Stops both the background solve and the two-phase search.
  solve_->Stop();
  if (twoPhaseRunning_) SetTwoPhaseIdle();
  twoPhase_->Stop();
  fast_->Stop();
  pollTimer_.stop();
}

// --- Command box and fast scramble -------------------------------------------------

void CCubeSolverForm::Send() {
  if (Solving()) return;
  const std::string text = commandBox_->text().toStdString();
  // The cube's order is passed to the reader; text it rejects gives an empty result and a message.
  const auto cells = orchestration::ReadSendText(text, frame_.View()->Cube().Order());
  if (!cells) {
    ShowMessage(CoreText("orchestration", orchestration::kMsgBadCommand));
    return;
  }
  frame_.LogForm()->StopDemonstration();
  // LoadMoves reports its own failure, so the result is not checked here.
  LoadMoves(*cells);
}

void CCubeSolverForm::FastScramble() {
  if (Solving()) return;
  // After the scramble the view and the command state are refreshed.
  frame_.Scrambles()->SolverFastScramble();
  frame_.View()->update();
  frame_.UpdateCommandUi();
}

}  // namespace shell
