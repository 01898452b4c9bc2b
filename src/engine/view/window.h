// The phone-shaped window. Everything is laid out on a canvas 1125 units wide and 2000 to 2436 high, which scales with
// the window and is centred in it.
#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QQuickWindow>
#include <QUrl>
#include <memory>

#include "engine/loop.h"

class QQmlComponent;
class QQmlEngine;

namespace view {

inline constexpr qreal kCanvasWidth = 1125;
inline constexpr qreal kLeastCanvasHeight = 2000;
inline constexpr qreal kMostCanvasHeight = 2436;

// Before the application object is made. Without a display the window is drawn in memory, less the 3-D scenery.
void PrepareDisplay(bool allowNone);

class AnimationClock;

// Has to outlive the runtime, whose scenes put items into it.
class Window : public QQuickWindow, private engine::Wired<engine::FrameView> {
 public:
  Window();
  ~Window() override;

  static Window& Get();

  QQuickItem* Canvas() const { return canvas_; }
  // A new item that covers the canvas; higher `z` is nearer to the player. The caller owns it.
  std::unique_ptr<QQuickItem> NewLayer(qreal z) const;
  qreal PixelsPerUnit() const;
  // While a frame is being drawn: whether it can take on work that might also wait.
  bool HasTimeToSpare() const { return !spareTime_.hasExpired(); }

  // Compiled once. Throws when it is missing or broken.
  QQmlComponent& Template(const QUrl& source);
  // Compiles built-in templates ahead of need, one a frame. A path names a template, or a folder of them.
  void Preload(const QStringList& paths);

  void LayOut() override;

  // Shows the window and feeds the frame loop real time until the game quits; gives the exit code.
  int Run();

 protected:
  bool event(QEvent* event) override;

 private:
  void Animate() override;
  void FitCanvas();
  void FollowApplicationState();

  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<AnimationClock> animationClock_;
  QHash<QUrl, QQmlComponent*> templates_;
  QList<QUrl> preloads_;
  QQuickItem* canvas_;
  QDeadlineTimer spareTime_;
  bool paused_ = false;
};

}  // namespace view
