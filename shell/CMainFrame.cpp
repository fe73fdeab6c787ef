/*
 * Builds the main window and routes every menu command. The window has a horizontal splitter
 * holding a vertical splitter (3D view over move log) and the solving form, plus a status bar.
 * Commands come from the command table in CreateMenus and run through RunCommand. RunCommand
 * dispatches new-game and theme ids directly and other ids through a static handler table. The
 * same table, checked through CommandEnabled and CommandChecked, drives enabling and check marks
 * each time the event loop goes idle. Closing takes two passes: the first stops running work and
 * re-posts the close, the second accepts it.
 */
#include "shell/CMainFrame.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <algorithm>

#include "model/FaceVisibility.h"
#include "model/StandardNotation.h"
#include "solvers/orchestration/RandomStateScramble.h"
#include "shell/AppIcon.h"
#include "shell/CAboutDlg.h"
#include "shell/CDlgHelp.h"
#include "shell/CCubeSolverForm.h"
#include "shell/COpLogForm.h"
#include "shell/CRubikDoc.h"
#include "shell/CapsLockState.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/CPreferencesDlg.h"
#include "shell/Panes.h"
#include "shell/ScrambleCommands.h"
#include "shell/ShareCommands.h"
#include "shell/TurnSpeedSlider.h"
#include "shell/SettingsStore.h"
#include "shell/RecentFileMenu.h"
#include "view/Appearance.h"
#include "view/CRubikView.h"

