// Plays every sound of the game by name, fades in each screen's music when its scene is loaded, and keeps the
// player's two mute choices. A name that is not in the sound list logs an error and plays nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/audio/audio_data.h"
#include "game/foundation/prelude.h"
#include "game/foundation/singleton.h"

namespace Corvel::Audio {

class AudioManager : public Utils::ManualSingletonMono<AudioManager> {
 public:
  AudioManager() { NotesOwnChanges(); }
  static void Describe(Schema<AudioManager>& schema);

  // Effects overlap.
  void PlaySFX(AudioName name);
  // Plays the source's own clip; a source without one is first set up from the entry.
  void PlaySoundFromSource(AudioName name, SoundSource* source, bool isChangeSound);

  // A track that is playing goes on.
  void PlayMusic(AudioName name);
  void StopMusic(AudioName name);
  void PauseMusic(AudioName name);
  void UnPauseMusic(AudioName name);
  // Restarts the track from silence, and stops the other screen's.
  void FadeIn(AudioName name, float duration);
  void FadeOut(AudioName name, float duration);
  // To a third, until ResetVol, which comes by itself after `duration` seconds.
  void LowerVolume(AudioName name, float duration);
  void ResetVol();

  bool IsMuteAudio(AudioType type) const;
  // The switches of the settings: each inverts its choice and saves it.
  void Sound();
  void Music();
  // Despite the name of the argument, true mutes. Sources that exist are left as they are.
  void SetSound(bool isOn);
  void SetMusic(bool isOn);
  // Each applies the saved choice, if there is one, to the sources that exist.
  void MuteSfx();
  void MuteMusic();
  Callback<> OnChangeSFX;

  static AudioName GetMusicBGName(std::string_view sceneName);
  // Null when the list has no such entry.
  AudioData* GetAudioData(AudioName name);
  static SoundSource& CreateAudioSource(const AudioData& data);
  // Starts the sound list afresh, with one blank entry.
  void Reset() { _database.assign(1, {}); }

 private:
  static constexpr float TIME_TO_CHECK_IDLE_AUDIO_SOURCE = 5;

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  Routine IFadeIn(AudioName name, float duration);
  Routine IFadeOut(AudioName name, float duration);

  AudioData* FindOrReport(AudioName name);
  static SoundSource& EnsureSource(AudioData& data);
  static SoundSource* MusicSource(const AudioData* data);
  void ApplyMute(AudioType type);
  void RemoveIdleSources();

  std::vector<AudioData> _database;
  bool _isMuteMusic = false;
  bool _isMuteSfx = false;
  float _timeToCheckIdleAudioSource = 0;

  // A fade is running, and the name of the object that started it.
  bool _fadeIn = false;
  bool _fadeOut = false;
  std::string _fadeInUsedString;
  std::string _fadeOutUsedString;

  // What LowerVolume has to put back, and when.
  bool _isLowered = false;
  bool _timerIsSet = false;
  Ticks _timeToReset = 0;
  AudioName _tmpName = AudioName::NoSound;
  float _tmpVol = 0;
};

}  // namespace Corvel::Audio
