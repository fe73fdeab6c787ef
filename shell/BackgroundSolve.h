#pragma once
// A solve command of the solving form run on a worker (solvers/orchestration/
// SolveController.h) while the window keeps drawing and answering. The form
// polls the controller's snapshot; after a moment a small indicator with the
// step, the seconds and "停止" appears. While a solve runs, presses of mouse
// buttons and keys on the guarded widgets (the 3D view, the move-log pane)
// are ignored, so nothing turns the cube the solve is working on.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "solvers/orchestration/SolveController.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace shell {

class BackgroundSolve : public QObject {
  Q_OBJECT

 public:
  // indicatorParent: where the indicator lives (it starts hidden).
  explicit BackgroundSolve(QWidget* indicatorParent);
  ~BackgroundSolve() override;

  QWidget* Indicator() const { return indicator_; }
  QPushButton* StopButton() const { return stopButton_; }
  void Guard(QWidget* widget) { guarded_.push_back(widget); }

  bool Running() const { return running_; }
  // A stopped solve's worker may still be finishing its step.
  bool WorkerBusy() const { return controller_.WorkerBusy(); }
  // Called on this thread with the result of a solve that was not stopped.
  std::function<void(const orchestration::SolveResult&)> onFinished;
  // While a solve runs (once the indicator shows): its snapshot and seconds.
  std::function<void(const orchestration::SolveController::State&, double seconds)> onProgress;
  // When a solve ends for the window (finished or stopped), before onFinished.
  std::function<void()> onEnded;

  void Start(orchestration::SolveInput input);
  // Ends the solve for the window at once; a late result is dropped.
  void Stop();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Poll();
  void ShowProgress(const char* step, const orchestration::OptimalProgress& search);
  void End();
  bool IsGuarded(QObject* object) const;

  orchestration::SolveController controller_;
  QTimer poll_;
  QElapsedTimer clock_;
  std::uint64_t job_ = 0;
  bool running_ = false;
  QWidget* indicator_ = nullptr;
  QLabel* label_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* stopButton_ = nullptr;
  std::vector<QWidget*> guarded_;
};

}  // namespace shell
