/*
 * Draws the move log as a grid of kRows × kColumns cells for the current page and turns arrow keys
 * into log steps. StripGeometry derives the cell sizes from the widget size; it is recomputed on
 * every paint, hover and font request rather than stored. Steps go through MoveLog, whose returned
 * posted steps are re-emitted one by one as stepPosted before a repaint; jumps only repaint. Mouse
 * input only moves the hover mark and takes the focus; it never moves the log's cursor.
 */
#include "shell/CCharSetCtrl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <qdrawutil.h>

namespace shell {

using movelog::kColumns;
using movelog::kRows;

namespace {
const char* const kCellFontFamily = "新宋体";
}

// Integer division leaves a remainder that is split on both sides. With width 205 and 20 columns,
// cellWidth is 10, 5 pixels are left over and leftOffset is 2. With height 83 and 8 rows,
// cellHeight is 10 and gridBottom is 80.
StripGeometry StripGeometry::For(QSize client) {
  StripGeometry grid;
  grid.cellWidth = client.width() / kColumns;
  grid.cellHeight = client.height() / kRows;
  grid.leftOffset = (client.width() - kColumns * grid.cellWidth) / 2;
  grid.gridBottom = kRows * grid.cellHeight;
  return grid;
}

QRect StripGeometry::CellRect(int row, int column) const {
  // With leftOffset 2 and cellWidth 10, cell (0,0) starts at x 3 and y 1 and is 9×9.
  const int left = leftOffset + column * cellWidth + 1;
  const int top = row * cellHeight + 1;
  return QRect(left, top, cellWidth - 1, cellHeight - 1);
}

bool StripGeometry::Contains(QPoint point) const {
  // A widget too small for a single pixel per cell contains no point, which keeps the callers'
  // divisions by cellWidth and cellHeight from dividing by zero.
  return cellWidth > 0 && cellHeight > 0 && point.x() >= leftOffset &&
         point.x() < leftOffset + kColumns * cellWidth && point.y() >= 0 && point.y() < gridBottom;
}

CCharSetCtrl::CCharSetCtrl(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RubikCmdCtrl"));
  // Strong focus lets both a click and Tab give the strip the arrow keys.
  setFocusPolicy(Qt::StrongFocus);
  // Tracking delivers move events without a pressed button, which the hover mark needs.
  setMouseTracking(true);
  // Every pixel is painted here, into Qt's backing store: no erase, no flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The hover fill is read once from the palette here and does not follow later palette changes.
  hoverBackground_ = palette().color(QPalette::Button);
}

// The classic scroll-bar grey of the platform this program comes from.
QColor CCharSetCtrl::UnfocusedCursorBackground() { return QColor(200, 200, 200); }

void CCharSetCtrl::SetBold(bool bold) {
  bold_ = bold;
  update();
}

void CCharSetCtrl::SetItalic(bool italic) {
  italic_ = italic;
  update();
}

void CCharSetCtrl::Post(const std::vector<movelog::PostedStep>& steps) {
  // Steps are emitted in the order MoveLog returned them, followed by one repaint; an empty list
  // only repaints.
  for (const movelog::PostedStep& step : steps) emit stepPosted(step.cell, step.forwardMode);
  update();
}

void CCharSetCtrl::StepForward() { Post(log_.StepForward()); }
void CCharSetCtrl::StepBack() { Post(log_.StepBack()); }
void CCharSetCtrl::PressStepForward() { Post(log_.PressStepForward()); }
void CCharSetCtrl::PressStepBack() { Post(log_.PressStepBack()); }

movelog::MoveLog::Jump CCharSetCtrl::JumpToEnd() {
  // Jumps emit no stepPosted; the caller receives the Jump and acts on it.
  auto jump = log_.JumpToEnd();
  update();
  return jump;
}

movelog::MoveLog::Jump CCharSetCtrl::JumpToStart() {
  auto jump = log_.JumpToStart();
  update();
  return jump;
}

// --- Painting -------------------------------------------------------------

void CCharSetCtrl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The whole rectangle is filled because the widget is marked opaque and nothing erases it first.
  painter.fillRect(rect(), palette().color(QPalette::Button));
  qDrawShadeRect(&painter, rect(), palette(), true, 1);  // etched edge
  const StripGeometry grid = Geometry();
  // A strip too small for cells shows only its background and edge.
  if (grid.cellWidth <= 0 || grid.cellHeight <= 0) return;
  painter.setFont(CellFont());
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) PaintCell(painter, grid, row, column);
}