namespace shell {

namespace {

// The smallest client size and the one the window opens at.
constexpr int kClientWidth = 800;
constexpr int kClientHeight = 600;
// The 3D view column's designed width at 800 pixels; the solving column gets the rest.
constexpr int kViewColumnWidth = 476;
// Menu texts and paths of the command table are translated in this context.
constexpr const char* kCommandContext = "cmd";

// Looks the text up in the "cmd" context, so menu texts and paths share one set of translations.
QString CommandText(const char* text) { return QCoreApplication::translate(kCommandContext, text); }

}  // namespace

// What a command does and when its item is enabled and checked; commands
// missing here (copy, cut, paste) have no handler and stay disabled.
struct CMainFrame::Handler {
  int id;
  // Null for exit, which RunCommand closes the window for directly.
  void (CMainFrame::*run)();
  bool (*enabled)(const CMainFrame&);
  bool (*checked)(const CMainFrame&);
};

namespace {
bool Always(const CMainFrame&) { return true; }
bool Never(const CMainFrame&) { return false; }
}  // namespace

// A linear search; an id not in the table gives null, which CommandEnabled and CommandChecked
// treat as disabled and unchecked.
const CMainFrame::Handler* CMainFrame::FindHandler(int id) {
  using F = CMainFrame;
  // Built once on first call; the lambdas read the frame passed in, so the states are current on
  // each UI update.
  static const Handler kHandlers[] = {
      {cmd::kInitialState, &F::OnInitialState, Always, Never},
      // Session files, options, about and help arrive with their own forms.
      {cmd::kFileNew, &F::OnFileNew, Always, Never},
      {cmd::kFileOpen, &F::OnFileOpen, Always, Never},
      {cmd::kFileSave, &F::OnFileSave, Always, Never},
      {cmd::kFileSaveAs, &F::OnFileSaveAs, Always, Never},
      {cmd::kAppExit, nullptr, Always, Never},
      {cmd::kEditUndo, &F::OnEditUndo,
       [](const F& f) { return f.view_->Cube().MoveCount() > 0; }, Never},
      {cmd::kEditRedo, &F::OnEditRedo, [](const F& f) { return f.view_->Cube().CanRedo(); }, Never},
      {cmd::kSlowScramble, &F::OnSlowScramble, Always, Never},
      {cmd::kFastScramble, &F::OnFastScramble, Always, Never},
      {cmd::kRandomStateScramble, &F::OnRandomStateScramble,
       [](const F& f) {
         // Only for orders the random-state scramble supports, and not while one is already being
         // generated.
         return orchestration::OffersRandomStateScramble(f.view_->Cube().Order()) &&
                !f.scrambles_->RandomStateRunning();
       },
       Never},
      {cmd::kOptimalSolve, &F::OnOptimalSolve,
       [](const F& f) {
         const int order = f.view_->Cube().Order();
         // The same test as Optimal's header note: orders 2 and 3 only, and not during a solve.
         return (order == 2 || order == 3) && !f.solverForm_->Solving();
       },
       Never},
      {cmd::kCopyStandardSolution, &F::OnCopyStandardSolution,
       [](const F& f) { return !f.logForm_->Log().MovesFromCursor().empty(); }, Never},
      {cmd::kExportImage, &F::OnExportImage, Always, Never},
      {cmd::kExportAnimation, &F::OnExportAnimation,
       [](const F& f) { return !f.logForm_->Log().Moves().empty() && !f.share_->AnimationRunning(); }, Never},
      {cmd::kCopyShareLink, &F::OnCopyShareLink, [](const F& f) { return !f.share_->LinkRunning(); }, Never},
      {cmd::kOptions, &F::OnOptions, Always, Never},
      {cmd::kProjectionView, &F::OnProjectionView,
       [](const F& f) { return f.view_->Cube().Order() == 3; },
       [](const F& f) { return f.projection_; }},
      {cmd::kSunlight, &F::OnSunlight, Always, [](const F& f) { return f.sunlight_; }},
      {cmd::kSmoothEdges, &F::OnSmoothEdges, Always, [](const F& f) { return f.view_->SmoothEdges(); }},
      {cmd::kPaneSolver, &F::OnToggleSolverPane, Always,
       [](const F& f) { return !f.solverPane_->isHidden(); }},
      {cmd::kPaneLog, &F::OnToggleLogPane, Always,
       [](const F& f) { return !f.logPane_->isHidden(); }},
      {cmd::kBackgroundNone, &F::OnBackgroundNone, Always,
       [](const F&) { return !view::gAppearance.background; }},
      {cmd::kBackgroundCustom, &F::OnBackgroundCustom, Always, Never},
      {cmd::kAppAbout, &F::OnAppAbout, Always, Never},
      {cmd::kHelp, &F::OnHelp, Always, Never},
      {cmd::kPrevPane, &F::OnPrevPane, Always, Never},
  };
  // The first entry with the id wins.
  for (const Handler& h : kHandlers)
    if (h.id == id) return &h;
  return nullptr;
}

// Order matters: HookUpLogForm needs the panes, and CreateStatusBar connects to share_, which
// HookUpLogForm makes. AttachDocument needs the menus built, and UpdateCommandUi needs the status
// panes.
CMainFrame::CMainFrame(CRubikDoc& doc, QWidget* parent) : QMainWindow(parent), doc_(doc) {
  setWindowIcon(AppIcon());
  CreatePanes();
  HookUpLogForm();
  CreateMenus();
  CreateStatusBar();
  // Opens at 800 × 600, its smallest size; the 3D view takes any extra room.
  setMinimumSize(kClientWidth, kClientHeight);
  resize(kClientWidth, kClientHeight);
  // Centred on the primary screen; without one the window stays where the system put it.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  connect(&doc_, &CRubikDoc::titleChanged, this, &CMainFrame::UpdateTitle);
  // Any change the view reports marks the document unsaved.
  connect(view_, &view::CRubikView::documentModified, this, [this] { doc_.SetModifiedFlag(true); });
  // The counter and the menu states follow the model whenever the program is idle.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &CMainFrame::UpdateCommandUi);
  AttachDocument();
  UpdateTitle();
  UpdateCommandUi();
}

void CMainFrame::AttachDocument() {
  doc_.Attach(this);
  // Needs the game menu and exit action that CreateMenus made.
  InstallRecentFileMenu(Menu(QString::fromUtf8(cmd::kGameMenu)), Action(cmd::kAppExit), doc_);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::CreatePanes() {
  outer_ = new QSplitter(Qt::Horizontal, this);
  inner_ = new QSplitter(Qt::Vertical, outer_);
  view_ = new view::CRubikView(inner_);
  // The log and solving panes are kept under two names each; the pane pointers drive hiding and
  // sizing.
  logForm_ = CreateMoveLogPane(inner_, *view_);
  logPane_ = logForm_;
  solverForm_ = CreateSolverPane(outer_, *this);
  solverPane_ = solverForm_;
  inner_->addWidget(view_);
  inner_->addWidget(logPane_);
  outer_->addWidget(inner_);
  outer_->addWidget(solverPane_);
  // Neither splitter lets a drag shrink a pane to nothing; hiding is done only through the pane
  // toggles.
  for (QSplitter* s : {outer_, inner_}) s->setChildrenCollapsible(false);
  // A larger window widens and heightens the 3D view; the solving column and
  // the log row keep their sizes.
  outer_->setStretchFactor(0, 1);
  outer_->setStretchFactor(1, 0);
  inner_->setStretchFactor(0, 1);
  inner_->setStretchFactor(1, 0);
  setCentralWidget(outer_);
  view_->setFocus();
}

// The log form follows new games; the scrambles empty its log.
void CMainFrame::HookUpLogForm() {
  connect(this, &CMainFrame::newGameStarted, logForm_, &COpLogForm::OnNewGame);
  // The scrambles need the view and the log form, so they come after CreatePanes.
  scrambles_ = new ScrambleCommands(*view_, *logForm_, this);
  // Both scrambles and loaded files re-emit as cubeReplaced, so listeners follow one signal for
  // any new cube.
  connect(scrambles_, &ScrambleCommands::scrambled, this, &CMainFrame::cubeReplaced);
  connect(&doc_, &CRubikDoc::documentLoaded, this, &CMainFrame::cubeReplaced);
  // Esc drops typed turns still waiting, ends a slow scramble or a solve in
  // progress. (As a shortcut it takes Esc before the view's own key handling.)
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
    view_->DropTypedTurns();
    scrambles_->StopSlowScramble();
    solverForm_->StopSolve();
  });
  share_ = new ShareCommands(*view_, *logForm_, this);
  connect(this, &CMainFrame::stopRequested, share_, &ShareCommands::Stop);
  // Last, since the scramble commands it connects to were only just made.
  solverForm_->FollowScrambles();
}

