#pragma once
// The box beside the window while "最优解法" runs: what the search has proven
// (no solution of N moves or fewer), the shortest solution found so far, the
// seconds, and the table build's percentage while it builds; "停止" ends the
// solve. It follows the solve controller's snapshot, polled by BackgroundSolve.
#include <QDialog>

#include "solvers/orchestration/OptimalRun.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace shell {

class OptimalProgressBox : public QDialog {
  Q_OBJECT

 public:
  explicit OptimalProgressBox(QWidget* parent);

  void Show(const orchestration::OptimalProgress& progress, double seconds);
  QPushButton* StopButton() const { return stop_; }
  QLabel* ProvenLabel() const { return proven_; }
  QLabel* BestLabel() const { return best_; }

 private:
  QLabel* proven_ = nullptr;
  QLabel* best_ = nullptr;
  QLabel* time_ = nullptr;
  QProgressBar* build_ = nullptr;
  QPushButton* stop_ = nullptr;
};

}  // namespace shell