QFont CCharSetCtrl::CellFont() const {
  const StripGeometry grid = Geometry();
  QFont font(QString::fromUtf8(kCellFontFamily));
  font.setBold(bold_);
  font.setItalic(italic_);
  // Starts from the smaller cell side, at least 1 pixel.
  int size = std::max(1, std::min(grid.cellWidth, grid.cellHeight));
  font.setPixelSize(size);
  const int room = grid.cellWidth - 1;  // the text rectangle's width
  auto widest = [&] {
    const QFontMetrics metrics(font);
    int most = 0;
    for (int i = 0; i < kRows * kColumns; ++i)
      most = std::max(most, metrics.horizontalAdvance(QString::fromStdString(log_.Cell(log_.pageOffset() + i))));
    return most;
  };
  // Scale once by the ratio, then step down for the rounding of glyph widths.
  if (const int most = widest(); most > room && room > 0) {
    // With size 20, room 29 and widest text 58, the size becomes 20*29/58 = 10. The loop then
    // shrinks it further while rounding still leaves the text too wide. room > 0 keeps a
    // zero-width cell from scaling the font.
    size = std::max(1, size * room / most);
    font.setPixelSize(size);
    while (size > 1 && widest() > room) font.setPixelSize(--size);
  }
  return font;
}

void CCharSetCtrl::PaintCell(QPainter& painter, const StripGeometry& grid, int row, int column) {
  const int index = CellIndexAt(row, column);
  const QRect cell = grid.CellRect(row, column);
  // The text rectangle reaches one pixel into the grid-line gap at the right and bottom.
  const QRect textRect = cell.adjusted(0, 0, 1, 1);
  const QString text = QString::fromStdString(log_.Cell(index));
  QColor fill = palette().color(QPalette::Base);
  QColor ink = palette().color(QPalette::Text);
  int alignment = Qt::AlignCenter;
  // The cursor's colours win over the hover mark when both fall on one cell.
  const bool isCursor = index == log_.cursor();
  if (isCursor) {
    fill = hasFocus() ? palette().color(QPalette::Highlight) : UnfocusedCursorBackground();
    ink = hasFocus() ? palette().color(QPalette::HighlightedText) : QColor(Qt::black);
  } else if (row == hoveredRow_ && column == hoveredColumn_) {
    fill = hoverBackground_;
    ink = hoverText_;
    // A hovered cell's text sits at the top instead of the centre.
    alignment = Qt::AlignHCenter | Qt::AlignTop;
  }
  painter.fillRect(cell, fill);
  painter.save();
  // Clipping keeps text too wide for its cell from drawing over its neighbours.
  painter.setClipRect(textRect);
  painter.setPen(ink);
  painter.drawText(textRect, alignment | Qt::TextSingleLine, text);
  painter.restore();
  if (isCursor) {
    painter.save();
    painter.setPen(QPen(ink, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // The dotted frame lies just inside the cell, in the same ink as the text.
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    painter.restore();
  }
}

// --- Mouse and keys -------------------------------------------------------

void CCharSetCtrl::mouseMoveEvent(QMouseEvent* event) {
  const StripGeometry grid = Geometry();
  const QPoint at = event->position().toPoint();
  // A point outside the grid leaves the last hovered cell marked.
  if (!grid.Contains(at)) return;
  const int row = at.y() / grid.cellHeight;
  const int column = (at.x() - grid.leftOffset) / grid.cellWidth;
  if (row == hoveredRow_ && column == hoveredColumn_) return;
  // Only the old and new cells are repainted, each grown by the pixel the text rectangle uses.
  if (hoveredRow_ >= 0) update(grid.CellRect(hoveredRow_, hoveredColumn_).adjusted(0, 0, 1, 1));
  hoveredRow_ = row;
  hoveredColumn_ = column;
  update(grid.CellRect(row, column).adjusted(0, 0, 1, 1));
}

// A click only takes the focus: the cursor stays and nothing is played.
void CCharSetCtrl::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The window is activated before the focus is set, so the strip can take focus from an inactive
  // window.
  activateWindow();
  setFocus(Qt::MouseFocusReason);
  // A full repaint switches the cursor cell between its focused and unfocused colours.
  update();
}

void CCharSetCtrl::mouseReleaseEvent(QMouseEvent*) {}
// A double click does nothing (not even a second press).
void CCharSetCtrl::mouseDoubleClickEvent(QMouseEvent*) {}

// Focus changes repaint because the cursor cell's colours depend on hasFocus.
void CCharSetCtrl::focusInEvent(QFocusEvent*) { update(); }
void CCharSetCtrl::focusOutEvent(QFocusEvent*) { update(); }

namespace {
bool IsArrowKey(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}
}  // namespace

// The arrow keys belong to the strip, ahead of any shortcut or focus movement.
bool CCharSetCtrl::event(QEvent* event) {
  // Accepting ShortcutOverride makes Qt deliver the arrow as a KeyPress here rather than to a
  // shortcut.
  if (event->type() == QEvent::ShortcutOverride && IsArrowKey(static_cast<QKeyEvent*>(event)->key())) {
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

void CCharSetCtrl::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    // Right and Down both step forward and Left and Up both step back, using the non-press steps.
    case Qt::Key_Right:
    case Qt::Key_Down:
      StepForward();
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      StepBack();
      break;
    default:
      // Other keys go to QWidget, which leaves them for the parent.
      QWidget::keyPressEvent(event);
  }
}

}  // namespace shell
