// Plays a video into an item. A video is an animated template with a `playing` property, so no codec is needed.
#pragma once

#include <QPointer>

#include "engine/view/element.h"

namespace view {

// Hiding the player stops it.
class VideoPlayer : public Element {
  Q_OBJECT
  // From assets/, as in "Video/Teaser.qml".
  PAGE_STATE(QString, video)
  // Where the picture appears; the player itself when none is given.
  PAGE_STATE(QQuickItem*, output)
  PAGE_STATE(bool, playOnAwake)

 public:
  // The video is ready a frame later.
  void Prepare();
  bool IsPrepared() const { return picture_; }
  // Prepares the video first when that has not been done.
  void Play();
  bool IsPlaying() const { return picture_ && picture_->property("playing").toBool(); }
  void Stop();

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  void Load();

  QPointer<QQuickItem> picture_;
};

}  // namespace view
