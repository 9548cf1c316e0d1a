/*
 * Gives the sound enums their text names and lists the fields of a sound entry for the schema. The
 * NamesOf overloads are chosen by the type of their argument, and its value is unused.
 */
#include "game/audio/audio_data.h"

#include "engine/scene/schema.h"

namespace Corvel::Audio {

EnumNames<AudioName> NamesOf(AudioName) {
  using enum AudioName;
  return {{"Track_1", Track_1},           {"NoSound", NoSound},
          {"BGM_Menu", BGM_Menu},         {"BGM_GAMEPLAY", BGM_GAMEPLAY},
          {"AMB_GAMEPLAY", AMB_GAMEPLAY}, {"Click", Click},
          {"Complete", Complete},         {"Failed", Failed},
          {"Correct", Correct},           {"Wrong", Wrong}};
}

EnumNames<AudioType> NamesOf(AudioType) {
  using enum AudioType;
  return {{"SFX", SFX}, {"BGM", BGM}, {"AMB", AMB}};
}

// Source is left out because it is made while the game runs and is not part of the entry's data.
void AudioData::Describe(Schema<AudioData>& schema) {
  schema.Field("AudioName", &AudioData::AudioName);
  schema.Field("Type", &AudioData::Type);
  schema.Field("AudioClip", &AudioData::AudioClip);
  schema.Field("Volume", &AudioData::Volume);
  schema.Field("Priority", &AudioData::Priority);
  schema.Field("SpatialBlend", &AudioData::SpatialBlend);
  schema.Field("IsLooping", &AudioData::IsLooping);
  schema.Field("PlayOnAwake", &AudioData::PlayOnAwake);
}

}  // namespace Corvel::Audio
