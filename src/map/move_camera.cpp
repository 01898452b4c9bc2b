/*
 * Turns fingers on the window into a camera that glides over the map. The event filter feeds the
 * pointer handlers, which only keep the list of touches and recognise taps. Update reads that list
 * once a frame, moves the target position and size, and eases the camera towards them. LateUpdate
 * then expresses the camera as the position and scale of the world item. A shake runs beside this
 * as a routine and touches only the rotation.
 */
#include "map/move_camera.h"

#include <QLineF>
#include <QtMath>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/view/window.h"

namespace map {
namespace {

// Draws points from the enclosing cube until one falls inside the sphere. About half of the draws
// do, so the loop is short.
QVector3D InsideUnitSphere() {
  for (;;) {
    const QVector3D point{engine::RandomFloat(-1, 1), engine::RandomFloat(-1, 1), engine::RandomFloat(-1, 1)};
    if (point.lengthSquared() <= 1) return point;
  }
}

}  // namespace

TEMPLATE_TYPE(MoveCamera);

MoveCamera::MoveCamera() { view::Window::Get().installEventFilter(this); }

void MoveCamera::Place(QVector3D position, float size) {
  cameraPosition = targetPosition = position;
  orthographicSize = targetSize = size;
}

QVector3D MoveCamera::ScreenToWorld(QPointF point) const {
  // With a canvas 1000 high and a size of 25, one unit takes 20 canvas units: a point 100 to the
  // right of the centre and 40 above it lies 5 right and 2 up.
  const QPointF offset = (point - boundingRect().center()) / CanvasPerUnit();
  return cameraPosition + QVector3D(offset.x(), -offset.y(), 0);
}

void MoveCamera::CameraFocus(MapObject* target, float cameraSize, float duration) {
  focusTarget = target;
  foucsTimer = duration;
  isFoucsTime = true;
  if (cameraSize > 0) {
    foucsSize = cameraSize;
    isFoucsSize = true;
  }
  isOffsetAvailable = false;
  focusOffset = {};
}

void MoveCamera::CameraFocus(float x, float y, float cameraSize, float duration) {
  // Dropping the followed object first keeps FollowTarget from overwriting the point set below.
  CameraFocus(nullptr, cameraSize, duration);
  targetPosition = {x, y, cameraPosition.z()};
}

void MoveCamera::CameraFocus(MapObject* target, bool offsetAvailable) {
  // Clears any time limit and size of an earlier focus, so this one lasts until it is cancelled or
  // panned too far away.
  CancelFocus();
  focusTarget = target;
  isOffsetAvailable = offsetAvailable;
  focusOffset = {};
}

void MoveCamera::CancelFocus() {
  foucsTimer = 0;
  focusTarget = nullptr;
  isFoucsTime = isFoucsSize = false;
}

void MoveCamera::Update() {
  Step();
  // Ended touches go only after Step has seen them, and the positions are saved last, so that the
  // next Step measures the movement of one frame.
  std::erase_if(touches_, [](const Touch& touch) { return touch.ended; });
  for (Touch& touch : touches_) {
    touch.previous = touch.position;
    touch.began = false;
  }
}

void MoveCamera::Step() {
  if (StopControl || (!touches_.empty() && IsOverControls(touches_[0].position))) return;
  const QVector2D point = KeepInBounds(PinchAndPan());
  // FollowTarget overwrites the target position, so the pan has to be kept apart as an offset to
  // survive.
  if (isOffsetAvailable) focusOffset += QVector3D(point - targetPosition.toVector2D());
  targetPosition = QVector3D(point, targetPosition.z());
  cameraDirty = true;
  if (focusTarget) FollowTarget();
  Glide();
}

QVector2D MoveCamera::PinchAndPan() {
  if (touches_.size() != 2) return targetPosition.toVector2D();
  const Touch &first = touches_[0], &second = touches_[1];
  if (first.position == first.previous && !second.began) return targetPosition.toVector2D();
  // Fingers that part from 100 to 200 halve the target size, say from 20 to 10, which zooms in.
  const QLineF before(first.previous, second.previous), now(first.position, second.position);
  // Two fingers on one spot give no number at all, which `fmax` turns into the least size.
  const float size = static_cast<float>(before.length() / now.length()) * targetSize;
  targetSize = std::fmin(std::fmax(size, BounceCameraMinSize), BounceCameraMaxSize);
  const QPointF moved = (now.center() - before.center()) / CanvasPerUnit();
  // The target moves against the fingers, so that the world seems to stick to them.
  return targetPosition.toVector2D() - QVector2D(moved.x(), -moved.y());
}

QVector2D MoveCamera::KeepInBounds(QVector2D point) {
  const bool touched = touches_.size() >= 2 || (touches_.size() == 1 && !touches_[0].ended);
  // A pinch may leave the size in the wider range; once the fingers are gone the target returns to
  // the normal one, and Glide makes the change gradual.
  if (!touched) targetSize = std::min(std::max(targetSize, cameraMinSize), cameraMaxSize);
  const QVector2D low = touched ? BounceOrigin : origin;
  const QVector2D high = low + (touched ? BounceVisibleSize : visibleSize);
  const QVector2D half = QVector2D(width(), height()) / (2 * CanvasPerUnit());
  for (const int axis : {0, 1}) {
    // With a low edge of -9 and a half view of 5, a camera at -6 would show down to -11, so the
    // target becomes -4. If the view overlaps both edges, the high one wins.
    if (cameraPosition[axis] - half[axis] < low[axis]) point[axis] = low[axis] + half[axis];
    if (cameraPosition[axis] + half[axis] > high[axis]) point[axis] = high[axis] - half[axis];
  }
  return point;
}

void MoveCamera::FollowTarget() {
  if (isFoucsSize) targetSize = foucsSize;
  // The depth comes from the camera, since only x and y of the object are followed.
  targetPosition = QVector3D(focusTarget->WorldPosition().toVector2D(), cameraPosition.z()) + focusOffset;
  if (isFoucsTime) {
    foucsTimer -= engine::DeltaTime();
    if (foucsTimer <= 0) CancelFocus();
  }
  // The pan allowed before the focus breaks grows with the view: about 3.7 units at size 5, twice
  // that at size 10.
  if (focusOffset.length() > 2.5f / (3.4f / orthographicSize)) {
    CancelFocus();
    engine::LogInfo("Cancel focus");
  }
}

void MoveCamera::Glide() {
  // Each call covers a sixth of the way: a distance of 12 shrinks to 10, then to 8.3. It would
  // never quite arrive, hence the snap below.
  cameraPosition = (5 * cameraPosition + targetPosition) / 6;
  orthographicSize = (5 * orthographicSize + targetSize) / 6;
  if (cameraPosition.distanceToPoint(targetPosition) < 0.02f && std::abs(orthographicSize - targetSize) < 0.1f) {
    Place(targetPosition, targetSize);
    cameraDirty = false;
  }
}

void MoveCamera::LateUpdate() {
  QQuickItem* scene = world;
  if (!scene) return;
  // The world is flat, so a turned camera simply looks at another point of it.
  const QVector2D turn(std::tan(qDegreesToRadians(localRotation.y())), -std::tan(qDegreesToRadians(localRotation.x())));
  // At depth -10 a turn of one degree about y shifts the view by about 0.17 units.
  const QVector2D seen = (cameraPosition.toVector2D() - turn * cameraPosition.z()) * CanvasPerUnit();
  scene->setScale(CanvasPerUnit() / kUnit);
  scene->setPosition(boundingRect().center() - QPointF(seen.x(), -seen.y()));
}

void MoveCamera::ShakeCamera(float amount, float duration, bool smooth) {
  this->smooth = smooth;
  // The start values take the new totals, so a running shake begins to fade afresh from the sum: 2
  // left and 3 added fade from 5.
  startAmount = shakeAmount += amount;
  startDuration = shakeDuration += duration;
  if (!isShaking) StartRoutine(Shake());
}

engine::Routine MoveCamera::Shake() {
  isShaking = true;
  while (shakeDuration > 0.01f) {
    const QVector2D rotation = InsideUnitSphere().toVector2D() * shakeAmount;
    shakePercentage = shakeDuration / startDuration;
    shakeAmount = shakePercentage * startAmount;
    // The duration shrinks by a share of itself: with frames of 0.1, 1 becomes 0.9, then 0.81. The
    // clamp keeps a very long frame from making it negative.
    shakeDuration *= 1 - std::clamp(engine::DeltaTime(), 0.f, 1.f);
    // The cap at 1 stops a long frame from overshooting the new rotation.
    localRotation += (rotation - localRotation) * (smooth ? std::min(engine::DeltaTime() * smoothAmount, 1.f) : 1);
    co_await engine::NextFrame{};
  }
  localRotation = {};
  isShaking = false;
}

void MoveCamera::OnDisable() {
  // The event filter ignores everything while the camera is inactive, so a finger lifted then
  // would otherwise stay listed as down.
  touches_.clear();
  localRotation = {};
  isShaking = false;
}

bool MoveCamera::eventFilter(QObject*, QEvent* event) {
  if (!IsActive()) return false;
  switch (event->type()) {
    // The base version is named because this class overrides the handler with an empty one.
    case QEvent::TouchCancel: PointerArea::touchUngrabEvent(); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
      [[fallthrough]];
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: Follow(*static_cast<QPointerEvent*>(event)); break;
    default: break;
  }
  // The event always travels on, so the controls still receive it.
  return false;
}

bool MoveCamera::IsOverControls(QPointF point) const {
  return controls.value() && controls->childAt(point.x(), point.y());
}

MoveCamera::Touch* MoveCamera::TouchOf(const view::PointerEvent& event) {
  const auto touch =
      std::ranges::find_if(touches_, [&](const Touch& t) { return t.id == event.pointerId && !t.ended; });
  return touch == touches_.end() ? nullptr : &*touch;
}

void MoveCamera::OnPointerDown(const view::PointerEvent& event) {
  // A second finger also lands here and clears the flag, so a pinch never ends as a tap.
  isTap_ = touches_.empty() && !IsOverControls(event.position);
  touches_.push_back({event.pointerId, event.position, event.position});
}

void MoveCamera::OnDrag(const view::PointerEvent& event) {
  isTap_ = false;
  if (Touch* touch = TouchOf(event)) touch->position = event.position;
}

void MoveCamera::OnPointerUp(const view::PointerEvent& event) {
  if (Touch* touch = TouchOf(event)) touch->ended = true;
  if (std::exchange(isTap_, false)) engine::Call(OnTap, ScreenToWorld(event.position));
}

}  // namespace map

#include "moc_move_camera.cpp"
