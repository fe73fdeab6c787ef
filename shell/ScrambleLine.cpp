/*
 * A one-row widget showing scramble text in a read-only line beside a copy button; SetText
 * replaces the shown text, and the button copies whatever the line holds to the system clipboard.
 */
#include "shell/ScrambleLine.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace shell {

ScrambleLine::ScrambleLine(QWidget* parent) : QWidget(parent) {
  setObjectName("scrambleLine");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 1, 2, 1);
  row->addWidget(new QLabel(tr("打乱"), this));
  text_ = new QLineEdit(this);
  text_->setObjectName("scrambleText");
  text_->setReadOnly(true);  // selectable and copyable, never edited
  row->addWidget(text_, 1);
  copy_ = new QPushButton(tr("复制"), this);
  copy_->setObjectName("copyScramble");
  copy_->setToolTip(tr("复制打乱公式（标准记号）"));
  connect(copy_, &QPushButton::clicked, this, &ScrambleLine::Copy);
  row->addWidget(copy_);
}

void ScrambleLine::SetText(const QString& standardText) {
  text_->setText(standardText);
  // Scrolls back to the start so that a long scramble shows its first turns, not its last.
  text_->setCursorPosition(0);
  text_->setToolTip(standardText);
}

void ScrambleLine::Copy() const { QGuiApplication::clipboard()->setText(text_->text()); }

}  // namespace shell
