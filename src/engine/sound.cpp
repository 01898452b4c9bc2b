/*
 * Carries playback commands from the audio sources to a mixer on its own thread. A source keeps
 * its state on the caller's side and posts closures holding copies of what they need;
 * `SoundThread::Run` carries them out in the order posted. The mixer knows a source by its id
 * alone, so the source may be gone when its command runs. The first `Play` that has to start a
 * clip creates the thread, and the end of the runtime drains and joins it.
 */
#include "engine/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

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

// The list is expanded twice, to declare a pointer for each function and to look it up by name, so
// a function added here needs no other entry.
#define SOUND_FUNCTIONS(F) \
  F(SDL_SetHint)           \
  F(SDL_InitSubSystem)     \
  F(SDL_Quit)              \
  F(SDL_RWFromConstMem)    \
  F(Mix_OpenAudio)         \
  F(Mix_AllocateChannels)  \
  F(Mix_CloseAudio)        \
  F(Mix_Quit)              \
  F(Mix_LoadMUS_RW)        \
  F(Mix_FreeMusic)         \
  F(Mix_PlayMusic)         \
  F(Mix_VolumeMusic)       \
  F(Mix_PauseMusic)        \
  F(Mix_ResumeMusic)       \
  F(Mix_HaltMusic)         \
  F(Mix_LoadWAV_RW)        \
  F(Mix_FreeChunk)         \
  F(Mix_GroupAvailable)    \
  F(Mix_PlayChannelTimed)  \
  F(Mix_Volume)            \
  F(Mix_Pause)             \
  F(Mix_Resume)            \
  F(Mix_HaltChannel)

// SDL and its mixer, opened by the sound thread with the first sound. Linked to the program, they and their many
// codecs would lengthen every start. Without them the game is silent.
struct Library {
// `decltype` takes the type from the header without using the function, so nothing has to be
// linked.
#define DECLARE(name) decltype(&::name) name = nullptr;
  SOUND_FUNCTIONS(DECLARE)
#undef DECLARE
  bool isOpen = false;

  Library() {
    void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!mixer) return;
    // Stays true only if every lookup below succeeds; a single missing function means silence.
    isOpen = true;
    // The mixer's handle finds SDL's functions too.
#define RESOLVE(name)                                           \
  name = reinterpret_cast<decltype(name)>(dlsym(mixer, #name)); \
  isOpen = isOpen && name;
    SOUND_FUNCTIONS(RESOLVE)
#undef RESOLVE
  }
};

const Library& Sdl() {
  static const Library library;
  return library;
}

// The open device with what it plays. Sources are known by their ids.
class Mixer {
 public:
  Mixer() {
    if (!Sdl().isOpen) return;
    Sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the game saves on SIGTERM
    open_ = Sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Sdl().Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
    if (open_) Sdl().Mix_AllocateChannels(kChannels);
  }

  // Music and effects are freed while the device is still open, since closing it ends the mixer
  // they belong to.
  ~Mixer() {
    if (open_) {
      music_.reset();
      for (Mix_Chunk* effect : std::as_const(effects_)) Sdl().Mix_FreeChunk(effect);
      Sdl().Mix_CloseAudio();
    }
    // Reached without an open device too, because SDL's audio may have started before the device
    // failed to open.
    if (!Sdl().isOpen) return;
    Sdl().Mix_Quit();
    Sdl().SDL_Quit();
  }

  bool isOpen() const { return open_; }

  void PlayMusic(int source, const QByteArray& file, int level, bool loop) {
    // The old track goes first: it streams from the bytes in `musicFile_`, which the next line
    // replaces.
    music_.reset();
    musicFile_ = file;
    musicSource_ = source;
    music_.reset(Sdl().Mix_LoadMUS_RW(Stream(musicFile_), /*freesrc=*/1));
    if (!music_) return;
    Sdl().Mix_VolumeMusic(level);
    // Music counts plays, so 1 is once; the effects' call below counts repeats, so there 0 is
    // once. In both, -1 loops without end.
    Sdl().Mix_PlayMusic(music_.get(), loop ? -1 : 1);
  }

  void DecodeEffect(const QUrl& clip, const QByteArray& file) {
    // Decoding makes its own samples, so `file` need not outlive the call. A clip that fails is
    // stored as null, which `PlayEffect` skips.
    effects_.insert(clip, Sdl().Mix_LoadWAV_RW(Stream(file), /*freesrc=*/1));
  }

  void PlayEffect(int source, const QUrl& clip, int level, bool loop) {
    // A source never overlaps itself; stopping first also frees its channel for the search below.
    Stop(source);
    Mix_Chunk* effect = effects_.value(clip);
    // Gives -1 when all channels are busy, and the new effect is then dropped rather than cutting
    // off another.
    const int channel = Sdl().Mix_GroupAvailable(-1);
    if (!effect || channel < 0) return;
    channelSources_[channel] = source;
    Sdl().Mix_Volume(channel, level);
    Sdl().Mix_PlayChannelTimed(channel, effect, loop ? -1 : 0, -1);
  }

