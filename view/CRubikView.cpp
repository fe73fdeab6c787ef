/*
 * Qt widget that shows and drives the cube. It owns the model cube as its presenter, a GL surface
 * window embedded through a container, the renderer, the camera and the trackball. GL work happens
 * only in InitialiseGl and PaintGl, which the surface calls with its context current. Theme
 * changes made while no context can be made current are marked dirty and built in the next
 * PaintGl. Mouse drags either rotate the trackball or pick a layer turn, typed keys become tokens
 * queued in backlog_, and AnimateTurn draws each turn frame by frame, pumping that queue between
 * frames.
 */
#include "view/CRubikView.h"

#include <GL/gl.h>

#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <chrono>
#include <thread>

#include "fileio/RegularFile.h"
#include "model/FaceVisibility.h"
#include "model/LetterKeys.h"
#include "model/MoveNotation.h"
#include "model/viewmath/Background.h"
#include "model/viewmath/PickGeometry.h"
#include "settings/Settings.h"
#include "view/Appearance.h"
#include "view/GlSurfaceWindow.h"
#include "view/TileTextures.h"
#include "view/TurnSounds.h"

namespace view {

namespace {
// A Qt resource path, loaded as the background texture when GL is first initialised.
const char* const kDefaultBackground = ":/pictures/background.jpg";
}

CRubikView::CRubikView(QWidget* parent) : QWidget(parent) {
  cube_.SetPresenter(this);
  // The cube must be initialised before Order() is read to set the starting zoom.
  cube_.Init();
  setFocusPolicy(Qt::StrongFocus);
  camera_.zoom = viewmath::ZoomAtCreation(cube_.Order(), camera_.zoom);
  // The surface calls InitialiseGl once its context exists and PaintGl with the size in device
  // pixels.
  surface_ = new GlSurfaceWindow(
      this, [this] { return InitialiseGl(); }, [this](int w, int h) { PaintGl(w, h); });
  // Keyboard focus stays with this widget in the main window, where the
  // menu's keys are matched; the GL window only draws and passes input on.
  QWidget* container = QWidget::createWindowContainer(surface_, this);
  container->setFocusPolicy(Qt::NoFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(container);
}

CRubikView::~CRubikView() {
  // Detaches first so the cube stops calling into a view being destroyed. GL resources are
  // released only if a context was made and can be made current.
  cube_.SetPresenter(nullptr);
  if (contextReady_ && surface_->MakeCurrent()) {
    renderer_.Release();
    surface_->DoneCurrent();
  }
}

QWindow* CRubikView::SurfaceWindow() const { return surface_; }
int CRubikView::SurfaceSamples() const { return surface_->Samples(); }
QString CRubikView::RendererName() const { return surface_->RendererName(); }

// Redraw schedules a frame; RedrawNow draws it before returning, which the turn animation relies
// on.
void CRubikView::Redraw() { surface_->requestUpdate(); }

void CRubikView::RedrawNow() { surface_->RenderNow(); }

QImage CRubikView::GrabFrame() { return surface_->Grab(); }

void CRubikView::paintEvent(QPaintEvent*) {
  // A synchronous repaint() draws the frame now; a later update() schedules one.
  surface_->RenderNow();
}

bool IsSoftwareRenderer(const QString& rendererName) {
  // Matched as case-insensitive substrings of the renderer name.
  static const char* const kSoftware[] = {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"};
  for (const char* name : kSoftware)
    if (rendererName.contains(QLatin1String(name), Qt::CaseInsensitive)) return true;
  return false;
}

bool CRubikView::InitialiseGl() {
  // smoothEdges_ below zero means the user has not chosen, so multisampling is switched off on
  // software renderers and requested otherwise.
  if (smoothEdges_ < 0)
    surface_->SetSamples(IsSoftwareRenderer(surface_->RendererName()) ? 0 : kSmoothEdgeSamples);
  renderer_.Initialise();
  PictureTexture(QImage(kDefaultBackground), renderer_.background);
  // The inner tile is built before the theme tiles written into the same face texture.
  // contextReady_ is set last, so other methods touch GL only after all of this is done.
  BuildInnerTile(renderer_.faceTexture);
  BuildTheme();
  contextReady_ = true;
  return true;
}

void CRubikView::PaintGl(int w, int h) {
  if (w <= 0 || h <= 0) return;
  // Framing is recomputed only when the device size changes. For example, w 1600 at ratio 2 is
  // framed as 800 logical pixels and then scaled back; rounding and the minimum of 1 keep the
  // logical size from reaching zero.
  if (QSize(w, h) != deviceSize_) {
    // Framed as at one device pixel per logical pixel, then scaled: the cube
    // fills the view alike on a HiDPI screen.
    const double ratio = surface_->devicePixelRatio();
    setup_ = viewmath::ScaleViewSetup(
        viewmath::ComputeViewSetup(std::max(1, int(w / ratio + 0.5)), std::max(1, int(h / ratio + 0.5))), ratio);
    projection_ = viewmath::Ortho(setup_.volume);
    deviceSize_ = QSize(w, h);
  }
  // Builds a theme chosen while no context was current, now that one is.
  ApplyPendingAppearance();
  const viewmath::Viewport& vp = setup_.viewport;
  glViewport(vp.x, vp.y, vp.width, vp.height);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixd(projection_.data());
  glMatrixMode(GL_MODELVIEW);
  // Kept so that mouse picking and face visibility use the matrices of the frame last drawn.
  savedModelView_ = viewmath::ModelViewMatrix(camera_, trackball_.matrix);
  renderer_.DrawFrame(cube_, savedModelView_, setup_.volume);
  ++framesDrawn_;
}

void CRubikView::ShowView(int order, bool projection) {
  cube_.Init(order);
  camera_ = viewmath::ShowViewPreset(order, projection);
}

void CRubikView::ApplyProjectionCamera(bool projectionOn) {
  camera_ = viewmath::ProjectionTogglePreset(projectionOn);
}

void CRubikView::ApplyCommand(const std::string& token, int animate, int record, int sound) {
  // While a backlog plays, commands are queued behind it so their order is kept. They are marked
  // false, unlike typed keys, which pass true.
  if (backlog_.Playing()) {
    backlog_.Add({token, animate, record, sound, false});
    return;
  }
  model::ApplyCommand(cube_, token, animate, record, sound);
}

void CRubikView::ChooseTheme(int theme) {
  // Theme 0 only switches texturing off and keeps the current theme and its tiles.
  if (theme == 0) {
    gAppearance.textured = false;
    Redraw();
    return;
  }
  gAppearance.textured = true;
  // Themes from 3 up advance a per-theme style counter, so choosing the same theme again gives its
  // next style; themes 1 and 2 always use style 0.
  themeStyle_ = theme >= 3 ? styleCounters_.Advance(theme) : 0;
  gAppearance.theme = theme;
  themeDirty_ = true;
  // Built at once if a context can be made current; otherwise themeDirty_ leaves the build to the
  // next PaintGl.
  if (contextReady_ && surface_->MakeCurrent()) ApplyPendingAppearance();
  Redraw();
}

void CRubikView::BuildTheme() {
  // A theme below 1, as after theme 0, is built as theme 1.
  const int theme = gAppearance.theme >= 1 ? gAppearance.theme : 1;
  BuildThemeTiles(renderer_.faceTexture, theme, themeStyle_);
  themeDirty_ = false;
}

void CRubikView::SetSunlight(bool on) {
  gAppearance.sunlight = on;
  if (contextReady_ && surface_->MakeCurrent()) renderer_.ApplySunlight(on);
  Redraw();
}

void CRubikView::SetSmoothEdges(bool on) {
  // Recording the choice stops InitialiseGl from choosing samples by renderer.
  smoothEdges_ = on ? 1 : 0;
  surface_->SetSamples(on ? kSmoothEdgeSamples : 0);
  Redraw();
}

// Reports the requested sample count, not what the surface was actually given.
bool CRubikView::SmoothEdges() const { return surface_->RequestedSamples() > 0; }

bool CRubikView::LoadBackgroundFile(const QString& path) {
  // The background flag is set even when the file is then refused.
  gAppearance.background = true;
  const auto kind = viewmath::ClassifyBackgroundFile(path.toStdString());
  // Names with no known loader are refused without opening the file.
  if (kind == viewmath::BackgroundFileKind::NotLoaded) {
    Redraw();
    return false;
  }
  // Through the program's file reader: a FIFO or device chosen by mistake is
  // refused at once instead of blocking the window.
  std::vector<std::uint8_t> bytes;
  QImage picture;
  // The read is capped at kMaxBackgroundFileBytes; any status other than kRead leaves the picture
  // null, and the method returns false.
  if (fileio::ReadRegularFile(path.toStdString(), viewmath::kMaxBackgroundFileBytes, bytes) ==
      fileio::ReadStatus::kRead)
    picture.loadFromData(bytes.data(), static_cast<int>(bytes.size()));
  bool loaded = false;
  // JPEG files go to the picture loader and bitmaps and PNGs to the bitmap loader; without a
  // current context nothing is loaded and false is returned.
  if (!picture.isNull() && contextReady_ && surface_->MakeCurrent())
    loaded = kind == viewmath::BackgroundFileKind::Jpeg
                 ? PictureTexture(picture, renderer_.background)
                 : BitmapTexture(picture, renderer_.background);
  Redraw();
  return loaded;
}

// Needs the context current.
void CRubikView::ApplyPendingAppearance() {
  if (contextReady_ && themeDirty_) BuildTheme();
}

// --- Turn animation -------------------------------------------------------

void CRubikView::AnimateTurn(model::WCube& cube, std::span<model::WCubePiece* const> pieces,
                             const model::Vec3f& axis, float targetAngle) {
  // With one step or fewer no intermediate frames are drawn.
  if (settings::gSettings.rotationSteps <= 1) return;
  // Steps and delay are read at every frame: a changed option applies at once.
  for (int c = 0; c <= settings::gSettings.rotationSteps; ++c) {
    // c runs from 0 to steps inclusive, giving steps+1 frames. With 4 steps and a 90 degree
    // target, the angles are 0, 22.5, 45, 67.5 and 90. The max guards the division if the setting
    // drops to 0 during the loop.
    const float angle = targetAngle * c / std::max(settings::gSettings.rotationSteps, 1);
    for (model::WCubePiece* p : pieces) {
      p->turnAngle = angle;
      p->turnAxis = axis;
      p->inTurn = 1;
    }
    RedrawNow();
    // The cube can ask for the animation to stop during a synchronous redraw or while the backlog
    // is pumped.
    if (cube.abortAnimation) return;
    if (backlog_.Playing()) {
      // Typed turns: the window answers between frames; a long backlog ends this turn now.
      backlog_.Pump();
      if (cube.abortAnimation) return;
      // Breaking skips the remaining frames but still resets the pieces below.
      if (backlog_.Hurry()) break;
    }
    if (settings::gSettings.rotationDelay > 0) FrameWait(settings::gSettings.rotationDelay);
  }
  // Cleared so the next frame draws the pieces at rest.
  for (model::WCubePiece* p : pieces) {
    p->turnAngle = 0;
    p->inTurn = 0;
  }
}

void CRubikView::FrameWait(int ms) {
  // Sleeps on the calling thread, so the window answers only through the backlog pump between
  // frames.
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void CRubikView::PlayAxisSound(int axis) {
  if (sounds_ && settings::gSettings.turnSound) sounds_->Play(axis);
}

// --- Mouse and keys -------------------------------------------------------

bool CRubikView::IsTurnButton(Qt::MouseButton b) const {
  // swapMouseButtons swaps the turn and camera roles of the left and right buttons.
  return b == (settings::gSettings.swapMouseButtons ? Qt::RightButton : Qt::LeftButton);
}

bool CRubikView::IsCameraButton(Qt::MouseButton b) const {
  return b == (settings::gSettings.swapMouseButtons ? Qt::LeftButton : Qt::RightButton);
}

void CRubikView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  const QPoint p = event->position().toPoint();
  if (IsCameraButton(event->button())) {
    trackball_.Start(p.x(), p.y(), width(), height());
    cameraDrag_ = true;
  } else if (IsTurnButton(event->button())) {
    // Ctrl at press stores the no-start mark (-1, -1), so the matching release turns nothing.
    turnStart_ = (event->modifiers() & Qt::ControlModifier) ? QPoint(-1, -1) : p;
  }
}

void CRubikView::mouseMoveEvent(QMouseEvent* event) {
  // Only while the camera button is held; Ctrl pauses the rotation.
  if (!cameraDrag_ || (event->modifiers() & Qt::ControlModifier)) return;
  // Face visibility is recomputed from the matrices of the last drawn frame.
  model::gFaceVisibility.visible =
      viewmath::ComputeFaceVisibility(savedModelView_, projection_, setup_.viewport);
  const QPoint p = event->position().toPoint();
  // The document is marked modified only when the trackball reports that the rotation changed.
  if (trackball_.MoveTo(p.x(), p.y(), width(), height())) {
    emit documentModified();
    Redraw();
  }
}

void CRubikView::mouseReleaseEvent(QMouseEvent* event) {
  if (IsCameraButton(event->button())) {
    cameraDrag_ = false;
    return;
  }
  if (!IsTurnButton(event->button())) return;
  const QPoint start = turnStart_;
  // Cleared so a release without a new press turns nothing.
  turnStart_ = QPoint(-1, -1);
  if ((event->modifiers() & Qt::ControlModifier) || start == QPoint(-1, -1)) return;
  // The viewport is in device pixels; so are the points picked in it.
  const double ratio = surface_->devicePixelRatio();
  // The widget's points are logical; at ratio 2, (100, 50) becomes (200, 100) in the device-pixel
  // viewport.
  const QPointF end = event->position() * ratio;
  const QPointF from = QPointF(start) * ratio;
  // The drag must be long enough and close enough in angle to a layer, as the settings allow;
  // otherwise no turn is picked and nothing happens.
  const auto picked = viewmath::PickTurnGeometry(
      cube_.Order(), projection_, savedModelView_, setup_.viewport, deviceSize_.height(),
      {int(from.x()), int(from.y()), int(end.x()), int(end.y())}, settings::gSettings.minDragDistance,
      settings::gSettings.maxDragAngle);
  if (!picked) return;
  cube_.TurnLayer(picked->axis, picked->layer, picked->dir, 1, 1, 1);
  Redraw();
}

void CRubikView::mouseDoubleClickEvent(QMouseEvent* event) {
  // Double-click resets the view on the left button only, whatever swapMouseButtons says.
  if (event->button() != Qt::LeftButton) return;
  trackball_.Reset();
  model::gFaceVisibility.Reset();
  Redraw();
}

void CRubikView::wheelEvent(QWheelEvent* event) {
  // Only the vertical wheel delta changes the zoom, and each wheel step marks the document
  // modified.
  camera_.zoom = viewmath::WheelZoom(camera_.zoom, event->angleDelta().y());
  emit documentModified();
  Redraw();
}

void CRubikView::keyPressEvent(QKeyEvent* event) {
  // Escape first drops typed turns still queued. If there were none, its control character fails
  // the test below and goes to QWidget.
  if (event->key() == Qt::Key_Escape && backlog_.DropTyped()) return;
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  const QString text = event->text();
  // Only a single printable ASCII character, 0x20 to 0x7E, becomes a token; anything else goes to
  // the base class.
  if (text.size() != 1 || text.at(0).unicode() < 0x20 || text.at(0).unicode() > 0x7E) {
    QWidget::keyPressEvent(event);
    return;
  }
  // Queued behind the turns still playing; the queue repaints after each turn.
  const char typed = static_cast<char>(text.at(0).unicode());
  std::string token = model::TypedKeyToken(typed, shift);
  // When a key has no outer-face meaning, the optional is empty and the ordinary typed token
  // stays.
  if (settings::gSettings.letterKeysTurnOuter) token = model::OuterFaceKeyToken(typed, shift).value_or(token);
  backlog_.Add({token, 1, 1, 1, true});
}

}  // namespace view