// The first layout: the designed sizes at 800 × 600, or the pane sizes the
// user left last time. Later resizes go to the 3D view (stretch factors).
void CMainFrame::ApplyPaneSizes() {
  const QSize client = centralWidget()->size();
  const int w = client.width(), h = client.height();
  // Before the window has a size nothing is set and splittersReady_ stays false, so the next show
  // tries again.
  if (w <= 0 || h <= 0) return;
  // Rows of 4H/5 − 36 and H/5 + 36 for the H of the 800 × 600 window; the
  // rounding remainder and the handle go to the log row.
  const int designedH = h - (height() - kClientHeight);
  // For a 550-pixel client and a 5-pixel handle: 550 − (440 − 36) − 5 = 141 for the log row,
  // leaving 404 for the view.
  const int designedLog = designedH - (4 * designedH / 5 - 36) - inner_->handleWidth();
  const int designedSolver = kClientWidth - kViewColumnWidth - outer_->handleWidth();
  const int logHeight = std::clamp(storedLogHeight_ > 0 ? storedLogHeight_ : designedLog, 1, h / 2);
  // Stored sizes win when positive; either size is clamped to half the client, so the 3D view
  // keeps at least half.
  const int solverWidth = std::clamp(storedSolverWidth_ > 0 ? storedSolverWidth_ : designedSolver, 1, w / 2);
  inner_->setSizes({h - logHeight - inner_->handleWidth(), logHeight});
  outer_->setSizes({w - solverWidth - outer_->handleWidth(), solverWidth});
  // From here ApplyLayout applies stored sizes at once instead of waiting for the first show.
  splittersReady_ = true;
}

void CMainFrame::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!splittersReady_) {
    // Activating the layout first gives the central widget its real size before ApplyPaneSizes
    // measures it.
    if (layout()) layout()->activate();
    ApplyPaneSizes();
  }
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  UpdateSizeGrip();
}

void CMainFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) UpdateSizeGrip();
}

// A window that cannot be resized (fixed, maximised, full screen) shows no size grip.
void CMainFrame::UpdateSizeGrip() {
  statusBar()->setSizeGripEnabled(minimumSize() != maximumSize() && !isMaximized() && !isFullScreen());
}

WindowLayout CMainFrame::Layout() const {
  WindowLayout l;
  // When maximised or full screen the restore size is saved, not the screen-sized frame.
  const QRect normal = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
  l.width = normal.width();
  l.height = normal.height();
  l.maximised = isMaximized();
  l.solverWidth = PaneSize(solverPane_, outer_, outerSizes_);
  l.logHeight = PaneSize(logPane_, inner_, innerSizes_);
  return l;
}

// A hidden pane's size is the one it comes back with.
int CMainFrame::PaneSize(const QWidget* pane, const QSplitter* splitter, const QList<int>& remembered) {
  // Index 1 is the pane: each splitter holds the view side first.
  if (!pane->isHidden()) return splitter->sizes().value(1);
  // A pane never hidden through TogglePane has an empty list, and value(1) then gives 0.
  return remembered.value(1);
}

void CMainFrame::ApplyLayout(const WindowLayout& l) {
  if (l.width > 0 && l.height > 0) {
    // A stored size below 800 × 600 is raised to it.
    resize(std::max(l.width, kClientWidth), std::max(l.height, kClientHeight));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - rect().center());
  }
  // Kept for ApplyPaneSizes, whether it runs now or at the first show.
  storedSolverWidth_ = l.solverWidth;
  storedLogHeight_ = l.logHeight;
  // A negative value leaves the view's current setting.
  if (l.smoothEdges >= 0) view_->SetSmoothEdges(l.smoothEdges != 0);
  if (splittersReady_) ApplyPaneSizes();
  // Maximised after the resize, so the stored size becomes the restore size.
  if (l.maximised) setWindowState(windowState() | Qt::WindowMaximized);
}

void CMainFrame::CreateMenus() {
  for (const cmd::CommandSpec& c : cmd::Commands()) {
    QMenu* menu = nullptr;
    const QString path = QString::fromUtf8(c.menu);
    if (!path.isEmpty()) {
      QString sofar;
      // A path "A/B" makes "A" on the menu bar, then "A/B" under it. Each level is made once and
      // keyed by its untranslated path.
      for (const QString& part : path.split('/')) {
        const QString parentPath = sofar;
        sofar = sofar.isEmpty() ? part : sofar + '/' + part;
        if (!menus_.contains(sofar)) {
          // Menus are found by their Chinese paths; the title is the translated path's last level.
          const QString title = CommandText(sofar.toUtf8().constData()).section('/', -1);
          QMenu* created = parentPath.isEmpty() ? menuBar()->addMenu(title)
                                                : menus_.value(parentPath)->addMenu(title);
          menus_.insert(sofar, created);
          // States are refreshed just before a menu opens, not only when the loop goes idle.
          connect(created, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUi);
        }
      }
      menu = menus_.value(path);
    }
    // An id of 0 marks a separator in its menu.
    if (c.id == 0) {
      if (menu) menu->addSeparator();
      continue;
    }
    auto* action = new QAction(CommandText(c.text), this);
    action->setObjectName(QStringLiteral("command%1").arg(c.id));
    action->setData(c.id);
    action->setCheckable(c.checkable);
    // An empty prompt gives no status tip.
    action->setStatusTip(*c.prompt ? CommandText(c.prompt) : QString());
    // The eight themes are one exclusive choice: radio marks.
    if (cmd::ThemeOfCommand(c.id) >= 0) {
      // The group makes the theme items exclusive; the check itself is still set by
      // CommandChecked.
      if (!themeGroup_) themeGroup_ = new QActionGroup(this);
      themeGroup_->addAction(action);
    }
    QList<QKeySequence> keys;
    for (const char* k : c.keys)
      if (k) keys.append(QKeySequence(QString::fromLatin1(k)));
    action->setShortcuts(keys);
    // Shortcuts fire anywhere in the window, including the panes.
    action->setShortcutContext(Qt::WindowShortcut);
    const int id = c.id;
    // Every trigger goes through RunCommand, which rechecks enablement.
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    if (menu)
      menu->addAction(action);
    else
      addAction(action);  // keys only
    actions_.insert(id, action);
  }
}

