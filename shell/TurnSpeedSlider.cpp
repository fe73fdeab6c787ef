/*
 * A horizontal slider whose eleven positions stand for frames per turn. It is bound both ways to
 * settings::gSettings.rotationSteps and saves the settings on each move.
 */
#include "shell/TurnSpeedSlider.h"

#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "settings/Settings.h"
#include "shell/SettingsStore.h"

namespace shell {

namespace {
// Frames per turn from slow to instant; the default 60 is one of them.
constexpr std::array<int, 11> kSteps{240, 160, 120, 90, 60, 45, 30, 20, 12, 6, 1};
}  // namespace

TurnSpeedSlider::TurnSpeedSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setObjectName("turnSpeedSlider");
  setRange(0, static_cast<int>(kSteps.size()) - 1);
  setPageStep(1);
  setFixedWidth(110);
  setToolTip(tr("转动速度"));
  setFocusPolicy(Qt::NoFocus);  // the arrow keys stay with the move log
  FollowSettings();
  connect(this, &QSlider::valueChanged, this, &TurnSpeedSlider::OnMoved);
}

int TurnSpeedSlider::StepsAt(int position) {
  return kSteps[static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(kSteps.size()) - 1))];
}

// The nearest step wins, and the earlier position wins a tie. For example, 100 frames is 10 from
// 90 and 20 from 120, so it maps to position 3.
int TurnSpeedSlider::PositionOf(int steps) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(kSteps.size()); ++i) {
    if (std::abs(kSteps[static_cast<std::size_t>(i)] - steps) < std::abs(kSteps[static_cast<std::size_t>(best)] - steps)) {
      best = i;
    }
  }
  return best;
}

void TurnSpeedSlider::FollowSettings() {
  // Signals are blocked so that setting the position from the settings does not run OnMoved and
  // save them straight back.
  const QSignalBlocker quiet(this);
  setValue(PositionOf(settings::gSettings.rotationSteps));
}

void TurnSpeedSlider::OnMoved(int position) {
  settings::gSettings.rotationSteps = StepsAt(position);
  SaveSettings();
}

}  // namespace shell
