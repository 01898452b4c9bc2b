// The main scene's music, which fades from track to track, and its one voice for sound effects. Both follow the
// switches in the player's record.
#pragma once

#include <QUrl>

#include "engine/routine.h"
#include "engine/singleton.h"
#include "engine/sound.h"
#include "tables/enums.h"

namespace services {

enum class SceneAudio { None, MainScene, BattleForest, BattleMountain, BattleStarLake, BattleLabyrinth };
enum class SoundEffect { None, ButtonSE, LikeSE, BattleWin, LevelUp };

class AudioManager : public engine::Singleton<AudioManager> {
 public:
  AudioManager();

  // Anything but a battle track means the main track.
  void ChangeAudio(SceneAudio tagetAudio);
  // A region without a track of its own keeps whatever plays.
  void ChangeToBattleMusic(tables::BattleRegionType type);
  static QUrl GetAudioClip(SceneAudio tagetAudio);

  // Cuts off the effect that is playing.
  void PlaySE(SoundEffect se);

  // To be called after the record's switch has changed.
  void SwitchMusic();
  void SwitchSE();
  void SetToTeaser(bool isPlayTeaser);

  engine::AudioSource BackgroundMusic{engine::AudioSource::Kind::Music, /*loop=*/true};
  engine::AudioSource BGS;
  float TargetVolume = 0.2f;
  float FadeTime = 2;

 private:
  QUrl ClipOf(SoundEffect se) const;
  engine::Routine FadeOut(QUrl tagetClip);
  void ChangeToNextClip(const QUrl& nextClip);
  engine::Routine FadeIn();

  QUrl ClickSound;
  QUrl LikeSound;
  QUrl BattleWinSound;
  QUrl LevelUpSound;
  SceneAudio latestTrack_ = SceneAudio::None;
  int runningFades_ = 0;
};

}  // namespace services
