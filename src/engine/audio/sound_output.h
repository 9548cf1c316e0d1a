// Where sounds go: a device, or nowhere. Game code plays through a SoundSource.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace Engine {

// One playing of a clip. Destroying it stops the sound; it must not outlive its output.
class Voice {
 public:
  virtual ~Voice() = default;

  virtual void SetVolume(float volume) = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual bool HasEnded() const = 0;
};

class SoundOutput {
 public:
  struct Manner {
    float volume = 1;
    bool loop = false;
    int priority = 128;  // when too much plays at once, the highest number gives way
  };

  virtual ~SoundOutput() = default;

  // Nothing, if the clip cannot be played just now.
  virtual std::unique_ptr<Voice> Play(const SoundClip& clip, Manner manner) = 0;
  // The runtime tells of each frame's real time, for outputs that have no clock of their own.
  virtual void Advance(double /*seconds*/) {}
};

// Plays nothing, but keeps track of what would be heard.
class SilentOutput : public SoundOutput {
 public:
  struct Sound {
    std::string name;
    float volume = 1;
    bool paused = false;
    double secondsLeft = 0;
  };

  std::unique_ptr<Voice> Play(const SoundClip& clip, Manner manner) override;
  void Advance(double seconds) override;

  // What runs just now, oldest first, even if at no volume.
  std::vector<Sound> Playing() const;

  std::vector<std::string> started;  // the name of every clip so far

 private:
  std::vector<std::weak_ptr<Sound>> sounds_;
};

// The machine's sound device, opened with the first sound. Without one, a warning then, and silence.
std::unique_ptr<SoundOutput> OpenSoundDevice();

}  // namespace Engine
