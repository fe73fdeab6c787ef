/*
 * Turns the shown cube and the move log into shareable output: a still picture written directly, a
 * GIF built on one QThread behind a progress dialog, and a link built on another QThread. Each
 * worker gets a shared job struct that holds its inputs and results. The member thread pointer
 * doubles as the busy flag, so a second request while one is running returns at once. When a
 * thread finishes, its finished signal runs OnAnimationDone or OnLinkDone, which clear the
 * pointers, read the job's result and either tell the user or emit signals. Stop only sets the
 * animation job's stop flag, which the GIF encoder's progress callback reads.
 */
#include "shell/ShareCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "model/StandardNotation.h"
#include "model/WCube.h"
#include "sharing/GifAnimation.h"
#include "sharing/LogStart.h"
#include "sharing/PictureFormats.h"
#include "sharing/ShareLink.h"
#include "shell/COpLogForm.h"
#include "shell/SettingsStore.h"
#include "shell/ShareExportDlg.h"
#include "view/Appearance.h"
#include "view/CRubikView.h"

namespace shell {

namespace {

sharing::FaceColours UserColours() {
  sharing::FaceColours colours;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const view::RgbF& c = view::gStickerPalette[i];
    // Palette components are floats in 0..1; each one is clamped and rounded, so 0.5 gives 128.
    auto byte = [](float f) { return static_cast<std::uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
    colours[i] = sharing::Rgb{byte(c.r), byte(c.g), byte(c.b)};
  }
  return colours;
}

// The save dialog confirms replacing the name typed; a name without a
// picture's extension gets the chosen filter's, and replacing that file is
// confirmed here.
QString AskSavePath(QWidget* parent, const QString& caption, const QString& filter) {
  QString chosenFilter;
  QString path = QFileDialog::getSaveFileName(parent, caption, QString(), filter, &chosenFilter);
  // A cancelled dialog, or a name that already has a picture extension, is returned as it is,
  // because the dialog itself has confirmed replacing that name.
  if (path.isEmpty() || sharing::KindOfName(path.toStdString()) != sharing::PictureKind::kNone) return path;
  for (const char* extension : {".png", ".svg", ".gif"}) {
    // Appends the first extension found in the chosen filter's text, so "anim" with the GIF filter
    // becomes "anim.gif". A filter that names none of them leaves the name bare.
    if (chosenFilter.contains(QLatin1String(extension))) {
      path += QLatin1String(extension);
      break;
    }
  }
  // The dialog asked only about the name as typed, so replacing the file with the added extension
  // is asked here, and any answer but Yes cancels.
  if (QFileInfo::exists(path) &&
      QMessageBox::question(parent, ApplicationTitle(), QObject::tr("“%1”已存在。要替换它吗？").arg(path)) !=
          QMessageBox::Yes) {
    return QString();
  }
  return path;
}

QString SaveMessage(sharing::SaveResult result, const QString& path) {
  switch (result) {
    case sharing::SaveResult::kNotAPicture:
      return QObject::tr("“%1”不是图片文件，没有覆盖它。请换一个文件名。").arg(path);
    case sharing::SaveResult::kNotRegular: return QObject::tr("“%1”不是普通文件，不能写入。").arg(path);
    default: return QObject::tr("无法写入“%1”。").arg(path);
  }
}

}  // namespace

struct ShareCommands::AnimationJob {
  sharing::AnimationPlan plan;
  sharing::FaceColours colours;
  QString path;
  // Progress and the stop request are shared between the worker and the main thread, hence the
  // atomics.
  std::atomic<int> done{0};
  std::atomic<int> total{1};
  std::atomic<bool> stop{false};
  // Written by the worker, read after it finished.
  std::optional<sharing::SaveResult> result;
};

struct ShareCommands::LinkJob {
  int order = 3;
  std::string facelets;
  std::string alg;
  std::optional<std::string> link;
};

ShareCommands::ShareCommands(view::CRubikView& view, COpLogForm& log, QWidget* window)
    : QObject(window), view_(view), log_(log), window_(window) {
  chooseSavePath = [this](const QString& caption, const QString& filter) {
    return AskSavePath(window_, caption, filter);
  };
}

// Stop first lets the GIF worker end early; then each running thread is waited for, because its
// finished signal is connected to this object.
ShareCommands::~ShareCommands() {
  Stop();
  for (QThread* thread : {animation_, link_}) {
    if (thread) thread->wait();
  }
}

void ShareCommands::Tell(const QString& text) const {
  QMessageBox box(QMessageBox::Warning, ApplicationTitle(), text, QMessageBox::Ok, window_);
  box.exec();
}

void ShareCommands::ExportImage() {
  ShareExportDlg dialog(ShareExportDlg::Kind::kPicture, window_);
  if (dialog.exec() != QDialog::Accepted) return;
  const QString path = chooseSavePath(tr("导出图片"), tr("PNG 图片 (*.png);;SVG 图片 (*.svg)"));
  if (path.isEmpty()) return;
  const model::WCube& cube = view_.Cube();
  const auto colours = dialog.StandardColours() ? sharing::StandardScheme() : UserColours();
  const auto drawing =
      sharing::DrawCube(cube.Order(), cube.ExportColours(), dialog.View(), dialog.PictureSize(), colours);
  std::vector<std::uint8_t> bytes;
  // A name of any other kind gets a PNG picture.
  if (sharing::KindOfName(path.toStdString()) == sharing::PictureKind::kSvg) {
    const std::string svg = sharing::ToSvg(drawing);
    bytes.assign(svg.begin(), svg.end());
  } else {
    bytes = sharing::EncodePng(sharing::Rasterise(drawing));
  }
  const auto result = sharing::SavePicture(path.toStdString(), bytes);
  if (result != sharing::SaveResult::kSaved) {
    Tell(SaveMessage(result, path));
    return;
  }
  emit pictureSaved(path);
}

void ShareCommands::ExportAnimation() {
  if (animation_) return;
  const movelog::MoveLog& log = log_.Log();
  const std::vector<std::string> moves = log.Moves();
  if (moves.empty()) {
    Tell(tr("解答窗口里没有步骤，无法导出动画。"));
    return;
  }
  ShareExportDlg dialog(ShareExportDlg::Kind::kAnimation, window_);
  if (dialog.exec() != QDialog::Accepted) return;
  const model::WCube& cube = view_.Cube();
  // Moves before the log's cursor have already been played on the shown cube. For example, 10
  // moves with 4 still after the cursor give 6, which is passed with the current colours to get
  // the state at the log's start.
  const int played = static_cast<int>(moves.size() - log.MovesFromCursor().size());
  const std::string start = sharing::CubeAtLogStart(cube.Order(), cube.ExportColours(), moves, played);
  std::string problem;
  auto plan = sharing::PlanAnimation(cube.Order(), start, moves, dialog.PictureSize(), dialog.FramesPerTurn(), true,
                                     problem);
  if (!plan) {
    // Size and frames come from the dialog's ranges, so only the whole can be too large.
    Tell(tr("动画太大：%1 步，每步 %2 帧，宽 %3 像素。请减少每步帧数或宽度。")
             .arg(moves.size())
             .arg(dialog.FramesPerTurn())
             .arg(dialog.PictureSize()));
    return;
  }
  const QString path = chooseSavePath(tr("导出动画"), tr("GIF 动画 (*.gif)"));
  if (path.isEmpty()) return;

  // The job is shared by this object and the worker lambda, which captures only the job and never
  // touches this object.
  auto job = std::make_shared<AnimationJob>();
  job->plan = std::move(*plan);
  job->colours = dialog.StandardColours() ? sharing::StandardScheme() : UserColours();
  job->path = path;
  job->total = job->plan.FrameCount();
  animationJob_ = job;
  animation_ = QThread::create([job] {
    // The callback stores progress for the timer to read and returns false once the stop flag is
    // set.
    const auto bytes = sharing::MakeGif(job->plan, job->colours, [&job = *job](int done, int) {
      job.done = done;
      return !job.stop.load();
    });
    // Nothing is written when the encoder gave no bytes or a stop came after encoding, so the
    // result then stays empty.
    if (bytes && !job->stop) job->result = sharing::SavePicture(job->path.toStdString(), *bytes);
  });
  progress_ = new QProgressDialog(tr("正在生成动画……"), tr("停止"), 0, job->total, window_);
  progress_->setWindowTitle(tr("导出动画"));
  progress_->setWindowModality(Qt::WindowModal);
  progress_->setMinimumDuration(0);
  // With neither auto-close nor auto-reset, reaching the maximum does not hide the dialog before
  // OnAnimationDone removes it.
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  // Cancel only sets the stop flag; the dialog stays until the worker has finished.
  connect(progress_, &QProgressDialog::canceled, this, &ShareCommands::Stop);
  auto* ticker = new QTimer(progress_);
  // Polls the atomic counter every 100 ms rather than signalling from the worker. The timer is a
  // child of the dialog, so it is deleted with it.
  connect(ticker, &QTimer::timeout, progress_, [this, job] {
    if (progress_) progress_->setValue(job->done);
  });
  ticker->start(100);
  connect(animation_, &QThread::finished, this, &ShareCommands::OnAnimationDone);
  animation_->start();
  progress_->show();
}

void ShareCommands::OnAnimationDone() {
  // The shared pointer is copied before the member is reset, so the job stays alive while its
  // result is read.
  const auto job = animationJob_;
  // Uses deleteLater because this slot runs from the thread's own finished signal.
  animation_->deleteLater();
  animation_ = nullptr;
  animationJob_.reset();
  if (progress_) {
    progress_->deleteLater();
    progress_ = nullptr;
  }
  const bool saved = job->result == sharing::SaveResult::kSaved;
  // A stop by the user is not reported. A missing result without a stop means the encoder produced
  // no bytes.
  if (!saved && !job->stop) {
    Tell(job->result ? SaveMessage(*job->result, job->path) : tr("动画生成失败。"));
  }
  emit animationFinished(saved);
}

void ShareCommands::CopyShareLink() {
  if (link_) return;
  const model::WCube& cube = view_.Cube();
  auto job = std::make_shared<LinkJob>();
  job->order = cube.Order();
  job->facelets = cube.ExportColours();
  // Only the moves from the log's cursor onward go into the link, as the moves still to play from
  // the current cube.
  job->alg = model::ToStandardText(cube.Order(), log_.Log().MovesFromCursor());
  linkJob_ = job;
  // Finding the setup solves the cube: a few seconds for the big orders.
  link_ = QThread::create([job] {
    // When no setup reaching these colours is found, link stays empty and OnLinkDone reports that.
    if (const auto setup = sharing::SetupMoves(job->order, job->facelets)) {
      job->link = sharing::AlgCubingLink(job->order, *setup, job->alg);
    }
  });
  connect(link_, &QThread::finished, this, &ShareCommands::OnLinkDone);
  emit statusMessage(tr("正在生成分享链接……"));
  link_->start();
}

void ShareCommands::OnLinkDone() {
  const auto job = linkJob_;
  link_->deleteLater();
  link_ = nullptr;
  linkJob_.reset();
  if (!job->link) {
    emit statusMessage(QString());
    // The status text is cleared first, but no box is raised over a window that is no longer
    // shown.
    if (!window_->isVisible()) return;  // closing
    Tell(tr("无法生成分享链接：当前魔方的颜色不能由还原的魔方转出。"));
    return;
  }
  const QString link = QString::fromStdString(*job->link);
  QGuiApplication::clipboard()->setText(link);
  emit statusMessage(tr("分享链接已复制到剪贴板"));
  emit linkCopied(link);
}

void ShareCommands::Stop() {
  if (animationJob_) animationJob_->stop = true;
}

}  // namespace shell
