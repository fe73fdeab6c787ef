#include "view/TurnBacklog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QShortcutEvent>
#include <algorithm>
#include <array>

#include "model/MoveNotation.h"
#include "model/WCube.h"

namespace view {

namespace {

// Input that could start other work on the cube (a mouse turn, a menu
// command, a button): held while turns play.
constexpr std::array kHeldInput{
    QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
    QEvent::MouseMove,        QEvent::Wheel,              QEvent::ContextMenu,
    QEvent::TabletPress,      QEvent::TabletRelease,      QEvent::TabletMove,
    QEvent::TouchBegin,       QEvent::TouchUpdate,        QEvent::TouchEnd,
    QEvent::Shortcut,         QEvent::NonClientAreaMouseButtonPress,
    QEvent::NonClientAreaMouseButtonRelease,              QEvent::NonClientAreaMouseButtonDblClick,
};

bool IsKey(QEvent::Type type) { return type == QEvent::KeyPress || type == QEvent::KeyRelease; }

}  // namespace

TurnBacklog::TurnBacklog(model::WCube& cube, QObject& keyReceiver, std::function<void()> redraw)
    : cube_(cube), keyReceiver_(keyReceiver), redraw_(std::move(redraw)) {}

TurnBacklog::~TurnBacklog() {
  if (playing_ && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void TurnBacklog::Add(QueuedTurn turn) {
  queue_.push_back(std::move(turn));
  if (!playing_) Play();
}

bool TurnBacklog::DropTyped() {
  const auto before = queue_.size();
  queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [](const QueuedTurn& t) { return t.typed; }),
               queue_.end());
  return queue_.size() != before;
}

void TurnBacklog::Pump() {
  // Inside the delivery of a posted event (a key posted to the view) the event
  // loop does not look at the posted events again until something new is
  // posted: deliver them here.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TurnBacklog::Play() {
  playing_ = true;
  QCoreApplication::instance()->installEventFilter(this);
  while (!queue_.empty()) {
    const QueuedTurn turn = std::move(queue_.front());
    queue_.pop_front();
    const bool animate = turn.animate && !Hurry() && !cube_.abortAnimation;
    // Instant turns of a backlog sound only at its end.
    const int sound = animate || queue_.empty() ? turn.sound : 0;
    model::ApplyCommand(cube_, turn.token, animate ? 1 : 0, turn.record, sound);
    redraw_();
    if (!animate) Pump();  // the window answers between instant turns too
  }
  QCoreApplication::instance()->removeEventFilter(this);
  playing_ = false;
  DeliverHeldInput();
}

bool TurnBacklog::eventFilter(QObject* receiver, QEvent* event) {
  const QEvent::Type type = event->type();
  bool hold = std::find(kHeldInput.begin(), kHeldInput.end(), type) != kHeldInput.end();
  // Keys reach the focus widget through its window; keys for the view queue
  // turns (or drop them), keys for any other widget wait.
  if (IsKey(type)) hold = receiver != &keyReceiver_ && !receiver->isWindowType();
  // Esc as the window's shortcut stops work (and drops typed turns) rather than starting any.
  if (type == QEvent::Shortcut && static_cast<QShortcutEvent*>(event)->key() == QKeySequence(Qt::Key_Escape))
    hold = false;
  if (!hold) return false;
  held_.push_back({QPointer<QObject>(receiver), std::unique_ptr<QEvent>(event->clone())});
  return true;
}

void TurnBacklog::DeliverHeldInput() {
  std::vector<HeldEvent> held;
  held.swap(held_);
  for (HeldEvent& h : held)
    if (h.receiver) QCoreApplication::postEvent(h.receiver, h.event.release());
}

}  // namespace view