  void SetLevel(int source, int level) {
    ForSource(
        source, [&] { Sdl().Mix_VolumeMusic(level); }, [&](int channel) { Sdl().Mix_Volume(channel, level); });
  }
  void Pause(int source) { ForSource(source, Sdl().Mix_PauseMusic, Sdl().Mix_Pause); }
  void Resume(int source) { ForSource(source, Sdl().Mix_ResumeMusic, Sdl().Mix_Resume); }
  void Stop(int source) { ForSource(source, Sdl().Mix_HaltMusic, Sdl().Mix_HaltChannel); }

 private:
  static SDL_RWops* Stream(const QByteArray& file) {
    return Sdl().SDL_RWFromConstMem(file.constData(), static_cast<int>(file.size()));
  }

  // Runs the matching call on the music, if this source started it last, and on each channel last
  // given to the source.
  void ForSource(int source, const std::function<void()>& onMusic, const std::function<void(int)>& onChannel) {
    if (source == musicSource_) onMusic();
    for (int channel = 0; channel < kChannels; ++channel) {
      if (channelSources_[channel] == source) onChannel(channel);
    }
  }

  bool open_ = false;
  QByteArray musicFile_;  // read while the track plays
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music_{nullptr, Sdl().Mix_FreeMusic};
  int musicSource_ = 0;
  QHash<QUrl, Mix_Chunk*> effects_;
  // The source last played on each channel. Ids start at 1, so the initial 0 matches none.
  std::array<int, kChannels> channelSources_{};
};

// The thread that owns the mixer and carries out the sources' commands in order.
class SoundThread {
 public:
  using Command = std::function<void(Mixer&)>;

  ~SoundThread() {
    // An empty command ends the loop in `Run`. Those queued before it are still carried out, and
    // `join` waits for them and for the mixer to close.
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
      // Without a device commands are still taken off the queue, so it does not grow.
      if (mixer.isOpen()) command(mixer);
    }
  }

  Command Next() {
    std::unique_lock lock(mutex_);
    // The condition is checked under the lock before waiting, so a command posted earlier is not
    // missed.
    posted_.wait(lock, [this] { return !commands_.empty(); });
    Command command = std::move(commands_.front());
    commands_.pop_front();
    return command;
  }

  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<Command> commands_;
  // Declared last, because the thread starts at once and uses the mutex, condition and queue
  // above.
  std::thread thread_{&SoundThread::Run, this};
};

std::unique_ptr<SoundThread> soundThread;  // started by the first sound
int lastSourceId = 0;

void PostIfSounding(SoundThread::Command command) {
  if (soundThread) soundThread->Post(std::move(command));
}

// Rounds to the mixer's scale of 0 to 128: 0.5 gives 64.
int LevelOf(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

QByteArray ReadClip(const QUrl& clip) { return ReadAsset(clip).value_or(QByteArray()); }

}  // namespace

AudioSource::AudioSource(Kind kind, bool loop) : id_(++lastSourceId), kind_(kind), loop_(loop) {}

AudioSource::~AudioSource() {
  // A paused effect is stopped as well, since with its source gone nothing could resume it and it
  // would hold its channel.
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
  // Compared as mixer levels, so a change from 0.5 to 0.501, both 64, posts nothing.
  if (level != before) PostIfSounding([id = id_, level](Mixer& mixer) { mixer.SetLevel(id, level); });
}

void AudioSource::Play() {
  if (clip_.isEmpty()) return;
  // The state before the call decides: Paused resumes, while Stopped and Playing both start the
  // clip from its beginning.
  if (std::exchange(state_, State::Playing) == State::Paused) {
    PostIfSounding([id = id_](Mixer& mixer) { mixer.Resume(id); });
    return;
  }
  if (!soundThread) {
    soundThread = std::make_unique<SoundThread>();
    // Ending the thread also drops `decodedEffects`, so the next run's mixer is sent its clips
    // afresh.
    AtRuntimeEnd([] { soundThread.reset(); });
  }
  const int level = LevelOf(volume_);
  if (kind_ == Kind::Music) {
    // The clip is read here, on the caller's thread; decoding is left to the mixer's.
    soundThread->Post([id = id_, file = ReadClip(clip_), level, loop = loop_](Mixer& mixer) {
      mixer.PlayMusic(id, file, level, loop);
    });
    return;
  }
  if (!soundThread->decodedEffects.contains(clip_)) {
    soundThread->decodedEffects.insert(clip_);
    // Posted ahead of the play command, so the effect is decoded by the time it is asked for.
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
