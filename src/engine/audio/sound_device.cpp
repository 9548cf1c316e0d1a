// Sound through SDL2_mixer. Short clips are decoded once and kept. The mixer can stream one file at a time,
// which goes to the long clips: decoded, a minute of music would take ten megabytes.
//
// The mixer and the decoders that it brings, some fifteen libraries, are opened with the first sound, not
// with the program, so that its first picture does not wait for them; the first sound comes under the loading
// screen, where the wait is not seen.
#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "engine/audio/sound_output.h"
#include "engine/core/log.h"
#include "engine/core/shared_library.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;  // 23 ms
constexpr int kChannels = 16;
constexpr double kLongClipSeconds = 10;

// The functions of SDL2_mixer that are used here, found once.
struct Mixer {
  decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_Quit) Quit;
  decltype(&Mix_LoadMUS) LoadMUS;
  decltype(&Mix_FreeMusic) FreeMusic;
  decltype(&Mix_PlayMusic) PlayMusic;
  decltype(&Mix_VolumeMusic) VolumeMusic;
  decltype(&Mix_PauseMusic) PauseMusic;
  decltype(&Mix_ResumeMusic) ResumeMusic;
  decltype(&Mix_PlayingMusic) PlayingMusic;
  decltype(&Mix_LoadWAV) LoadWAV;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_Pause) Pause;
  decltype(&Mix_Resume) Resume;
  decltype(&Mix_Playing) Playing;

  // Null, with the reason in `why`, where the library or one of its functions is missing. It stays open until
  // the program ends.
  static const Mixer* Open(std::string& why) {
    static std::string failure;
    static const std::optional<Mixer> mixer = []() -> std::optional<Mixer> {
      SharedLibrary library("libSDL2_mixer-2.0.so.0", "SDL2_mixer");
      Mixer found{};
      library.Find(found.OpenAudioDevice, "Mix_OpenAudioDevice");
      library.Find(found.AllocateChannels, "Mix_AllocateChannels");
      library.Find(found.CloseAudio, "Mix_CloseAudio");
      library.Find(found.Quit, "Mix_Quit");
      library.Find(found.LoadMUS, "Mix_LoadMUS");
      library.Find(found.FreeMusic, "Mix_FreeMusic");
      library.Find(found.PlayMusic, "Mix_PlayMusic");
      library.Find(found.VolumeMusic, "Mix_VolumeMusic");
      library.Find(found.PauseMusic, "Mix_PauseMusic");
      library.Find(found.ResumeMusic, "Mix_ResumeMusic");
      library.Find(found.PlayingMusic, "Mix_PlayingMusic");
      library.Find(found.LoadWAV, "Mix_LoadWAV");
      library.Find(found.FreeChunk, "Mix_FreeChunk");
      library.Find(found.PlayChannel, "Mix_PlayChannel");
      library.Find(found.Volume, "Mix_Volume");
      library.Find(found.HaltChannel, "Mix_HaltChannel");
      library.Find(found.Pause, "Mix_Pause");
      library.Find(found.Resume, "Mix_Resume");
      library.Find(found.Playing, "Mix_Playing");
      failure = library.Failure();
      if (!failure.empty()) return std::nullopt;
      return found;
    }();
    why = failure;
    return mixer ? &*mixer : nullptr;
  }
};

// Set once the mixer is open; the voices and the device below exist only after that.
const Mixer* mix = nullptr;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

class StreamVoice : public Voice {
 public:
  StreamVoice(Mix_Music* music, SoundOutput::Manner manner, bool& streaming)
      : music_(music), streaming_(streaming) {
    streaming_ = true;
    mix->VolumeMusic(MixerVolume(manner.volume));
    mix->PlayMusic(music_, manner.loop ? -1 : 0);
  }
  ~StreamVoice() override {
    mix->FreeMusic(music_);
    streaming_ = false;
  }

  void SetVolume(float volume) override { mix->VolumeMusic(MixerVolume(volume)); }
  void SetPaused(bool paused) override { paused ? mix->PauseMusic() : mix->ResumeMusic(); }
  bool HasEnded() const override { return !mix->PlayingMusic(); }

 private:
  Mix_Music* music_;
  bool& streaming_;
};

struct Channel {
  int number = 0;
  int priority = 0;
  const Voice* voice = nullptr;
};

