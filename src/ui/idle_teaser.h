// Two ways to play the teaser video once the game has been left alone for a minute.
#pragma once

#include "engine/view/pointer_area.h"
#include "engine/view/video_player.h"

namespace ui {

// Takes over from the music, and ends at any key or touch.
class StreamVideo : public view::Element {
  Q_OBJECT
  PAGE_STATE(QQuickItem*, rawImage)
  PAGE_STATE(view::VideoPlayer*, videoPlayer)

 public:
  StreamVideo();

 protected:
  void Update() override;
  void OnDisable() override { Wake(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  engine::Routine PlayVideo();
  void Wake();

  float timer = 0;
  bool isPlay = false;
  bool hadInput_ = false;
};

// Plays in place of another item, and ends at a tap on itself.
class TeaserManager : public view::PointerArea {
  Q_OBJECT
  PAGE_STATE(view::VideoPlayer*, teaser)
  // Whether the item that the video replaces is shown.
  PAGE_STATE(bool, PlayerManage, true)

 public:
  void OnMouseDown();

 protected:
  void Update() override;
  void OnPointerDown(const view::PointerEvent&) override { OnMouseDown(); }

 private:
  float timer = 0;
};

}  // namespace ui