void CMainFrame::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  capsPane_ = new QLabel(bar);
  capsPane_->setObjectName("capsLockPane");
  // Each pane is as wide as its text plus 8 pixels, so the status bar does not jump as texts
  // appear.
  capsPane_->setMinimumWidth(capsPane_->fontMetrics().horizontalAdvance(CapsLockText()) + 8);
  hintPane_ = new QLabel(tr("滑动鼠标左键转动魔方，滑动右键翻动魔方，滚动滑轮缩放魔方"), bar);
  hintPane_->setObjectName("hintPane");
  counterPane_ = new QLabel(bar);
  counterPane_->setObjectName("moveCounterPane");
  counterPane_->setMinimumWidth(
      counterPane_->fontMetrics().horizontalAdvance(CounterText(QStringLiteral("XXXXXXX"))) + 8);
  messagePane_ = new QLabel(bar);
  messagePane_->setObjectName("messagePane");
  for (QLabel* pane : {capsPane_, hintPane_, counterPane_, messagePane_}) {
    pane->setFrameShape(QFrame::Panel);
    pane->setFrameShadow(QFrame::Sunken);
  }
  bar->addWidget(capsPane_);
  bar->addWidget(hintPane_);
  bar->addWidget(counterPane_);
  // The message pane alone takes spare width; the speed slider sits at the right end as a
  // permanent widget.
  bar->addWidget(messagePane_, 1);
  speedSlider_ = new TurnSpeedSlider(bar);
  bar->addPermanentWidget(speedSlider_);
  connect(share_, &ShareCommands::statusMessage, messagePane_, &QLabel::setText);
  // A problem with the settings store is shown from the start.
  if (!SettingsStoreUsable()) messagePane_->setText(SettingsStoreProblemText());
}

