// The tile map's orthographic camera. Two fingers zoom and pan it; its bounds give way under them and hold firm
// afterwards. It can follow an object, glide to a point and shake.
#pragma once

#include <QPointer>
#include <QVector2D>

#include "engine/view/pointer_area.h"
#include "map/map_object.h"

namespace map {

// Covers the canvas.
class MoveCamera : public view::PointerArea {
  Q_OBJECT
  // What the camera looks at: it moves and scales this item.
  PAGE_STATE(QQuickItem*, world)
  // A finger that rests on a child of this item holds the camera still.
  PAGE_STATE(QQuickItem*, controls)

 public:
  MoveCamera();

  // Puts the camera and its target there at once.
  void Place(QVector3D position, float size);
  QVector3D ScreenToWorld(QPointF point) const;

  void CameraFocus(MapObject* target, float cameraSize, float duration);
  // Only moves the target point: time and size apply while an object is followed.
  void CameraFocus(float x, float y, float cameraSize, float duration);
  void CameraFocus(MapObject* target, bool offsetAvailable);
  void CancelFocus();
  void setOffsetAvailable(bool available) { isOffsetAvailable = available; }
  bool isFocus() const { return focusTarget; }

  // In degrees. A shake that is running grows by the new one.
  void ShakeCamera(float amount, float duration, bool smooth);

  // One finger came down on the world and left without moving.
  std::function<void(QVector3D point)> OnTap;

  QVector3D cameraPosition{0, 0, -10};
  float orthographicSize = 5;  // half the view's height
  QVector2D localRotation;     // degrees about x and y

  bool StopControl = false;
  // The lower-left corner and size of what may be shown; the second pair holds while the screen is touched.
  QVector2D origin, visibleSize;
  QVector2D BounceOrigin, BounceVisibleSize;
  float cameraMinSize = 2, cameraMaxSize = 8;
  float BounceCameraMinSize = 2, BounceCameraMaxSize = 8;

  QVector3D targetPosition = cameraPosition;
  float targetSize = orthographicSize;
  bool cameraDirty = false;

  float shakeAmount = 0, shakeDuration = 0;
  bool isShaking = false;
  float smoothAmount = 5;

 protected:
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

  // The camera overhears the whole window, so that it also knows of fingers on the controls.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent*) override {}
  void mouseMoveEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent*) override {}
  void touchEvent(QTouchEvent*) override {}
  void mouseUngrabEvent() override {}
  void touchUngrabEvent() override {}

  void OnPointerDown(const view::PointerEvent& event) override;
  void OnDrag(const view::PointerEvent& event) override;
  void OnPointerUp(const view::PointerEvent& event) override;

 private:
  // A finger stays listed through the frame in which it ends.
  struct Touch {
    int id;
    QPointF position, previous;
    bool began = true;
    bool ended = false;
  };

  float CanvasPerUnit() const { return static_cast<float>(height()) / (2 * orthographicSize); }
  bool IsOverControls(QPointF point) const;
  Touch* TouchOf(const view::PointerEvent& event);
  void Step();
  QVector2D PinchAndPan();
  QVector2D KeepInBounds(QVector2D point);
  void FollowTarget();
  void Glide();
  engine::Routine Shake();

  std::vector<Touch> touches_;
  bool isTap_ = false;

  QPointer<MapObject> focusTarget;
  float foucsTimer = 0, foucsSize = 0;
  bool isFoucsTime = false, isFoucsSize = false, isOffsetAvailable = false;
  QVector3D focusOffset;  // the player's pan away from the followed object

  float shakePercentage = 0, startAmount = 0, startDuration = 0;
  bool smooth = false;
};

}  // namespace map
