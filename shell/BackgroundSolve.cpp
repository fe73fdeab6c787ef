/*
 * Runs one solve at a time through the controller and follows it from the GUI thread. Start hands
 * the input to the controller, keeps the returned job id and starts a 25 ms timer whose Poll reads
 * a snapshot. Once 300 ms have passed, Poll shows progress, and when the job stops running it
 * calls End. End is the one place that clears running_, stops the timer, hides the indicator and
 * removes the application-wide event filter that Start installed. Stop also reaches End, so a
 * result that arrives later is never delivered. While running, the filter swallows presses aimed
 * at guarded widgets or their children.
 */
#include "shell/BackgroundSolve.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "shell/Texts.h"

namespace shell {

namespace {
constexpr int kPollMs = 25;
// Quick solves finish without the indicator flashing up.
constexpr int kIndicatorDelayMs = 300;
}  // namespace

// The QObject parent is the indicator's parent, so this object and the indicator widgets it builds
// are deleted along with that widget.
BackgroundSolve::BackgroundSolve(QWidget* indicatorParent) : QObject(indicatorParent) {
  indicator_ = new QWidget(indicatorParent);
  indicator_->setObjectName("solveIndicator");
  auto* row = new QHBoxLayout(indicator_);
  row->setContentsMargins(0, 0, 0, 0);
  bar_ = new QProgressBar(indicator_);
  bar_->setRange(0, 0);  // busy: a solve cannot say how far it has come
  bar_->setTextVisible(false);
  bar_->setMaximumWidth(40);
  bar_->setMaximumHeight(14);
  label_ = new QLabel(indicator_);
  stopButton_ = new QPushButton(tr("停止"), indicator_);
  stopButton_->setObjectName("solveStop");
  row->addWidget(bar_);
  row->addWidget(label_, 1);
  row->addWidget(stopButton_);
  indicator_->hide();
  // The stop button goes through Stop, so it ends the solve for the window at once, like an
  // external Stop call.
  connect(stopButton_, &QPushButton::clicked, this, &BackgroundSolve::Stop);
  poll_.setInterval(kPollMs);
  connect(&poll_, &QTimer::timeout, this, &BackgroundSolve::Poll);
}

BackgroundSolve::~BackgroundSolve() {
  // The filter is only installed between Start and End, so it is only removed here if a solve is
  // still running.
  if (running_) qApp->removeEventFilter(this);
}

void BackgroundSolve::Start(orchestration::SolveInput input) {
  // A Start while running is ignored and its input is dropped; the running solve keeps going.
  if (running_) return;
  running_ = true;
  // The job id lets Poll tell snapshots of this job from those of an earlier, stopped one.
  job_ = controller_.Start(std::move(input));
  clock_.start();
  poll_.start();
  // The filter is installed on the whole application because presses reach the children of guarded
  // widgets, not only the widgets themselves.
  qApp->installEventFilter(this);
}

void BackgroundSolve::Stop() {
  if (!running_) return;
  controller_.Stop();
  End();
}

void BackgroundSolve::End() {
  running_ = false;
  poll_.stop();
  indicator_->hide();
  qApp->removeEventFilter(this);
  // Poll calls End before delivering a result, which is why onEnded always runs before onFinished.
  if (onEnded) onEnded();
}

void BackgroundSolve::Poll() {
  const orchestration::SolveController::State state = controller_.Snapshot();
  // A snapshot belonging to another job id changes nothing; the timer keeps polling.
  if (state.job != job_) return;
  if (state.running) {
    if (clock_.elapsed() >= kIndicatorDelayMs) {
      ShowProgress(state.step, state.search);
      if (onProgress) onProgress(state, clock_.elapsed() / 1000.0);
    }
    return;
  }
  End();
  // A job that stopped without a result ends with onEnded only.
  if (state.result && onFinished) onFinished(*state.result);
}

void BackgroundSolve::ShowProgress(const char* step, const orchestration::OptimalProgress& search) {
  const QString seconds = QString::number(clock_.elapsed() / 1000.0, 'f', 1);
  const QString name = step ? CoreText("orchestration", step) : QString();
  QString text = tr("正在%1… %2 秒").arg(name, seconds);
  // The optimal solve's table build tells how far it has come.
  if (search.tablePercent >= 0) text += tr("，%1%").arg(search.tablePercent);
  label_->setText(text);
  // With tablePercent 42 the bar becomes 0..100 showing 42; with a negative value it returns to
  // the 0..0 busy range.
  bar_->setRange(0, search.tablePercent >= 0 ? 100 : 0);
  if (search.tablePercent >= 0) bar_->setValue(search.tablePercent);
  indicator_->show();
}

bool BackgroundSolve::IsGuarded(QObject* object) const {
  for (QWidget* w : guarded_)
    for (QObject* o = object; o; o = o->parent())
      if (o == w) return true;
  return false;
}

bool BackgroundSolve::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
      // Returning true consumes the event. Only presses, double clicks and key presses are
      // blocked; releases, moves and wheel events still pass.
      if (running_ && IsGuarded(watched)) return true;
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace shell
