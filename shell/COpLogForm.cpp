/*
 * Builds and drives the move-log form. A static table of fifteen button specs yields the button
 * row, and every click goes through PressButton, which either turns the whole cube or calls a
 * playback handler. Steps and jumps are worked out by the strip and its log, and this form applies
 * the resulting commands to the 3D view; single steps arrive as queued signals. Two timers, one
 * per demonstration direction, tick the shared demo state, and SyncDemos keeps both buttons and
 * timers in line with it after every press or tick.
 */
#include "shell/COpLogForm.h"

#include <algorithm>

#include "model/MoveLog.h"
#include "settings/Settings.h"
#include "shell/CButtonST.h"
#include "shell/CCharSetCtrl.h"
#include "shell/ScrambleLine.h"
#include "shell/Texts.h"
#include "view/CRubikView.h"

namespace shell {

using movelog::Demo;
using movelog::WholeRotation;

namespace {
constexpr int kZAxis = 2;
// Window timers never fire faster than this; an interval of 0 would spin.
constexpr int kMinTimerMs = 10;
}  // namespace

// One button of the row: its caption, tooltip and how much lighter it turns
// under the pointer; rotation buttons name their rotation, the others their handler.
struct COpLogForm::ButtonSpec {
  int id;
  const char* caption;  // null: set by the demonstration state
  const char* tooltip;
  int hoverOffset;
  int rotation;                  // a WholeRotation, or −1
  void (COpLogForm::*press)();  // for the playback buttons
};

// Built once, on the first call. The order of entries is the left-to-right order of the row, and
// CreateButtons, LayOut, ButtonIds and Button all index it in step with buttons_.
const std::array<COpLogForm::ButtonSpec, COpLogForm::kButtonCount>& COpLogForm::Buttons() {
  using F = COpLogForm;
  static const std::array<ButtonSpec, kButtonCount> buttons = {{
      {kRotateX, "x", QT_TR_NOOP("X轴----整个魔方绕X轴顺时针旋转90度"), 90, int(WholeRotation::X), nullptr},
      {kRotateX2, "x2", QT_TR_NOOP("X轴----整个魔方绕X轴顺时针旋转180°"), 30, int(WholeRotation::X2), nullptr},
      {kRotateXPrime, "x'", QT_TR_NOOP("X轴----整个魔方绕X轴逆时针旋转90°"), 30, int(WholeRotation::XPrime), nullptr},
      {kRotateY, "y", QT_TR_NOOP("Y轴----整个魔方绕Y轴顺时针旋转90°"), 30, int(WholeRotation::Y), nullptr},
      {kRotateY2, "y2", QT_TR_NOOP("Y轴----整个魔方绕Y轴顺时针旋转180°"), 30, int(WholeRotation::Y2), nullptr},
      {kRotateYPrime, "y'", QT_TR_NOOP("Y轴----整个魔方绕Y轴逆时针旋转90°"), 30, int(WholeRotation::YPrime), nullptr},
      {kRotateZ, "z", QT_TR_NOOP("Z轴----整个魔方绕Z轴顺时针旋转90°"), 30, int(WholeRotation::Z), nullptr},
      {kRotateZ2, "z2", QT_TR_NOOP("Z轴----整个魔方绕Z轴顺时针旋转180°"), 30, int(WholeRotation::Z2), nullptr},
      {kRotateZPrime, "z'", QT_TR_NOOP("Z轴----整个魔方绕Z轴逆时针旋转90°"), 30, int(WholeRotation::ZPrime), nullptr},
      {kJumpToStart, "|<", QT_TR_NOOP("后退到起点"), 130, -1, &F::OnJumpToStart},
      {kStepBack, "<", QT_TR_NOOP("后退一步"), 130, -1, &F::OnStepBack},
      {kStepForward, ">", QT_TR_NOOP("前进一步"), 130, -1, &F::OnStepForward},
      {kJumpToEnd, ">|", QT_TR_NOOP("前进到终点"), 130, -1, &F::OnJumpToEnd},
      {kReverseDemo, nullptr, nullptr, 130, -1, &F::OnReverseDemo},
      {kForwardDemo, nullptr, nullptr, 130, -1, &F::OnForwardDemo},
  }};
  return buttons;
}

std::array<int, COpLogForm::kButtonCount> COpLogForm::ButtonIds() {
  std::array<int, kButtonCount> ids{};
  for (int i = 0; i < kButtonCount; ++i) ids[i] = Buttons()[i].id;
  return ids;
}

COpLogForm::COpLogForm(view::CRubikView& view, QWidget* parent) : QWidget(parent), view_(view) {
  setObjectName(QStringLiteral("moveLogPane"));
  strip_ = new CCharSetCtrl(this);
  scramble_ = new ScrambleLine(this);
  // Hidden from the start so that LayOut gives the strip the full height below the buttons until a
  // scramble is shown.
  scramble_->hide();
  // The buttons must exist before SyncDemos runs, because it writes the captions and tooltips that
  // the two demonstration specs leave null.
  CreateButtons();
  // The posted step: played after the handler that moved the cursor has
  // returned, in posting order.
  connect(strip_, &CCharSetCtrl::stepPosted, this, &COpLogForm::PlayPostedStep, Qt::QueuedConnection);
  connect(&forwardTimer_, &QTimer::timeout, this, [this] { OnDemoTimer(Demo::Forward); });
  connect(&reverseTimer_, &QTimer::timeout, this, [this] { OnDemoTimer(Demo::Reverse); });
  SyncDemos();
  LayOut();
}

COpLogForm::~COpLogForm() = default;

void COpLogForm::CreateButtons() {
  for (int i = 0; i < kButtonCount; ++i) {
    const ButtonSpec& spec = Buttons()[i];
    auto* button = new CButtonST(spec.caption ? QString::fromUtf8(spec.caption) : QString(), this);
    // Object names carry the id, so kRotateX gives "button1005".
    button->setObjectName(QStringLiteral("button%1").arg(spec.id));
    button->OffsetColor(CButtonST::kBkIn, spec.hoverOffset, false);
    button->EnableBalloonTooltip();
    if (spec.tooltip) button->SetTooltipText(tr(spec.tooltip));
    const int id = spec.id;
    // The id, not the index, is captured, so PressButton looks the spec up again on each click.
    connect(button, &QPushButton::clicked, this, [this, id] { PressButton(id); });
    buttons_[i] = button;
  }
}

CButtonST* COpLogForm::Button(int id) const {
  // This is a linear search over the specs, and an id not in the table gives null.
  for (int i = 0; i < kButtonCount; ++i)
    if (Buttons()[i].id == id) return buttons_[i];
  return nullptr;
}

const movelog::MoveLog& COpLogForm::Log() const { return strip_->Log(); }

void COpLogForm::resizeEvent(QResizeEvent*) { LayOut(); }

// The buttons share the top row evenly; the strip takes the rest, full width,
// but for the scramble's line at the bottom when it shows.
void COpLogForm::LayOut() {
  const int w = width();
  for (int i = 0; i < kButtonCount; ++i) {
    // Integer division spreads the remainder. With a width of 100, button 0 spans 0–6 and button 1
    // spans 6–13, and the last right edge is exactly the width, so no pixel is left over.
    const int left = w * i / kButtonCount;
    const int right = w * (i + 1) / kButtonCount;
    buttons_[i]->setGeometry(left, 1, right - left, kButtonRowHeight - 2);
  }
  const int scrambleHeight = scramble_->isHidden() ? 0 : scramble_->sizeHint().height();
  // The clamp gives the strip zero height, not a negative one, on a form shorter than the button
  // row. At a height of 200 with the scramble hidden, the strip gets 177.
  const int stripHeight = std::max(0, height() - kButtonRowHeight - scrambleHeight);
  strip_->setGeometry(0, kButtonRowHeight, w, stripHeight);
  scramble_->setGeometry(0, kButtonRowHeight + stripHeight, w, scrambleHeight);
}

void COpLogForm::ShowScramble(const QString& standardText) {
  if (standardText.isEmpty()) {  // no turns (a count of 0), nothing to copy
    HideScramble();
    return;
  }
  scramble_->SetText(standardText);
  scramble_->show();
  LayOut();
}

void COpLogForm::HideScramble() {
  scramble_->hide();
  LayOut();
}

void COpLogForm::PressButton(int id) {
  for (const ButtonSpec& spec : Buttons()) {
    if (spec.id != id) continue;
    // A non-negative rotation selects the rotation path, and every playback spec carries −1 and a
    // handler. An id that matches no spec is ignored.
    if (spec.rotation >= 0)
      OnRotationButton(static_cast<WholeRotation>(spec.rotation));
    else
      (this->*spec.press)();
    return;
  }
}

// --- Loading --------------------------------------------------------------

bool COpLogForm::LoadSequence(const std::vector<std::string>& tokens) {
  // A refused load returns before the repaint and the focus change, so the strip is left as it
  // was.
  if (!strip_->Log().LoadSequence(tokens)) return false;
  strip_->update();
  strip_->setFocus(Qt::OtherFocusReason);
  return true;
}

void COpLogForm::ClearLog() {
  strip_->Log().ClearLog();
  strip_->update();
  update();
}

void COpLogForm::OnNewGame(int) { ClearLog(); }

void COpLogForm::StopDemonstration() {
  // Each press toggles a running demonstration off through PressDemo and SyncDemos, just like a
  // click, so its timer stops and its caption changes with it.
  if (demo_.running(Demo::Reverse)) PressButton(kReverseDemo);
  if (demo_.running(Demo::Forward)) PressButton(kForwardDemo);
}

// --- Rotations ------------------------------------------------------------

void COpLogForm::Rotate(WholeRotation rotation) {
  // The view turns first; the log is then re-lettered for the cube's order, so its letters match
  // the turned cube before the strip repaints.
  view_.ApplyCommand(movelog::RotationToken(rotation), 1, 0, 1);
  strip_->Log().Relabel(rotation, view_.Cube().Order());
  strip_->update();
}

void COpLogForm::RelabelX2() {
  strip_->Log().RelabelX2(view_.Cube().Order());
  strip_->update();
}

void COpLogForm::OnRotationButton(WholeRotation rotation) {
  Rotate(rotation);
  strip_->setFocus(Qt::OtherFocusReason);
  view_.update();
}

// --- Playback -------------------------------------------------------------

void COpLogForm::PlayPostedStep(int cell, int forwardMode) {
  // The log turns the cell and mode into command text. repaint, not update, draws the turn at once
  // instead of waiting for a later paint event.
  view_.ApplyCommand(Log().PostedText({cell, forwardMode}), 1, 0, 1);
  view_.repaint();
}

void COpLogForm::OnStepForward() { strip_->PressStepForward(); }
void COpLogForm::OnStepBack() { strip_->PressStepBack(); }
void COpLogForm::OnJumpToEnd() { ApplyJump(strip_->JumpToEnd()); }
void COpLogForm::OnJumpToStart() { ApplyJump(strip_->JumpToStart()); }

// A jump turns at once, silently, and ends with one Z-axis sound.
void COpLogForm::ApplyJump(const movelog::MoveLog::Jump& jump) {
  // A jump the log reports as not done turns nothing and plays no sound.
  if (!jump.done) return;
  for (const std::string& command : jump.commands) view_.ApplyCommand(command, 0, 0, 0);
  // A cube without a presenter is still turned; it only gets no sound.
  if (model::TurnPresenter* presenter = view_.Cube().Presenter()) presenter->PlayAxisSound(kZAxis);
  view_.update();
}

// --- Demonstrations -------------------------------------------------------

void COpLogForm::PressDemo(Demo demo) {
  // An empty log leaves the demonstration state untouched, so no timer starts and no caption
  // changes.
  if (Log().IsEmpty()) return;
  demo_.Press(demo);
  SyncDemos();
}

void COpLogForm::OnDemoTimer(Demo demo) {
  // The state decides from the log whether this tick moves a step. If the state no longer reports
  // the demonstration as running afterwards, the SyncDemos call below stops the timer and restores
  // the button.
  if (demo_.Tick(demo, Log())) {
    if (demo == Demo::Forward)
      OnStepForward();
    else
      OnStepBack();
  }
  SyncDemos();
}

void COpLogForm::SyncDemos() {
  for (const Demo demo : {Demo::Forward, Demo::Reverse}) {
    const bool running = demo_.running(demo);
    const movelog::DemoButtonLook look = movelog::DemoLook(demo, running);
    CButtonST* button = Button(demo == Demo::Forward ? kForwardDemo : kReverseDemo);
    // The caption and tooltip come from the look for this direction and running state, so a
    // running button shows its stop look.
    button->setText(QString::fromUtf8(look.caption));
    button->SetTooltipText(CoreText("movelog", look.tooltip));
    // Only an inactive timer is started, so a tick never restarts the countdown.
    QTimer& timer = demo == Demo::Forward ? forwardTimer_ : reverseTimer_;
    // The interval is read when a demonstration starts.
    if (running && !timer.isActive())
      timer.start(std::max(settings::gSettings.maxInterval, kMinTimerMs));
    else if (!running)
      timer.stop();
  }
}

}  // namespace shell
