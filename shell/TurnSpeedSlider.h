#pragma once
// The turn-speed slider of the status bar: it sets the frames of an animated
// turn (the "Rotation Steps" setting) without opening the options dialog, and
// writes the store at once. Slow on the left, instant on the right.
#include <QSlider>

namespace shell {

class TurnSpeedSlider : public QSlider {
  Q_OBJECT

 public:
  explicit TurnSpeedSlider(QWidget* parent = nullptr);
  // Moves the handle to the running setting (after the options dialog changed it).
  void FollowSettings();
  // Frames per turn at a handle position, and the position nearest a frame count.
  static int StepsAt(int position);
  static int PositionOf(int steps);

 private:
  void OnMoved(int position);
};

}  // namespace shell
