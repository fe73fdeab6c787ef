/*
 * Builds a form dialog whose rows depend on the kind: a view choice only for pictures, a
 * frames-per-turn spin box only for animations, and size and colour rows for both. The choices are
 * stored when OK is pressed, kept in a file-local record for the rest of the run, and preset the
 * next dialog of either kind; pictures and animations keep separate sizes.
 */
#include "shell/ShareExportDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "sharing/GifAnimation.h"
#include "shell/AppIcon.h"

namespace shell {

namespace {
// The last choices, kept while the program runs.
struct Choices {
  int view = 0;
  int pictureSize = 320;
  int animationSize = 320;
  int frames = sharing::kDefaultFramesPerTurn;
  int colours = 0;
};
// Shared by every dialog built here. It is read in the constructor and written only on OK, so
// Cancel leaves the last choices as they were.
Choices gChoices;
}  // namespace

ShareExportDlg::ShareExportDlg(Kind kind, QWidget* parent) : QDialog(parent), kind_(kind) {
  const bool picture = kind == Kind::kPicture;
  setWindowTitle(picture ? tr("导出图片") : tr("导出动画"));
  setWindowIcon(AppIcon());
  auto* form = new QFormLayout(this);
  if (picture) {
    view_ = new QComboBox(this);
    view_->setObjectName("viewChoice");
    view_->addItems({tr("立体图（上、前、右三面）"), tr("展开图（六个面）"), tr("顶层图（顶面和顶层侧面）")});
    view_->setCurrentIndex(gChoices.view);
    form->addRow(tr("视图"), view_);
  }
  size_ = new QSpinBox(this);
  size_->setObjectName("sizeChoice");
  // Pictures go up to 2048 pixels, animations up to the sharing library's own animation limit.
  size_->setRange(sharing::kMinPictureSize, picture ? 2048 : sharing::kMaxAnimationSize);
  size_->setValue(picture ? gChoices.pictureSize : gChoices.animationSize);
  size_->setSuffix(tr(" 像素"));
  form->addRow(tr("宽度"), size_);
  if (!picture) {
    frames_ = new QSpinBox(this);
    frames_->setObjectName("framesChoice");
    frames_->setRange(sharing::kMinFramesPerTurn, sharing::kMaxFramesPerTurn);
    frames_->setValue(gChoices.frames);
    form->addRow(tr("每步帧数"), frames_);
  }
  colours_ = new QComboBox(this);
  colours_->setObjectName("coloursChoice");
  colours_->addItems({tr("我的颜色"), tr("标准配色（白顶绿前）")});
  colours_->setCurrentIndex(gChoices.colours);
  form->addRow(tr("颜色"), colours_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (view_) gChoices.view = view_->currentIndex();
    (kind_ == Kind::kPicture ? gChoices.pictureSize : gChoices.animationSize) = size_->value();
    if (frames_) gChoices.frames = frames_->value();
    gChoices.colours = colours_->currentIndex();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

sharing::PictureView ShareExportDlg::View() const {
  static constexpr sharing::PictureView kViews[] = {sharing::PictureView::kIso, sharing::PictureView::kNet,
                                                    sharing::PictureView::kTop};
  // Combo indexes 0, 1 and 2 map to iso, net and top views. The animation dialog has no combo and
  // reports iso.
  return view_ ? kViews[std::clamp(view_->currentIndex(), 0, 2)] : sharing::PictureView::kIso;
}

int ShareExportDlg::PictureSize() const { return size_->value(); }
// The picture dialog has no frames spin box, so the library default is reported.
int ShareExportDlg::FramesPerTurn() const { return frames_ ? frames_->value() : sharing::kDefaultFramesPerTurn; }
bool ShareExportDlg::StandardColours() const { return colours_->currentIndex() == 1; }

}  // namespace shell
