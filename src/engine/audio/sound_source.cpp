/*
 * Plays clips through the platform's sound output and keeps their voices in one list. Each voice
 * has its own volume, which is multiplied by the source's Gain whenever the volume, the muting or
 * the distance changes. Dropping a voice from the list stops its sound.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/platform/platform.h"

namespace Engine {

void SoundSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  ApplyGain();
}

void SoundSource::SetMuted(bool muted) {
  muted_ = muted;
  ApplyGain();
}

void SoundSource::Play() {
  // One-shots stay in the list and play on; only the main clip starts over.
  std::erase_if(sounding_, [](const Sounding& each) { return !each.isOneShot; });
  Start(clip, 1, /*isOneShot=*/false);
}

void SoundSource::PlayOnce(const SoundClip& oneShot, float volume) {
  Start(oneShot, volume, /*isOneShot=*/true);
}

void SoundSource::Stop() { sounding_.clear(); }

void SoundSource::SetPaused(bool paused) {
  paused_ = paused;
  for (const Sounding& each : sounding_) each.voice->SetPaused(paused);
}

bool SoundSource::IsPlaying() const {
  return !paused_ &&
         std::ranges::any_of(sounding_, [](const Sounding& each) { return !each.voice->HasEnded(); });
}

void SoundSource::OnEnable() {
  if (playWhenShown) Play();
}

void SoundSource::OnLateFrame() {
  std::erase_if(sounding_, [](const Sounding& each) { return each.voice->HasEnded(); });
  if (distanceFade > 0) ApplyGain();
}

void SoundSource::Start(const SoundClip& sound, float volume, bool isOneShot) {
  if (!sound || !IsLive()) return;
  // A new sound ends the pause of the whole source, so one-shots that were held go on too.
  SetPaused(false);
  if (auto voice = Platform::Current().sound->Play(sound, {Gain() * volume, loop && !isOneShot, priority})) {
    sounding_.push_back({std::move(voice), volume, isOneShot});
  }
}

float SoundSource::Gain() const {
  if (muted_) return 0;
  if (distanceFade <= 0) return volume_;
  const Vec2 offset = GetObject().Position() - Camera::Position();
  // With distances 10 and 50, an object 30 away is at 0.5; a `distanceFade` of 0.4 then leaves 0.8
  // of the volume.
  const float way = (std::hypot(offset.x, offset.y) - nearDistance) / (farDistance - nearDistance);
  return volume_ * (1 - distanceFade * std::clamp(way, 0.f, 1.f));
}

void SoundSource::ApplyGain() {
  const float gain = Gain();
  for (const Sounding& each : sounding_) each.voice->SetVolume(gain * each.volume);
}

}  // namespace Engine
