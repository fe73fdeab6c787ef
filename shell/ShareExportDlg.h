#pragma once
// The small dialogs of "导出图片…" and "导出动画…": the view (pictures only),
// the size, the frames per turn (animations only) and the colours.
#include <QDialog>

#include "sharing/CubeDrawing.h"

class QComboBox;
class QSpinBox;

namespace shell {

class ShareExportDlg : public QDialog {
  Q_OBJECT

 public:
  enum class Kind { kPicture, kAnimation };
  explicit ShareExportDlg(Kind kind, QWidget* parent = nullptr);

  sharing::PictureView View() const;
  int PictureSize() const;
  int FramesPerTurn() const;
  bool StandardColours() const;  // else the user's own colours

 private:
  Kind kind_;
  QComboBox* view_ = nullptr;
  QSpinBox* size_ = nullptr;
  QSpinBox* frames_ = nullptr;
  QComboBox* colours_ = nullptr;
};

}  // namespace shell
