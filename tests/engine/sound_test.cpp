/*
 * Plays clips through AudioSource and judges the result by the raw bytes that SDL's disk driver
 * writes to a file in the data folder. The fixture chooses the driver through environment
 * variables, and its two predicates poll the growing file for new output that holds sound or only
 * zeros. One test follows a loop through pause, volume and destruction; the other checks that a
 * bad clip or driver leaves the source in its normal state.
 */
#include "engine/sound.h"

#include <QFileInfo>
#include <QThread>

#include "engine/resources.h"
#include "support/engine_test.h"
#include "support/files.h"

namespace {

using engine::AudioSource;

// Listens to the game through the sound driver that writes to a file.
class SoundTest : public test::EngineTest {
 protected:
  SoundTest() {
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", output_.toLocal8Bit());
    qputenv("SDL_DISKAUDIODELAY", "2");
  }
  ~SoundTest() override {
    // Environment variables belong to the whole process, so the driver is set to another one for
    // the tests that follow.
    RestartRuntime();
    qputenv("SDL_AUDIODRIVER", "dummy");
  }

  bool Sounds() const { return Await(true); }
  bool FallsSilent() const { return Await(false); }

 private:
  // Waits for a second of output, all of it new, that is or is not silent.
  bool Await(bool sound) const {
    // Bytes in a second at 44100 frames of four bytes each: 176400.
    constexpr qint64 kSecond = 44100 * 4;
    qint64 from = QFileInfo(output_).size();
    // Ends after 40 windows of the wrong kind, or after 5000 polls, which sleep for at least 25
    // seconds together.
    for (int seconds = 0, polls = 0; seconds < 40 && polls < 5000; ++polls) {
      QThread::msleep(5);
      if (QFileInfo(output_).size() < from + kSecond) continue;
      const QByteArray heard = test::ReadFile(output_).mid(from);
      // One non-zero byte makes a window count as sound, so a window that still holds the tail of
      // a clip is not silence and the next one is tried.
      if ((heard.count('\0') < heard.size()) == sound) return true;
      // Steps over all that was read, which may be more than a second, so no byte is judged twice.
      from += heard.size();
      ++seconds;
    }
    return false;
  }

  const QString output_ = dataDir.filePath("sound.raw");
};

TEST_F(SoundTest, ALoopFollowsItsSourceFromPlayToTheSourcesEnd) {
  for (const auto kind : {AudioSource::Kind::Music, AudioSource::Kind::Effect}) {
    SCOPED_TRACE(static_cast<int>(kind));
    {
      AudioSource source(kind, /*loop=*/true);
      source.SetClip(engine::FindResource("Music/Like.ogg"));
      source.Play();
      EXPECT_TRUE(Sounds());
      source.Pause();
      EXPECT_TRUE(FallsSilent());
      source.Play();
      EXPECT_TRUE(Sounds());
      source.SetVolume(0);
      EXPECT_TRUE(FallsSilent());
      source.SetVolume(0.2f);
      EXPECT_TRUE(Sounds());
    }
    // The source went out of scope while its loop was sounding, so its destruction has to stop the
    // sound.
    EXPECT_TRUE(FallsSilent());
  }
}

TEST_F(SoundTest, NeitherADamagedClipNorAMissingDeviceIsAnError) {
  test::WriteFile(dataDir.filePath("damaged.ogg"), "OggS but no more");
  for (const char* driver : {"disk", "no-such-driver"}) {
    qputenv("SDL_AUDIODRIVER", driver);
    for (const auto kind : {AudioSource::Kind::Music, AudioSource::Kind::Effect}) {
      AudioSource source(kind);
      source.SetClip(QUrl::fromLocalFile(dataDir.filePath("damaged.ogg")));
      source.Play();
      source.SetVolume(0.5f);
      EXPECT_EQ(source.state(), AudioSource::State::Playing);
    }
    RestartRuntime();
  }
}

}  // namespace
