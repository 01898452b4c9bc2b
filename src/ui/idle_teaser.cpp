/*
 * Counts the seconds without input and starts a video after 60 of them. StreamVideo watches the
 * whole window through an event filter, which just notes the input; its Update acts on the note
 * once a frame. TeaserManager starts its count again only in OnMouseDown.
 */
#include "ui/idle_teaser.h"

#include "engine/clock.h"
#include "engine/view/window.h"
#include "services/audio_manager.h"

namespace ui {
namespace {

constexpr float kIdleSeconds = 60;

}  // namespace

TEMPLATE_TYPE(StreamVideo);
TEMPLATE_TYPE(TeaserManager);

StreamVideo::StreamVideo() { view::Window::Get().installEventFilter(this); }

bool StreamVideo::eventFilter(QObject*, QEvent* event) {
  constexpr QEvent::Type kInput[] = {QEvent::KeyPress, QEvent::MouseButtonPress, QEvent::TouchBegin,
                                     QEvent::TouchUpdate};
  // Latched until the next Update, so several events in one frame wake the page once. Mouse
  // movement does not count.
  hadInput_ = hadInput_ || std::ranges::count(kInput, event->type()) > 0;
  // False lets the event go on to its receiver.
  return false;
}

void StreamVideo::Update() {
  timer += engine::DeltaTime();
  // The timer runs on during playback, so isPlay is what prevents a second start.
  if (timer > kIdleSeconds && !isPlay) {
    videoPlayer->SetActive(true);
    rawImage->setVisible(false);
    StartRoutine(PlayVideo());
  }
  if (std::exchange(hadInput_, false)) Wake();
}

engine::Routine StreamVideo::PlayVideo() {
  // Set before the wait, so that input during the preparation also makes Wake stop this routine.
  isPlay = true;
  videoPlayer->Prepare();
  while (!videoPlayer->IsPrepared()) co_await engine::NextFrame{};
  engine::LogInfo("play");
  rawImage->setVisible(true);
  services::AudioManager::Get().SetToTeaser(true);
  videoPlayer->Play();
}

void StreamVideo::Wake() {
  timer = 0;
  if (!std::exchange(isPlay, false)) return;
  StopAllRoutines();
  videoPlayer->SetActive(false);
  // Wake also runs from OnDisable, when there may be no audio manager left to tell.
  if (auto* audio = services::AudioManager::Existing()) audio->SetToTeaser(false);
}

void TeaserManager::Update() {
  timer += engine::DeltaTime();
  if (timer <= kIdleSeconds) return;
  teaser->SetActive(true);
  PlayerManage = false;
}

void TeaserManager::OnMouseDown() {
  timer = 0;
  teaser->SetActive(false);
  PlayerManage = true;
}

}  // namespace ui

#include "moc_idle_teaser.cpp"
