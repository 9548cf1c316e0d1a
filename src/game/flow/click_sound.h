// The sound that the buttons of every screen make.
#pragma once

#include "game/audio/audio_manager.h"

inline void PlayClick() { Corvel::Audio::AudioManager::Instance()->PlaySFX(Corvel::Audio::AudioName::Click); }
