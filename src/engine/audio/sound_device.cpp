// Sound through SDL2_mixer. Short clips are decoded once and kept. The mixer can stream one file at a time,
// which goes to the long clips: decoded, a minute of music would take ten megabytes.
#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/audio/sound_output.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;  // 23 ms
constexpr int kChannels = 16;
constexpr double kLongClipSeconds = 10;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

class StreamVoice : public Voice {
 public:
  StreamVoice(Mix_Music* music, SoundOutput::Manner manner, bool& streaming)
      : music_(music), streaming_(streaming) {
    streaming_ = true;
    Mix_VolumeMusic(MixerVolume(manner.volume));
    Mix_PlayMusic(music_, manner.loop ? -1 : 0);
  }
  ~StreamVoice() override {
    Mix_FreeMusic(music_);
    streaming_ = false;
  }

  void SetVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
  void SetPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
  bool HasEnded() const override { return !Mix_PlayingMusic(); }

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
    Mix_Volume(channel_.number, MixerVolume(manner.volume));
    Mix_PlayChannel(channel_.number, samples, manner.loop ? -1 : 0);
  }
  ~ChannelVoice() override {
    if (!HasChannel()) return;
    Mix_HaltChannel(channel_.number);
    channel_.voice = nullptr;
  }

  void SetVolume(float volume) override {
    if (HasChannel()) Mix_Volume(channel_.number, MixerVolume(volume));
  }
  void SetPaused(bool paused) override {
    if (HasChannel()) paused ? Mix_Pause(channel_.number) : Mix_Resume(channel_.number);
  }
  bool HasEnded() const override { return !HasChannel() || !Mix_Playing(channel_.number); }

 private:
  bool HasChannel() const { return channel_.voice == this; }

  Channel& channel_;
};

class SoundDevice : public SoundOutput {
 public:
  SoundDevice() {
    Mix_AllocateChannels(kChannels);
    for (int number = 0; number < kChannels; ++number) channels_[number].number = number;
  }
  ~SoundDevice() override {
    for (const auto& [file, samples] : decoded_) Mix_FreeChunk(samples);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::unique_ptr<Voice> Play(const SoundClip& clip, Manner manner) override {
    if (clip.seconds >= kLongClipSeconds && !streaming_) {
      if (Mix_Music* music = Mix_LoadMUS(clip.file.c_str())) {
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
      entry->second = Mix_LoadWAV(clip.file.c_str());
      if (!entry->second) Log::Error("cannot play sound '{}': {}", clip.name, Mix_GetError());
    }
    return entry->second;
  }

  Channel* ChannelFor(int priority) {
    for (Channel& channel : channels_) {
      if (!Mix_Playing(channel.number)) return &channel;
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

bool OpenMixer() {
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // At the clips' own rate, whatever the device's: resampling a stream would click where it loops.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0) return true;
  // The audio system stays up without a device. Shutting it down would wait for its thread that watches for
  // new devices, which looks only a tenth of a second after it starts: the first picture would wait too.
  return false;
}

}  // namespace

std::unique_ptr<SoundOutput> OpenSoundDevice() {
  if (OpenMixer()) return std::make_unique<SoundDevice>();
  Log::Warning("no sound device ({}); playing without sound", SDL_GetError());
  return std::make_unique<SilentOutput>();
}

}  // namespace Engine
