/*
 * Builds a non-modal box with a progress bar, three labels and a right-aligned stop button; Show
 * refreshes them all from one snapshot of the optimal solve and opens the box on its first call.
 */
#include "shell/OptimalProgressBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

OptimalProgressBox::OptimalProgressBox(QWidget* parent) : QDialog(parent) {
  setObjectName("optimalProgress");
  setWindowTitle(tr("最优解法"));
  // Non-modal, so the main window stays usable while the search runs.
  setModal(false);
  auto* column = new QVBoxLayout(this);
  build_ = new QProgressBar(this);
  build_->setRange(0, 100);
  proven_ = new QLabel(this);
  best_ = new QLabel(this);
  time_ = new QLabel(this);
  stop_ = new QPushButton(tr("停止"), this);
  column->addWidget(build_);
  column->addWidget(proven_);
  column->addWidget(best_);
  column->addWidget(time_);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(stop_);
  column->addLayout(row);
  setMinimumWidth(300);
}

void OptimalProgressBox::Show(const orchestration::OptimalProgress& progress, double seconds) {
  // A negative tablePercent means no table is being built, and it hides the bar.
  build_->setVisible(progress.tablePercent >= 0);
  if (progress.tablePercent >= 0) build_->setValue(progress.tablePercent);
  // The table build takes priority, then the proven depth: tablePercent -1 with provenDepth 12
  // reads "没有 12 步以内的解法"; both negative shows "正在准备…".
  proven_->setText(progress.tablePercent >= 0 ? tr("正在建立最优解法的表（只需一次）")
                   : progress.provenDepth >= 0 ? tr("已证明：没有 %1 步以内的解法").arg(progress.provenDepth)
                                               : tr("正在准备…"));
  best_->setText(progress.bestLength >= 0 ? tr("目前最短：%1 步").arg(progress.bestLength) : tr("目前最短：—"));
  // One decimal place, so 3.14159 seconds shows as "3.1".
  time_->setText(tr("用时：%1 秒").arg(QString::number(seconds, 'f', 1)));
  if (!isVisible()) show();
}

}  // namespace shell
