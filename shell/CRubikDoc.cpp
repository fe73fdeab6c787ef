/*
 * Carries out the document's commands on the frame's view. OnOpenDocument and OnSaveDocument do
 * the file work without asking; OpenDocumentFile, DoSave and SaveModified wrap them in the
 * questions and error boxes. A successful open or save stores the absolute path, clears the
 * modified mark and moves the path to the head of the recent list, emitting titleChanged and
 * recentFilesChanged. Attach must come first: until it runs, frame_ is null, so dialogs have no
 * parent, saving fails and opening leaves the view alone.
 */
#include "shell/CRubikDoc.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "document/SessionCube.h"
#include "model/FaceVisibility.h"
#include "model/viewmath/ViewMath.h"
#include "shell/CMainFrame.h"
#include "shell/FrameworkTexts.h"
#include "shell/PathBytes.h"
#include "shell/SettingsStore.h"
#include "shell/Texts.h"
#include "view/CRubikView.h"

namespace shell {

namespace {

constexpr const char* kUntitledName = QT_TR_NOOP("魔方");
constexpr const char* kExtension = "rvs";
constexpr const char* kOpenCaption = QT_TR_NOOP("打开");
constexpr const char* kSaveAsCaption = QT_TR_NOOP("另存为");
constexpr const char* kFilter = QT_TR_NOOP("魔方文档 (*.rvs);;所有文件 (*)");

QString AskWithDialog(QWidget* parent, bool forSave, const QString& suggested) {
  const QString filter = ShellText(kFilter);
  if (!forSave) return QFileDialog::getOpenFileName(parent, ShellText(kOpenCaption), QString(), filter);
  QString path = QFileDialog::getSaveFileName(parent, ShellText(kSaveAsCaption), suggested, filter);
  // A save name without a suffix gets ".rvs", so "cube" becomes "cube.rvs" while "cube.txt" stays
  // as typed; an empty answer (cancel) stays empty.
  if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".") + kExtension;
  return path;
}

// The view's zoom, trackball matrix and move counter, the camera part that is written to and read
// from a session.
session::CameraState CameraOf(view::CRubikView& view) {
  return {view.Camera().zoom, view.Trackball().matrix, view.Trackball().moveCount};
}

// Which cube faces the loaded camera shows; the drawing skips the others, so
// they must follow the trackball read from the file, not the one before.
void RefreshFaceVisibility(view::CRubikView& view) {
  // The std::max calls keep a view of zero width or height (not yet laid out) from giving a
  // zero-sized setup.
  const viewmath::ViewSetup setup =
      viewmath::ComputeViewSetup(std::max(view.width(), 1), std::max(view.height(), 1));
  model::gFaceVisibility.visible = viewmath::ComputeFaceVisibility(
      viewmath::ModelViewMatrix(view.Camera(), view.Trackball().matrix), viewmath::Ortho(setup.volume),
      setup.viewport);
}

}  // namespace

CRubikDoc::CRubikDoc(QObject* parent) : QObject(parent) {
  // The lambda reads frame_ when it is called, so a dialog opened after Attach gets the frame as
  // its parent.
  askFileName = [this](bool forSave, const QString& suggested) {
    return AskWithDialog(frame_, forSave, suggested);
  };
}

void CRubikDoc::Attach(CMainFrame* frame) {
  frame_ = frame;
  // Replaces the list with the stored one; the signal lets the menu rebuild its entries.
  recent_.Load();
  emit recentFilesChanged();
}

void CRubikDoc::SetModifiedFlag(bool modified) {
  // Setting the same value again emits nothing.
  if (modified_ == modified) return;
  modified_ = modified;
  emit titleChanged();
}

void CRubikDoc::SetPathName(const QString& path) {
  path_ = path;
  emit titleChanged();
}

QString CRubikDoc::Title() const {
  // path_ is already absolute, so only its last part is shown.
  return path_.isEmpty() ? ShellText(kUntitledName) : QFileInfo(path_).fileName();
}

QString CRubikDoc::AbsolutePath(const QString& path) { return AbsolutePathOf(path); }

void CRubikDoc::ReportError(const QString& text) {
  QMessageBox::warning(frame_, ApplicationTitle(), text);
}

// --- Without questions ------------------------------------------------------

CRubikDoc::LoadResult CRubikDoc::OnOpenDocument(const QString& path) {
  std::vector<std::uint8_t> bytes;
  // PathBytes turns escaped characters back into their bytes, so a name that is not valid UTF-8
  // reaches the file system unchanged.
  if (!session::ReadFileBytes(PathBytes(path), bytes)) return LoadResult::Unreadable;
  session::SessionData data;
  const session::ParseResult parsed = session::ParseSession(bytes, data);
  // Returns before anything is touched: view, path, modified mark and recent list all stay as they
  // were.
  if (parsed == session::ParseResult::Refused) return LoadResult::Refused;
  view::CRubikView* view = frame_ ? frame_->View() : nullptr;
  // Any other parse result, or a missing view, leaves the view alone but still ends as an opened
  // document below.
  if (parsed == session::ParseResult::Loaded && view) {
    // Starts from the current camera so that RestoreSession has a complete state to fill.
    session::CameraState camera = CameraOf(*view);
    if (session::RestoreSession(data, view->Cube(), camera)) {
      // A new order brings its own camera; only the trackball stays as read.
      view->Camera() = viewmath::ShowViewPreset(data.order, frame_->ProjectionFlag());
    } else {
      // When RestoreSession returns false, only the zoom of the restored camera state is applied.
      view->Camera().zoom = camera.zoom;
    }
    // The trackball and move counter are applied in both branches, after any preset has been
    // assigned.
    view->Trackball().matrix = camera.trackball;
    view->Trackball().moveCount = camera.moveCounter;
    RefreshFaceVisibility(*view);
    view->update();
  }
  // A file of length 0 opens without changing the session.
  SetPathName(AbsolutePath(path));
  SetModifiedFlag(false);
  recent_.Add(path_);
  emit recentFilesChanged();
  emit documentLoaded();
  return LoadResult::Opened;
}

