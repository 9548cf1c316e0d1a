/*
 * Plays sounds through sources that sit on the manager's own object, made on demand from the
 * entries in _database. Each entry keeps a reference to its source, and OnFrame sweeps away the
 * ones that have gone quiet, so code must go through EnsureSource before playing. Two mute flags,
 * mirrored in the preferences, decide whether effects and music start. Loaded scenes pick their
 * music by name and pass it to FadeIn.
 */
#include "game/audio/audio_manager.h"

#include "engine/core/changes.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_stack.h"
#include "engine/scene/schema.h"

namespace Corvel::Audio {
namespace {

constexpr std::string_view kMuteMusicKey = "MuteMusic";
constexpr std::string_view kMuteSfxKey = "MuteSFX";
constexpr float kScreenMusicFade = 1;

// Looping is not copied here: CreateAudioSource sets it itself, and a source handed in by a caller
// keeps its own setting.
void SetUp(SoundSource& source, const AudioData& data) {
  source.clip = data.AudioClip;
  source.SetVolume(data.Volume);
  source.priority = data.Priority;
  source.playWhenShown = data.PlayOnAwake;
}

}  // namespace

void AudioManager::Describe(Schema<AudioManager>& schema) {
  schema.Field("_database", &AudioManager::_database);
}

void AudioManager::OnCreate() {
  ManualSingletonMono::OnCreate();
  _isMuteMusic = Prefs().GetInt(kMuteMusicKey) == 1;
  _isMuteSfx = Prefs().GetInt(kMuteSfxKey) == 1;
  for (AudioData& data : _database) {
    if (!data.PlayOnAwake) continue;
    // The mute goes on before Play, so a muted track starts silently and can be heard once it is
    // unmuted.
    EnsureSource(data).SetMuted(IsMuteAudio(data.Type));
    data.Source->Play();
  }
}

void AudioManager::OnEnable() {
  SceneStack::Current().OnSceneLoaded += Bind(this, [](Scene& scene) {
    Log::Info("OnSceneLoaded {}", scene.Name());
    // A scene without music gives NoSound, which normally matches no entry, so the fade ends
    // without touching a source.
    Instance()->FadeIn(GetMusicBGName(scene.Name()), kScreenMusicFade);
  });
  SceneStack::Current().OnSceneUnloaded +=
      Bind(this, [](const std::string& name) { Log::Info("OnSceneUnloaded {}", name); });
}

void AudioManager::OnDisable() {
  SceneStack::Current().OnSceneLoaded.RemoveHandlersOf(*this);
  SceneStack::Current().OnSceneUnloaded.RemoveHandlersOf(*this);
}

void AudioManager::OnFrame() {
  if (_timerIsSet && Time::Now() >= _timeToReset) {
    Changes::Note();
    ResetVol();
    _timerIsSet = false;
  }
  _timeToCheckIdleAudioSource += Time::Delta();
  // Counts past five seconds and then starts again from zero, so a finished source can linger for
  // about that long.
  if (_timeToCheckIdleAudioSource > TIME_TO_CHECK_IDLE_AUDIO_SOURCE) {
    RemoveIdleSources();
    _timeToCheckIdleAudioSource = 0;
  }
}

void AudioManager::RemoveIdleSources() {
  for (const auto& component : GetObject().Components()) {
    auto* source = dynamic_cast<SoundSource*>(component.get());
    if (source && !source->IsPlaying()) {
      // Disabling marks the source as on its way out, and the loop below relies on that mark to
      // drop the entry's reference. The next play then makes a new source.
      source->SetEnabled(false);
      source->Destroy();
    }
  }
  // A source lasts until the end of the frame, and would take with it a sound begun meanwhile.
  for (AudioData& data : _database) {
    if (data.Source && !data.Source->IsEnabled()) data.Source = nullptr;
  }
}

AudioName AudioManager::GetMusicBGName(std::string_view sceneName) {
  if (sceneName == "MainScene") return AudioName::BGM_Menu;
  if (sceneName == "GameScene") return AudioName::BGM_GAMEPLAY;
  return AudioName::NoSound;
}

// The first of several entries with one name wins. The pointer leads into _database, so it must
// not be kept across anything that may resize or replace the list.
AudioData* AudioManager::GetAudioData(AudioName name) {
  const auto found = std::ranges::find(_database, name, &AudioData::AudioName);
  return found == _database.end() ? nullptr : &*found;
}

// A value without a name in NamesOf is logged as its number, so a bad cast can still be traced.
AudioData* AudioManager::FindOrReport(AudioName name) {
  AudioData* data = GetAudioData(name);
  if (!data) {
    const std::string member(NameOf(name));
    Log::Error("Sound name{}not found!", member.empty() ? std::to_string(static_cast<int>(name)) : member);
  }
  return data;
}

SoundSource& AudioManager::CreateAudioSource(const AudioData& data) {
  auto& source = Instance()->GetObject().Add<SoundSource>();
  SetUp(source, data);
  source.loop = data.IsLooping;
  return source;
}

SoundSource& AudioManager::EnsureSource(AudioData& data) {
  if (!data.Source) data.Source = CreateAudioSource(data);
  return *data.Source;
}

// Null also for effects and ambience, so stopping or pausing those by name does nothing.
SoundSource* AudioManager::MusicSource(const AudioData* data) {
  return data && data->Type == AudioType::BGM ? data->Source.Get() : nullptr;
}

void AudioManager::PlaySFX(AudioName name) {
  if (name == AudioName::NoSound || _isMuteSfx) return;
  // The clip and volume come from the entry at each call, and PlayOnce lets a repeated effect
  // sound over the earlier one.
  if (AudioData* data = FindOrReport(name)) EnsureSource(*data).PlayOnce(data->AudioClip, data->Volume);
}

void AudioManager::PlaySoundFromSource(AudioName name, SoundSource* source, bool isChangeSound) {
  if (name == AudioName::NoSound || _isMuteSfx || !source) return;
  if (!source->clip || isChangeSound) {
    const AudioData* data = FindOrReport(name);
    if (!data) return;
    if (!source->clip) {
      // Only a source without a clip takes the entry's settings, so one arranged in a scene keeps
      // its own clip, volume and distances.
      SetUp(*source, *data);
      source->distanceFade = data->SpatialBlend;
      source->nearDistance = 1;
      source->farDistance = 50;
    }
  }
  source->PlayOnce(source->clip, source->Volume());
}

void AudioManager::PlayMusic(AudioName name) {
  if (name == AudioName::NoSound || _isMuteMusic) return;
  AudioData* data = FindOrReport(name);
  if (data && !EnsureSource(*data).IsPlaying()) data->Source->Play();
}

void AudioManager::StopMusic(AudioName name) {
  if (name == AudioName::NoSound) return;
  // Uses the lookup that does not log, since IFadeIn stops the other screen's track without
  // knowing whether the list has it.
  if (SoundSource* source = MusicSource(GetAudioData(name))) source->Stop();
}

void AudioManager::PauseMusic(AudioName name) {
  if (SoundSource* source = MusicSource(FindOrReport(name))) source->SetPaused(true);
}

void AudioManager::UnPauseMusic(AudioName name) {
  if (SoundSource* source = MusicSource(FindOrReport(name))) source->SetPaused(false);
}

// Ambience matches neither test and so is never reported as muted.
bool AudioManager::IsMuteAudio(AudioType type) const {
  return (type == AudioType::SFX && _isMuteSfx) || (type == AudioType::BGM && _isMuteMusic);
}

void AudioManager::Sound() { SetSound(!_isMuteSfx); }

void AudioManager::Music() {
  SetMusic(!_isMuteMusic);
  // Music that already has a source changes at once, where Sound above only affects effects
  // started later.
  ApplyMute(AudioType::BGM);
}

void AudioManager::SetSound(bool isOn) {
  _isMuteSfx = isOn;
  Prefs().SetInt(kMuteSfxKey, isOn);
}

void AudioManager::SetMusic(bool isOn) {
  _isMuteMusic = isOn;
  Prefs().SetInt(kMuteMusicKey, isOn);
}

void AudioManager::MuteSfx() {
  if (!Prefs().Has(kMuteSfxKey)) return;
  // The handlers run before the saved value is read, so a choice they save is the one applied
  // below.
  OnChangeSFX();
  _isMuteSfx = Prefs().GetInt(kMuteSfxKey) == 1;
  ApplyMute(AudioType::SFX);
}

void AudioManager::MuteMusic() {
  if (!Prefs().Has(kMuteMusicKey)) return;
  _isMuteMusic = Prefs().GetInt(kMuteMusicKey) == 1;
  ApplyMute(AudioType::BGM);
}

void AudioManager::ApplyMute(AudioType type) {
  for (const AudioData& data : _database) {
    // Entries without a source are skipped, and none is created merely to be muted.
    if (data.Type == type && data.AudioClip && data.Source) data.Source->SetMuted(IsMuteAudio(type));
  }
}

}  // namespace Corvel::Audio
