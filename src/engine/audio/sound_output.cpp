/*
 * Lets sounds run their time without being heard. The voice alone owns its Sound and the output
 * only watches it, so destroying the voice ends the sound. Time passes only through Advance, which
 * lowers the seconds left until the voice reports its end.
 */
#include "engine/audio/sound_output.h"

#include <limits>

namespace Engine {
namespace {

class SilentVoice : public Voice {
 public:
  explicit SilentVoice(std::shared_ptr<SilentOutput::Sound> sound) : sound_(std::move(sound)) {}

  void SetVolume(float volume) override { sound_->volume = volume; }
  void SetPaused(bool paused) override { sound_->paused = paused; }
  bool HasEnded() const override { return sound_->secondsLeft <= 0; }

 private:
  std::shared_ptr<SilentOutput::Sound> sound_;
};

}  // namespace

std::unique_ptr<Voice> SilentOutput::Play(const SoundClip& clip, Manner manner) {
  // Infinity stays infinity however much Advance takes off, so a looped sound never ends.
  const double seconds = manner.loop ? std::numeric_limits<double>::infinity() : clip.seconds;
  auto sound =
      std::make_shared<Sound>(Sound{.name = clip.name, .volume = manner.volume, .secondsLeft = seconds});
  started.push_back(clip.name);
  sounds_.push_back(sound);
  return std::make_unique<SilentVoice>(std::move(sound));
}

void SilentOutput::Advance(double seconds) {
  // Must come first: the loop below uses each locked pointer without a check.
  std::erase_if(sounds_, [](const auto& sound) { return sound.expired(); });
  for (const auto& each : sounds_) {
    if (const auto sound = each.lock(); !sound->paused) sound->secondsLeft -= seconds;
  }
}

std::vector<SilentOutput::Sound> SilentOutput::Playing() const {
  std::vector<Sound> playing;
  for (const auto& each : sounds_) {
    if (const auto sound = each.lock(); sound && !sound->paused && sound->secondsLeft > 0)
      playing.push_back(*sound);
  }
  return playing;
}

}  // namespace Engine
