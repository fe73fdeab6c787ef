#pragma once
// The last scramble in standard notation, under the move log, with "复制" to
// put it on the clipboard for a real cube or a timer.
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace shell {

class ScrambleLine : public QWidget {
  Q_OBJECT

 public:
  explicit ScrambleLine(QWidget* parent = nullptr);

  void SetText(const QString& standardText);
  void Copy() const;

  QLineEdit* Text() const { return text_; }
  QPushButton* CopyButton() const { return copy_; }

 private:
  QLineEdit* text_ = nullptr;
  QPushButton* copy_ = nullptr;
};

}  // namespace shell