bool CRubikDoc::OnSaveDocument(const QString& path) {
  view::CRubikView* view = frame_ ? frame_->View() : nullptr;
  if (!view) return false;
  // The session is built from the view's cube and current camera before anything is written.
  const auto bytes = session::WriteSession(session::CaptureSession(view->Cube(), CameraOf(*view)));
  // On a failed write, path, modified mark and recent list keep their old values.
  if (!session::WriteFileAtomically(PathBytes(path), bytes)) return false;
  SetPathName(AbsolutePath(path));
  SetModifiedFlag(false);
  recent_.Add(path_);
  emit recentFilesChanged();
  return true;
}

// --- The commands -----------------------------------------------------------

bool CRubikDoc::SaveModified() {
  if (!modified_) return true;
  const auto answer = QMessageBox::warning(frame_, ApplicationTitle(), ShellText(kMsgSaveChanges).arg(Title()),
                                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  if (answer == QMessageBox::Cancel) return false;
  // "No" discards the changes and lets the caller go on.
  if (answer == QMessageBox::No) return true;
  // "Yes" saves under the current name; an untitled document asks for a name first, and a
  // cancelled or failed save returns false, which stops the caller.
  return DoSave(path_);
}

bool CRubikDoc::DoSave(const QString& path) {
  QString target = path;
  if (target.isEmpty()) {
    // An untitled document suggests "魔方.rvs"; otherwise the current full path is offered.
    const QString suggested = path_.isEmpty() ? ShellText(kUntitledName) + "." + kExtension : path_;
    target = askFileName(true, suggested);
    // Cancelling the dialog fails without an error box.
    if (target.isEmpty()) return false;
  }
  if (!OnSaveDocument(target)) {
    ReportError(ShellText(kMsgFailedToSave).arg(QDir::toNativeSeparators(target)));
    return false;
  }
  return true;
}

void CRubikDoc::OnFileNew() {
  if (!SaveModified()) return;
  // Only the document is new: cube, history and camera stay as they are.
  SetPathName(QString());
  SetModifiedFlag(false);
}

void CRubikDoc::OnFileOpen() {
  const QString path = askFileName(false, QString());
  if (!path.isEmpty()) OpenDocumentFile(path);
}

// With no path yet this asks for a name, just like Save As.
bool CRubikDoc::OnFileSave() { return DoSave(path_); }
bool CRubikDoc::OnFileSaveAs() { return DoSave(QString()); }

bool CRubikDoc::OpenDocumentFile(const QString& path) {
  const QString absolute = AbsolutePath(path);
  // Both sides are absolute, so a relative and an absolute name of the same file match; an
  // untitled document never matches.
  if (!path_.isEmpty() && absolute == path_) {
    if (!modified_) return true;  // already open
    const auto answer = QMessageBox::question(frame_, ApplicationTitle(), ShellText(kMsgRevert).arg(path_),
                                              QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) return true;  // already open: keep the changes
    // Accepting the revert skips the save-changes question; should the reload then fail, the
    // document stays untitled and unmodified.
    SetModifiedFlag(false);
    SetPathName(QString());
  } else if (!SaveModified()) {
    return false;
  }
  switch (OnOpenDocument(absolute)) {
    case LoadResult::Opened:
      return true;
    case LoadResult::Refused:
      ReportError(ShellText(kMsgUnexpectedFormat));
      return false;
    case LoadResult::Unreadable:
      ReportError(ShellText(kMsgFailedToOpen).arg(QDir::toNativeSeparators(absolute)));
      return false;
  }
  // Reached only for a LoadResult outside the three cases above.
  return false;
}

void CRubikDoc::OpenRecentFile(int index) {
  if (index < 0 || index >= recent_.Files().size()) return;
  // A copy, because opening reorders the list through Add.
  const QString path = recent_.Files().at(index);
  // The entry stays when it opened, or when the file still exists (cancelled or refused); it is
  // dropped only when it failed and the file is gone.
  if (OpenDocumentFile(path) || QFileInfo::exists(path)) return;
  recent_.Remove(index);
  emit recentFilesChanged();
}

bool ProcessShellCommand(CRubikDoc& doc, const QStringList& arguments) {
  // arguments[0] is the program; with no second argument there is nothing to open and start-up
  // goes on.
  if (arguments.size() < 2) return true;
  return doc.OpenDocumentFile(arguments.at(1));
}

}  // namespace shell
