/*
 * Builds the picture from the video's template on demand, starts it through a property and drops
 * it on stop, so the next play begins with a new item.
 */
#include "engine/view/video_player.h"

#include "engine/resources.h"

namespace view {

TEMPLATE_TYPE(VideoPlayer);

void VideoPlayer::Prepare() {
  After(0, [this] { Load(); });
}

void VideoPlayer::Load() {
  // Keeps a picture that exists, so playing after preparing builds no second one.
  if (!picture_) picture_ = Instantiate(engine::FindResource(video), output.value() ? output.value() : this);
}

void VideoPlayer::Play() {
  Load();
  picture_->setProperty("playing", true);
}

void VideoPlayer::Stop() {
  StopAllRoutines();
  if (!picture_) return;
  // This may run while Qt walks the items to hide them.
  picture_->deleteLater();
  picture_->setVisible(false);
  picture_ = nullptr;
}

void VideoPlayer::OnEnable() {
  if (playOnAwake) After(0, [this] { Play(); });
}

}  // namespace view

#include "moc_video_player.cpp"