// Has its channel until a later voice takes it over.
class ChannelVoice : public Voice {
 public:
  ChannelVoice(Mix_Chunk* samples, SoundOutput::Manner manner, Channel& channel) : channel_(channel) {
    channel_.voice = this;
    channel_.priority = manner.priority;
    mix->Volume(channel_.number, MixerVolume(manner.volume));
    mix->PlayChannel(channel_.number, samples, manner.loop ? -1 : 0);
  }
  ~ChannelVoice() override {
    if (!HasChannel()) return;
    mix->HaltChannel(channel_.number);
    channel_.voice = nullptr;
  }

  void SetVolume(float volume) override {
    if (HasChannel()) mix->Volume(channel_.number, MixerVolume(volume));
  }
  void SetPaused(bool paused) override {
    if (HasChannel()) paused ? mix->Pause(channel_.number) : mix->Resume(channel_.number);
  }
  bool HasEnded() const override { return !HasChannel() || !mix->Playing(channel_.number); }

 private:
  bool HasChannel() const { return channel_.voice == this; }

  Channel& channel_;
};

class SoundDevice : public SoundOutput {
 public:
  SoundDevice() {
    mix->AllocateChannels(kChannels);
    for (int number = 0; number < kChannels; ++number) channels_[number].number = number;
  }
  ~SoundDevice() override {
    for (const auto& [file, samples] : decoded_) mix->FreeChunk(samples);
    mix->CloseAudio();
    mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::unique_ptr<Voice> Play(const SoundClip& clip, Manner manner) override {
    if (clip.seconds >= kLongClipSeconds && !streaming_) {
      if (Mix_Music* music = mix->LoadMUS(clip.file.c_str())) {
        return std::make_unique<StreamVoice>(music, manner, streaming_);
      }
    }
    Mix_Chunk* samples = Decode(clip);
    Channel* channel = ChannelFor(manner.priority);
    return samples && channel ? std::make_unique<ChannelVoice>(samples, manner, *channel) : nullptr;
  }

 private:
  Mix_Chunk* Decode(const SoundClip& clip) {
    const auto [entry, isNew] = decoded_.try_emplace(clip.file);
    if (isNew) {
      entry->second = mix->LoadWAV(clip.file.c_str());
      if (!entry->second) Log::Error("cannot play sound '{}': {}", clip.name, SDL_GetError());
    }
    return entry->second;
  }

  Channel* ChannelFor(int priority) {
    for (Channel& channel : channels_) {
      if (!mix->Playing(channel.number)) return &channel;
    }
    Channel& least = *std::ranges::max_element(channels_, {}, &Channel::priority);
    return least.priority >= priority ? &least : nullptr;
  }

  std::map<std::string, Mix_Chunk*> decoded_;
  std::array<Channel, kChannels> channels_;
  bool streaming_ = false;
};

// On a machine without a sound card the drivers write a page of complaints to stderr; one warning says it
// all.
class QuietStandardError {
 public:
  QuietStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~QuietStandardError() {
    dup2(original_, STDERR_FILENO);
    close(original_);
  }

 private:
  int original_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

// Where it fails, SDL_GetError says why.
bool OpenMixer() {
  std::string why;
  mix = Mixer::Open(why);
  if (!mix) {
    SDL_SetError("%s", why.c_str());
    return false;
  }
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // At the clips' own rate, whatever the device's: resampling a stream would click where it loops. Without a
  // device the audio system stays up: shutting it down waits for its thread that watches for new devices,
  // which looks only a tenth of a second after it starts, and the game would stand still meanwhile.
  return mix->OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
}

class DeviceOnFirstSound : public SoundOutput {
 public:
  std::unique_ptr<Voice> Play(const SoundClip& clip, Manner manner) override {
    return Device().Play(clip, manner);
  }
  void Advance(double seconds) override {
    if (device_) device_->Advance(seconds);
  }

 private:
  SoundOutput& Device() {
    if (device_) return *device_;
    if (OpenMixer()) {
      device_ = std::make_unique<SoundDevice>();
    } else {
      Log::Warning("no sound device ({}); playing without sound", SDL_GetError());
      device_ = std::make_unique<SilentOutput>();
    }
    return *device_;
  }

  std::unique_ptr<SoundOutput> device_;
};

}  // namespace

std::unique_ptr<SoundOutput> OpenSoundDevice() { return std::make_unique<DeviceOnFirstSound>(); }

}  // namespace Engine