bool CMainFrame::event(QEvent* event) {
  // Menu prompts go to the message pane (the last one), not over the other panes.
  if (event->type() == QEvent::StatusTip) {
    // Handled here rather than by QMainWindow, which would show the tip as a temporary status
    // message over the panes.
    messagePane_->setText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

void CMainFrame::UpdateTitle() {
  setWindowTitle(doc_.Title() + " - " + tr("Rovan魔方求解"));
}

QString CMainFrame::CapsLockText() { return tr("大写"); }
QString CMainFrame::CounterText(const QString& count) { return tr("游戏步数 = %1").arg(count); }

// Commands that put another cube in the view or turn it: off while a solve
// works on the cube.
static bool ChangesCube(int id) {
  static constexpr int kIds[] = {cmd::kInitialState, cmd::kFileNew,      cmd::kFileOpen,
                                 cmd::kEditUndo,     cmd::kEditRedo,     cmd::kSlowScramble,
                                 cmd::kFastScramble, cmd::kRandomStateScramble};
  // NewGameOrder is nonzero for the new-game commands, which also replace the cube.
  return cmd::NewGameOrder(id) || std::find(std::begin(kIds), std::end(kIds), id) != std::end(kIds);
}

bool CMainFrame::CommandEnabled(int id) const {
  // Checked first, so even the always-enabled new-game commands are off during a solve.
  if (solverForm_ && solverForm_->Solving() && ChangesCube(id)) return false;
  // New-game and theme commands have no table entry; they are enabled whenever the check above
  // passes.
  if (cmd::NewGameOrder(id) || cmd::ThemeOfCommand(id) >= 0) return true;
  const Handler* h = FindHandler(id);
  return h && h->enabled(*this);
}

bool CMainFrame::CommandChecked(int id) const {
  const int theme = cmd::ThemeOfCommand(id);
  // Theme items are checked when their theme is the current one.
  if (theme >= 0) return theme == theme_;
  const Handler* h = FindHandler(id);
  return h && h->checked(*this);
}

void CMainFrame::UpdateCommandUi() {
  for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
    it.value()->setEnabled(CommandEnabled(it.key()));
    // Only checkable items get a check state.
    if (it.value()->isCheckable()) it.value()->setChecked(CommandChecked(it.key()));
  }
  counterPane_->setText(CounterText(QString::number(view_->Cube().MoveCount())));
  capsPane_->setText(IsCapsLockOn() ? CapsLockText() : QString());
}

void CMainFrame::RunCommand(int id) {
  // Checked again because the state may have changed since the last UI update.
  if (!CommandEnabled(id)) return;
  if (const int order = cmd::NewGameOrder(id)) {
    OnNewGame(order);
  } else if (const int theme = cmd::ThemeOfCommand(id); theme >= 0) {
    OnTheme(theme);
  } else if (id == cmd::kAppExit) {
    close();
  } else if (const Handler* h = FindHandler(id); h && h->run) {
    (this->*(h->run))();
  }
  // Menu states and the counter reflect the command at once, without waiting for idle.
  UpdateCommandUi();
}

// --- Commands -------------------------------------------------------------

void CMainFrame::OnNewGame(int order) {
  // The view is rebuilt for the order, keeping the current projection setting.
  view_->ShowView(order, projection_);
  view_->ResetTrackball();
  view_->Cube().Init();
  view_->Redraw();
  // A new game is a new document: saving it must not replace the last game's file.
  doc_.SetPathName(QString());
  doc_.SetModifiedFlag(false);
  // newGameStarted goes first so the log and the solving form know the order when cubeReplaced
  // arrives.
  emit newGameStarted(order);
  emit cubeReplaced();
}

// Same order and document; only the cube and the trackball are reset.
void CMainFrame::OnInitialState() {
  view_->ResetTrackball();
  view_->Cube().Init();
  view_->Redraw();
  emit cubeReplaced();
}

void CMainFrame::OnFileNew() { doc_.OnFileNew(); }
void CMainFrame::OnFileOpen() { doc_.OnFileOpen(); }
void CMainFrame::OnFileSave() { doc_.OnFileSave(); }
void CMainFrame::OnFileSaveAs() { doc_.OnFileSaveAs(); }

void CMainFrame::OnEditUndo() {
  view_->Cube().UndoLast();
  view_->Redraw();
}

void CMainFrame::OnEditRedo() {
  view_->Cube().RedoNext();
  view_->Redraw();
}

void CMainFrame::OnSlowScramble() { scrambles_->SlowScramble(); }
void CMainFrame::OnFastScramble() { scrambles_->FastScramble(); }
void CMainFrame::OnRandomStateScramble() { scrambles_->RandomStateScramble(); }
void CMainFrame::OnOptimalSolve() { solverForm_->Optimal(); }

void CMainFrame::OnCopyStandardSolution() {
  // The moves from the log cursor onward, written as text for the cube's order.
  const std::string text = model::ToStandardSolutionText(view_->Cube().Order(), logForm_->Log().MovesFromCursor());
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}
void CMainFrame::OnExportImage() { share_->ExportImage(); }
void CMainFrame::OnExportAnimation() { share_->ExportAnimation(); }
void CMainFrame::OnCopyShareLink() { share_->CopyShareLink(); }

void CMainFrame::OnOptions() {
  {
    CPreferencesDlg dialog(this);  // writes the store when it goes out of scope
    dialog.exec();
  }
  // Runs after the dialog's scope ends, so the slider reads the settings the dialog wrote.
  speedSlider_->FollowSettings();
}

void CMainFrame::OnTheme(int theme) {
  theme_ = theme;
  view_->ChooseTheme(theme);
}

void CMainFrame::OnProjectionView() {
  // Also guarded here because only order 3 supports the projection view.
  if (view_->Cube().Order() != 3) return;
  projection_ = !projection_;
  // Kept in the shared appearance as well as in projection_.
  view::gAppearance.projection = projection_;
  view_->ApplyProjectionCamera(projection_);
  view_->Redraw();
}

void CMainFrame::OnSunlight() {
  sunlight_ = !sunlight_;
  view_->SetSunlight(sunlight_);
}

void CMainFrame::OnSmoothEdges() {
  view_->SetSmoothEdges(!view_->SmoothEdges());
  // The new setting is saved at once.
  SaveSmoothEdges(view_->SmoothEdges());
}

// The pane comes back at its own size; the 3D view gives up the room, which
// may have changed meanwhile with the window's size.
void CMainFrame::TogglePane(QWidget* pane, QSplitter* splitter, QList<int>& remembered) {
  if (!pane->isHidden()) {
    remembered = splitter->sizes();
    pane->hide();
  } else {
    // With the pane hidden, the view side holds the whole splitter length.
    const int total = splitter->sizes().value(0);
    pane->show();
    if (remembered.size() == 2) {
      // Say remembered is {500, 300}, the view side 700, the handle 5: own = min(300, 694) = 300,
      // giving {395, 300}. A shrunken window caps the pane so the view keeps at least one pixel.
      const int own = std::min(remembered[1], std::max(total - splitter->handleWidth() - 1, 1));
      splitter->setSizes({total - own - splitter->handleWidth(), own});
    }
  }
}

void CMainFrame::OnToggleSolverPane() { TogglePane(solverPane_, outer_, outerSizes_); }
void CMainFrame::OnToggleLogPane() { TogglePane(logPane_, inner_, innerSizes_); }

void CMainFrame::OnBackgroundNone() {
  // Flips the flag; the item is checked while no background is shown.
  view::gAppearance.background = !view::gAppearance.background;
  view_->Redraw();
}

void CMainFrame::OnBackgroundCustom() {
  const QString path = QFileDialog::getOpenFileName(
      this, tr("打开图形文件"), QString(),
      tr("图形文件 (.bmp.gif.jpg.tga) (*.bmp *.jpg *.tga *.gif);;BMP (*.bmp) (*.bmp);;"
         "GIF (*.gif) (*.gif);;JPG (*.jpg) (*.jpg);;TGA (*.tga) (*.tga);;所有文件 (*.*) (*)"));
  // A cancelled dialog returns an empty path, which changes nothing.
  if (path.isEmpty()) return;
  view_->LoadBackgroundFile(path);
}

void CMainFrame::OnAppAbout() {
  CAboutDlg dialog(this);
  dialog.exec();
}

void CMainFrame::OnHelp() {
  CDlgHelp dialog(this);
  dialog.exec();
}

void CMainFrame::OnPrevPane() {
  QList<QWidget*> panes;
  // The order view, log, solver is what "previous" steps backwards through; hidden panes are
  // skipped.
  for (QWidget* w : {static_cast<QWidget*>(view_), logPane_, solverPane_})
    if (!w->isHidden()) panes.append(w);
  int current = 0;
  for (int i = 0; i < panes.size(); ++i)
    if (panes[i]->isAncestorOf(focusWidget()) || panes[i] == focusWidget()) current = i;
  // With three visible panes and the focus in the log (1): (1 + 3 − 1) % 3 = 0, the view; from the
  // view it wraps to the solving form.
  QWidget* target = panes[(current + panes.size() - 1) % panes.size()];
  target->setFocus(Qt::OtherFocusReason);
}

// --- Close ----------------------------------------------------------------

void CMainFrame::closeEvent(QCloseEvent* event) {
  model::WCube& cube = view_->Cube();
  // The abort flag tells the two passes apart: unset means this is the first close request.
  if (!cube.abortAnimation) {
    // First pass: stop running work, then ask again once it has unwound.
    view_->stopFlag = 1;
    cube.abortAnimation = 1;
    emit stopRequested();
    // The close is re-posted, so it runs again after pending events let the work unwind.
    QTimer::singleShot(0, this, &QWidget::close);
    event->ignore();
    return;
  }
  // Clearing the flag here keeps the document from asking to save.
  doc_.SetModifiedFlag(false);  // the program never asks to save on exit
  event->accept();
}

}  // namespace shell
