// The names of the game's sounds, and one entry of the audio manager's sound list.
#pragma once

#include "engine/audio/sound_source.h"
#include "engine/scene/codec.h"
#include "game/foundation/prelude.h"

namespace Corvel::Audio {

enum class AudioName {
  Track_1 = -2,
  NoSound = -1,
  BGM_Menu = 0,
  BGM_GAMEPLAY = 1,
  AMB_GAMEPLAY = 2,
  Click = 30,
  Complete = 31,
  Failed = 32,
  Correct = 33,
  Wrong = 34,
};

// Effects and music each have a mute switch; ambience has none.
enum class AudioType { SFX = 0, BGM = 1, AMB = 2 };

EnumNames<AudioName> NamesOf(AudioName);
EnumNames<AudioType> NamesOf(AudioType);

struct AudioData {
  static void Describe(Schema<AudioData>& schema);

  Audio::AudioName AudioName = Audio::AudioName::BGM_Menu;
  AudioType Type = AudioType::SFX;
  SoundClip AudioClip;
  float Volume = 1;
  int Priority = 128;
  float SpatialBlend = 0;
  // Made at the first play, and absent again once it has been idle.
  Ref<SoundSource> Source;
  bool IsLooping = false;
  bool PlayOnAwake = false;
};

}  // namespace Corvel::Audio
