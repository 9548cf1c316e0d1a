// Plays one clip that can be stopped, paused and looped, and any number of one-shots over it. Hiding or
// destroying the source silences them all.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound_output.h"
#include "engine/core/component.h"

namespace Engine {

class SoundSource : public Component {
 public:
  // Its steps touch only the sound.
  SoundSource() { NotesOwnChanges(); }

  // These take effect at the next play.
  SoundClip clip;
  bool loop = false;
  int priority = 128;  // when too much plays at once, the highest number gives way
  bool playWhenShown = false;

  // How far the sound fades as the object leaves the middle of the view: 0 not at all, 1 evenly from full at
  // `nearDistance` to nothing at `farDistance`.
  float distanceFade = 0;
  float nearDistance = 1;
  float farDistance = 50;

  // From 0 to 1. A muted source goes on playing, unheard.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool IsMuted() const { return muted_; }
  void SetMuted(bool muted);

  // From the beginning, also when it is playing already.
  void Play();
  // At `volume` times the source's own.
  void PlayOnce(const SoundClip& oneShot, float volume);
  void Stop();
  void SetPaused(bool paused);
  // One-shots count; what is paused does not.
  bool IsPlaying() const;

 private:
  struct Sounding {
    std::unique_ptr<Voice> voice;
    float volume;
    bool isOneShot;
  };

  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override { Stop(); }

  void Start(const SoundClip& sound, float volume, bool isOneShot);
  float Gain() const;
  void ApplyGain();

  std::vector<Sounding> sounding_;
  float volume_ = 1;
  bool muted_ = false;
  bool paused_ = false;
};

}  // namespace Engine
