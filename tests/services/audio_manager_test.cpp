/*
 * Moves the clock and reads clip, state and volume of the AudioManager's music and effect sources.
 * The fixture turns both switches on in the record; a test that changes one then calls
 * SwitchMusic, SwitchSE or SetToTeaser to see it applied.
 */
#include "services/audio_manager.h"

#include "support/player_test.h"

namespace services {
namespace {

using State = engine::AudioSource::State;

class AudioTest : public test::PlayerTest {
 protected:
  AudioTest() { core::Record().IsPlayMusic = core::Record().IsPlaySE = true; }

  QString Track() const { return music.clip().fileName(); }

  AudioManager& audio = AudioManager::Get();
  // It refers into the manager, so it has to be declared after `audio`.
  const engine::AudioSource& music = audio.BackgroundMusic;
};

TEST_F(AudioTest, ATrackFadesOutForTwoSecondsBeforeTheNextFadesIn) {
  audio.ChangeAudio(SceneAudio::MainScene);
  EXPECT_EQ(Track(), "MainScene.ogg");
  engine::RunSeconds(0.5);
  audio.ChangeToBattleMusic(tables::BattleRegionType::Swamp);
  engine::RunSeconds(1);
  EXPECT_NEAR(music.volume(), 0.2f, 0.01f);

  // This request starts the two seconds anew from 0.2. After 1.9 of them a twentieth is left,
  // 0.01, and the first track still plays although the Swamp request is 2.9 seconds old. Another
  // 0.6 seconds reach half a second into the new track.
  audio.ChangeToBattleMusic(tables::BattleRegionType::Starlake);
  engine::RunSeconds(1.9);
  EXPECT_EQ(Track(), "MainScene.ogg");
  EXPECT_NEAR(music.volume(), 0.01f, 0.005f);
  engine::RunSeconds(0.6);
  EXPECT_EQ(Track(), "BattleScene_Starlake.ogg");
  EXPECT_EQ(music.state(), State::Playing);
  EXPECT_NEAR(music.volume(), 0.2f, 0.01f);
}

TEST_F(AudioTest, TheMainTrackAskedForTwiceKeepsItsVolume) {
  for (int frame = 0; frame < 2; ++frame) {
    engine::RunFrames(1);
    audio.ChangeAudio(SceneAudio::MainScene);
  }
  engine::RunSeconds(15);
  EXPECT_NEAR(music.volume(), 0.2f, 0.01f);
}

TEST_F(AudioTest, MusicFollowsItsSwitchAndTheTeaser) {
  core::Record().IsPlayMusic = false;
  audio.ChangeAudio(SceneAudio::BattleLabyrinth);
  EXPECT_EQ(music.state(), State::Stopped);
  // The track asked for while music was off is remembered, so the switch can start it.
  core::Record().IsPlayMusic = true;
  audio.SwitchMusic();
  EXPECT_EQ(music.state(), State::Playing);

  audio.SetToTeaser(true);
  audio.SetToTeaser(false);
  EXPECT_EQ(music.state(), State::Playing);
  // Music turned off during the teaser stays paused when the teaser ends.
  audio.SetToTeaser(true);
  core::Record().IsPlayMusic = false;
  audio.SetToTeaser(false);
  EXPECT_EQ(music.state(), State::Paused);
}

TEST_F(AudioTest, EffectsFollowTheirSwitch) {
  audio.PlaySE(SoundEffect::LikeSE);
  // None leaves the effect that is playing alone.
  audio.PlaySE(SoundEffect::None);
  EXPECT_EQ(audio.BGS.clip().fileName(), "Like.ogg");
  EXPECT_EQ(audio.BGS.state(), State::Playing);

  core::Record().IsPlaySE = false;
  audio.SwitchSE();
  EXPECT_EQ(audio.BGS.state(), State::Stopped);
  audio.PlaySE(SoundEffect::ButtonSE);
  EXPECT_EQ(audio.BGS.state(), State::Stopped);
}

}  // namespace
}  // namespace services
