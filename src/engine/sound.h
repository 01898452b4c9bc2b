// Audio sources. The device is opened and clips are decoded on a thread of their own, so no frame waits for sound;
// without a device the game plays on in silence.
#pragma once

#include <QUrl>

namespace engine {

class AudioSource {
 public:
  // Music is streamed, one track at a time. Effects are decoded once and may overlap those of other sources.
  enum class Kind { Effect, Music };
  enum class State { Stopped, Playing, Paused };

  explicit AudioSource(Kind kind = Kind::Effect, bool loop = false);
  // Music and loops end with their source; a single effect rings out.
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  const QUrl& clip() const { return clip_; }
  // Stops the source. An empty address is no clip.
  void SetClip(const QUrl& clip);

  float volume() const { return volume_; }
  // Kept between 0 and 1.
  void SetVolume(float volume);

  // Resumes a paused clip and starts any other from its beginning.
  void Play();
  void Pause();
  void Stop();
  // What the source was last told to do: it is the same with and without a device.
  State state() const { return state_; }

 private:
  const int id_;
  const Kind kind_;
  const bool loop_;
  QUrl clip_;
  float volume_ = 1;
  State state_ = State::Stopped;
};

}  // namespace engine
