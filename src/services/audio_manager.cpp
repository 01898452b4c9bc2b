/*
 * Plays one looping music source and one effect source, and changes tracks through routines that
 * lower the volume, swap the clip and raise the volume again. ChangeAudio starts FadeOut, which
 * calls ChangeToNextClip at silence and then waits for FadeIn; runningFades_ and latestTrack_ let
 * ChangeAudio ignore a repeated request in the meantime. The record's switches decide whether a
 * source plays, while clips and volumes are set regardless of them.
 */
#include "services/audio_manager.h"

#include "core/player/player_controller.h"
#include "core/record/game_data.h"
#include "engine/clock.h"
#include "services/asset_bundle_loader.h"
#include "services/resource_loader.h"

namespace services {
namespace {

constexpr float kEffectVolume = 0.6f;

QUrl BuiltInSound(const QString& name) { return LoadBuiltIn("Music/" + name, AssetKind::Audio); }

void PlayOrStop(engine::AudioSource& source, bool play) { play ? source.Play() : source.Stop(); }

}  // namespace

AudioManager::AudioManager()
    : ClickSound(BuiltInSound("Click")),
      LikeSound(BuiltInSound("Like")),
      BattleWinSound(BuiltInSound("BattleWin")),
      LevelUpSound(BuiltInSound("LevelUp")) {
  BackgroundMusic.SetVolume(0);  // so the first track has nothing to wait for
  BGS.SetVolume(kEffectVolume);
}

void AudioManager::ChangeAudio(SceneAudio tagetAudio) {
  if (tagetAudio == SceneAudio::None) tagetAudio = SceneAudio::MainScene;
  // Entering the game asks for the main track in two frames running. A second fade-out would start from almost no
  // volume, and so let the music sink to silence over half a minute before it begins again.
  if (runningFades_ > 0 && tagetAudio == latestTrack_) return;
  latestTrack_ = tagetAudio;
  StartRoutine(FadeOut(GetAudioClip(tagetAudio)));
}

void AudioManager::ChangeToBattleMusic(tables::BattleRegionType type) {
  switch (type) {
    case tables::BattleRegionType::Forest: return ChangeAudio(SceneAudio::BattleForest);
    case tables::BattleRegionType::Starlake: return ChangeAudio(SceneAudio::BattleStarLake);
    case tables::BattleRegionType::Mountain: return ChangeAudio(SceneAudio::BattleMountain);
    case tables::BattleRegionType::Labyrinth: return ChangeAudio(SceneAudio::BattleLabyrinth);
    default: return;
  }
}

QUrl AudioManager::GetAudioClip(SceneAudio tagetAudio) {
  switch (tagetAudio) {
    case SceneAudio::MainScene: return ResourceLoader::LoadAudio("MainScene");
    case SceneAudio::BattleForest: return ResourceLoader::LoadAudio("BattleScene_Forest");
    case SceneAudio::BattleMountain: return ResourceLoader::LoadAudio("BattleScene_Mountain");
    case SceneAudio::BattleStarLake: return ResourceLoader::LoadAudio("BattleScene_Starlake");
    // This asset name has no Scene in it, unlike those of the other battle tracks.
    case SceneAudio::BattleLabyrinth: return ResourceLoader::LoadAudio("Battle_Labyrinth");
    default: return {};
  }
}

void AudioManager::PlaySE(SoundEffect se) {
  // The clip is set even with effects off, so SwitchSE later plays the latest one. An effect
  // without a clip leaves the previous clip in place.
  if (const QUrl clip = ClipOf(se); !clip.isEmpty()) BGS.SetClip(clip);
  if (core::Record().IsPlaySE) BGS.Play();
}

void AudioManager::SwitchMusic() { PlayOrStop(BackgroundMusic, core::Record().IsPlayMusic); }

void AudioManager::SwitchSE() { PlayOrStop(BGS, core::Record().IsPlaySE); }

void AudioManager::SetToTeaser(bool isPlayTeaser) {
  if (isPlayTeaser) {
    BackgroundMusic.Pause();
  } else if (core::Record().IsPlayMusic) {
    // Reached after a teaser, and only with the music switch on, so a player who turned music off
    // does not get it back.
    BackgroundMusic.Play();
  }
}

QUrl AudioManager::ClipOf(SoundEffect se) const {
  switch (se) {
    case SoundEffect::ButtonSE: return ClickSound;
    case SoundEffect::LikeSE: return LikeSound;
    case SoundEffect::BattleWin: return BattleWinSound;
    case SoundEffect::LevelUp: return LevelUpSound;
    default: return {};
  }
}

engine::Routine AudioManager::FadeOut(QUrl tagetClip) {
  // A count and not a flag, since a request for another track can start a fade while one is still
  // running.
  ++runningFades_;
  const float startVolume = BackgroundMusic.volume();
  while (BackgroundMusic.volume() > 0) {
    // The step is scaled by the volume at the start, so a lone fade-out lasts about FadeTime
    // whatever the level: from 0.2 over 2 seconds it falls by 0.1 per second.
    BackgroundMusic.SetVolume(BackgroundMusic.volume() - startVolume * engine::DeltaTime() / FadeTime);
    co_await engine::NextFrame{};
  }
  ChangeToNextClip(tagetClip);
  co_await FadeIn();
  --runningFades_;
}

void AudioManager::ChangeToNextClip(const QUrl& nextClip) {
  BackgroundMusic.SetClip(nextClip);
  // With music off the new clip is still in place, so SwitchMusic can start the right track later.
  if (core::Record().IsPlayMusic) BackgroundMusic.Play();
}

engine::Routine AudioManager::FadeIn() {
  while (BackgroundMusic.volume() < TargetVolume) {
    // Not scaled by the target: with a FadeTime of 2 the volume gains 0.5 per second and gets from
    // 0 to 0.2 in about 0.4 seconds.
    BackgroundMusic.SetVolume(BackgroundMusic.volume() + engine::DeltaTime() / FadeTime);
    co_await engine::NextFrame{};
  }
}

}  // namespace services
