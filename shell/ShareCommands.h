#pragma once
// "导出图片…", "导出动画…" and "复制分享链接": the current cube as a picture,
// the move log played from its start as an animated GIF, and an alg.cubing.net
// link of the cube and the moves still to play. The animation and the link's
// setup are made on worker threads; the window stays free and can stop them.
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class QProgressDialog;
class QThread;
class QWidget;

namespace view {
class CRubikView;
}

namespace shell {

class COpLogForm;

class ShareCommands : public QObject {
  Q_OBJECT

 public:
  ShareCommands(view::CRubikView& view, COpLogForm& log, QWidget* window);
  ~ShareCommands() override;

  void ExportImage();
  void ExportAnimation();
  void CopyShareLink();
  bool AnimationRunning() const { return animation_ != nullptr; }
  bool LinkRunning() const { return link_ != nullptr; }
  QProgressDialog* Progress() const { return progress_; }

  // Asks for the file to write (a save dialog that confirms replacing); tests
  // answer it themselves. Arguments: caption, filter; empty result = cancelled.
  std::function<QString(const QString&, const QString&)> chooseSavePath;

 public slots:
  // Stops the animation being made (nothing is written) and any link in the making.
  void Stop();

 signals:
  void pictureSaved(const QString& path);
  // Saved, stopped or failed: the animation's worker has finished.
  void animationFinished(bool saved);
  void linkCopied(const QString& link);
  // A short note for the status bar's message pane.
  void statusMessage(const QString& text);

 private:
  void OnAnimationDone();
  void OnLinkDone();
  void Tell(const QString& text) const;

  view::CRubikView& view_;
  COpLogForm& log_;
  QWidget* window_;
  QThread* animation_ = nullptr;
  QThread* link_ = nullptr;
  QProgressDialog* progress_ = nullptr;
  struct AnimationJob;
  std::shared_ptr<AnimationJob> animationJob_;
  struct LinkJob;
  std::shared_ptr<LinkJob> linkJob_;
};

}  // namespace shell
