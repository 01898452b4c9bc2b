#include "engine/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/resources.h"
#include "engine/runtime.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;

// The open device with what it plays. Sources are known by their ids.
class Mixer {
 public:
  Mixer() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the game saves on SIGTERM
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
    if (open_) Mix_AllocateChannels(kChannels);
  }

  ~Mixer() {
    if (open_) {
      music_.reset();
      for (Mix_Chunk* effect : std::as_const(effects_)) Mix_FreeChunk(effect);
      Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_Quit();
  }

  bool isOpen() const { return open_; }

  void PlayMusic(int source, const QByteArray& file, int level, bool loop) {
    music_.reset();
    musicFile_ = file;
    musicSource_ = source;
    music_.reset(Mix_LoadMUS_RW(Stream(musicFile_), /*freesrc=*/1));
    if (!music_) return;
    Mix_VolumeMusic(level);
    Mix_PlayMusic(music_.get(), loop ? -1 : 1);
  }

  void DecodeEffect(const QUrl& clip, const QByteArray& file) {
    effects_.insert(clip, Mix_LoadWAV_RW(Stream(file), /*freesrc=*/1));
  }

  void PlayEffect(int source, const QUrl& clip, int level, bool loop) {
    Stop(source);
    Mix_Chunk* effect = effects_.value(clip);
    const int channel = Mix_GroupAvailable(-1);
    if (!effect || channel < 0) return;
    channelSources_[channel] = source;
    Mix_Volume(channel, level);
    Mix_PlayChannel(channel, effect, loop ? -1 : 0);
  }

  void SetLevel(int source, int level) {
    ForSource(
        source, [&] { Mix_VolumeMusic(level); }, [&](int channel) { Mix_Volume(channel, level); });
  }
  void Pause(int source) { ForSource(source, Mix_PauseMusic, Mix_Pause); }
  void Resume(int source) { ForSource(source, Mix_ResumeMusic, Mix_Resume); }
  void Stop(int source) { ForSource(source, Mix_HaltMusic, Mix_HaltChannel); }

 private:
  static SDL_RWops* Stream(const QByteArray& file) {
    return SDL_RWFromConstMem(file.constData(), static_cast<int>(file.size()));
  }

  void ForSource(int source, const std::function<void()>& onMusic, const std::function<void(int)>& onChannel) {
    if (source == musicSource_) onMusic();
    for (int channel = 0; channel < kChannels; ++channel) {
      if (channelSources_[channel] == source) onChannel(channel);
    }
  }

  bool open_;
  QByteArray musicFile_;  // read while the track plays
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music_{nullptr, Mix_FreeMusic};
  int musicSource_ = 0;
  QHash<QUrl, Mix_Chunk*> effects_;
  std::array<int, kChannels> channelSources_{};
};

// The thread that owns the mixer and carries out the sources' commands in order.
class SoundThread {
 public:
  using Command = std::function<void(Mixer&)>;

  ~SoundThread() {
    Post(nullptr);
    thread_.join();
  }

  void Post(Command command) {
    const std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
    posted_.notify_one();
  }

  QSet<QUrl> decodedEffects;  // the main thread's note of what it has handed over

 private:
  void Run() {
    Mixer mixer;
    while (const Command command = Next()) {
      if (mixer.isOpen()) command(mixer);
    }
  }

  Command Next() {
    std::unique_lock lock(mutex_);
    posted_.wait(lock, [this] { return !commands_.empty(); });
    Command command = std::move(commands_.front());
    commands_.pop_front();
    return command;
  }

  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<Command> commands_;
  std::thread thread_{&SoundThread::Run, this};
};

std::unique_ptr<SoundThread> soundThread;  // started by the first sound
int lastSourceId = 0;

void PostIfSounding(SoundThread::Command command) {
  if (soundThread) soundThread->Post(std::move(command));
}

int LevelOf(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

QByteArray ReadClip(const QUrl& clip) { return ReadAsset(clip).value_or(QByteArray()); }

}  // namespace

AudioSource::AudioSource(Kind kind, bool loop) : id_(++lastSourceId), kind_(kind), loop_(loop) {}

AudioSource::~AudioSource() {
  if (kind_ == Kind::Music || loop_ || state_ == State::Paused) Stop();
}

void AudioSource::SetClip(const QUrl& clip) {
  Stop();
  clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
  const int before = LevelOf(volume_);
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  const int level = LevelOf(volume_);
  if (level != before) PostIfSounding([id = id_, level](Mixer& mixer) { mixer.SetLevel(id, level); });
}

void AudioSource::Play() {
  if (clip_.isEmpty()) return;
  if (std::exchange(state_, State::Playing) == State::Paused) {
    PostIfSounding([id = id_](Mixer& mixer) { mixer.Resume(id); });
    return;
  }
  if (!soundThread) {
    soundThread = std::make_unique<SoundThread>();
    AtRuntimeEnd([] { soundThread.reset(); });
  }
  const int level = LevelOf(volume_);
  if (kind_ == Kind::Music) {
    soundThread->Post([id = id_, file = ReadClip(clip_), level, loop = loop_](Mixer& mixer) {
      mixer.PlayMusic(id, file, level, loop);
    });
    return;
  }
  if (!soundThread->decodedEffects.contains(clip_)) {
    soundThread->decodedEffects.insert(clip_);
    soundThread->Post([clip = clip_, file = ReadClip(clip_)](Mixer& mixer) { mixer.DecodeEffect(clip, file); });
  }
  soundThread->Post(
      [id = id_, clip = clip_, level, loop = loop_](Mixer& mixer) { mixer.PlayEffect(id, clip, level, loop); });
}

void AudioSource::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  PostIfSounding([id = id_](Mixer& mixer) { mixer.Pause(id); });
}

void AudioSource::Stop() {
  if (std::exchange(state_, State::Stopped) == State::Stopped) return;
  PostIfSounding([id = id_](Mixer& mixer) { mixer.Stop(id); });
}

}  // namespace engine
