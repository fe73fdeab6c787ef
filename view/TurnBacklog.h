#pragma once
// The turns the 3D view plays one after another: typed keys, and any command
// that arrives while they play. While a turn animates the window keeps
// repainting, closing and taking typed keys; mouse input, menu keys and key
// input for other widgets wait and are delivered once the queue is empty, so
// nothing else changes the cube in the middle of a turn. A long backlog is
// played without animation; Esc drops the typed turns not yet started.
#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QEvent;

namespace model {
class WCube;
}

namespace view {

struct QueuedTurn {
  std::string token;
  int animate = 1;
  int record = 1;
  int sound = 1;
  bool typed = true;  // typed keys may be dropped with Esc; other commands may not
};

class TurnBacklog : public QObject {
 public:
  // With more turns than this waiting behind it, a turn is played without
  // animation (and one that is animating ends at once).
  static constexpr int kAnimatedBacklog = 8;

  // `keyReceiver` is the view: its keys are let through while turns play.
  TurnBacklog(model::WCube& cube, QObject& keyReceiver, std::function<void()> redraw);
  ~TurnBacklog() override;

  // Queues the turn and plays the queue, unless it is already playing (then
  // the turn waits its place and this returns at once).
  void Add(QueuedTurn turn);
  // Drops the typed turns not yet started; false when there were none.
  bool DropTyped();
  bool Playing() const { return playing_; }
  int Waiting() const { return static_cast<int>(queue_.size()); }
  // The running animation should end now: a long backlog waits behind it.
  bool Hurry() const { return Waiting() > kAnimatedBacklog; }
  // Between two frames of a turn being played: lets the window repaint and
  // answer (input that would start other work is held, see above).
  void Pump();

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  struct HeldEvent {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
  };
  void Play();
  void DeliverHeldInput();

  model::WCube& cube_;
  QObject& keyReceiver_;
  std::function<void()> redraw_;
  std::deque<QueuedTurn> queue_;
  std::vector<HeldEvent> held_;
  bool playing_ = false;
};

}  // namespace view
