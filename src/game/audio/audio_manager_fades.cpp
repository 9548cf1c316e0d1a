// The audio manager's changes of volume over time. A source may be swept away during any wait.
#include <algorithm>

#include "game/audio/audio_manager.h"

namespace Corvel::Audio {
namespace {

// A fade of no duration is over in one step.
float ShareOfThisFrame(float duration) { return duration > 0 ? Time::Delta() / duration : 1; }

}  // namespace

// The routine runs on the shared instance, so it is tied to that object even when called through
// another one.
void AudioManager::FadeIn(AudioName name, float duration) {
  Instance()->StartRoutine(IFadeIn(name, duration));
}

void AudioManager::FadeOut(AudioName name, float duration) {
  Instance()->StartRoutine(IFadeOut(name, duration));
}

Routine AudioManager::IFadeIn(AudioName name, float duration) {
  if (name == AudioName::NoSound) co_await NextFrame();
  AudioData* data = GetAudioData(name);
  if (!data) co_return;
  // A track already playing waits one frame before its restart. The entry is then looked up again,
  // because the list may have changed during the wait and left the old pointer dangling.
  if (EnsureSource(*data).IsPlaying()) {
    co_await NextFrame();
    data = GetAudioData(name);
    if (!data) co_return;
  }

  if (name == AudioName::BGM_Menu) StopMusic(AudioName::BGM_GAMEPLAY);
  if (name == AudioName::BGM_GAMEPLAY) StopMusic(AudioName::BGM_Menu);

  // While another fade in is running, this track starts from its beginning at its source's current
  // volume.
  if (_fadeIn) {
    Log::Info("Could not handle two fade ins at once: {0} , {1}! Played the music {0}", GetObject().name,
              _fadeInUsedString);
    StopMusic(name);
    PlayMusic(name);
    co_return;
  }

  Instance()->_fadeInUsedString = GetObject().name;
  const Ref<SoundSource> source = EnsureSource(*data);
  // Muted music still plays, so unmuting reveals a running track without a new start.
  if (_isMuteMusic) {
    source->SetMuted(true);
    source->Play();
    co_return;
  }

  _fadeIn = true;
  source->SetVolume(0);
  source->Play();
  const float target = std::min(data->Volume, 1.f);
  while (source && source->Volume() < target) {
    // The step is a share of full volume, not of the target: with a duration of 1 second, a target
    // of 0.5 is reached in half a second. The minimum stops an overshoot.
    source->SetVolume(std::min(target, source->Volume() + ShareOfThisFrame(duration)));
    co_await NextFrame();
  }
  // The flag stays up for one more duration after the target is reached, and fades requested
  // meanwhile take the short path above.
  co_await Seconds(duration);
  _fadeIn = false;
}

Routine AudioManager::IFadeOut(AudioName name, float duration) {
  const AudioData* data = FindOrReport(name);
  if (!data || !data->Source || _fadeOut) co_return;
  _fadeOut = true;
  _fadeOutUsedString = GetObject().name;
  const Ref<SoundSource> source = data->Source;
  const float startVolume = source->Volume();
  while (source && source->Volume() > 0) {
    // The step is a share of the starting volume, so 0.6 over 2 seconds falls by 0.3 a second and
    // any start takes the full duration.
    source->SetVolume(source->Volume() - startVolume * ShareOfThisFrame(duration));
    co_await NextFrame();
  }
  if (source) source->Stop();
  co_await Seconds(duration);
  _fadeOut = false;
}

void AudioManager::LowerVolume(AudioName name, float duration) {
  if (_isLowered) return;
  const AudioData* data = FindOrReport(name);
  if (!data || !data->Source) return;
  _tmpName = name;
  // The entry's volume is kept, not the source's: a source at 0.9 drops to 0.3 and later returns
  // to whatever the entry says.
  _tmpVol = data->Volume;
  _timeToReset = Time::Now() + ToTicks(duration);
  _timerIsSet = true;
  _isLowered = true;
  data->Source->SetVolume(data->Source->Volume() / 3);
}

void AudioManager::ResetVol() {
  const AudioData* data = GetAudioData(_tmpName);
  if (data && data->Source) data->Source->SetVolume(_tmpVol);
  _isLowered = false;
}

}  // namespace Corvel::Audio
