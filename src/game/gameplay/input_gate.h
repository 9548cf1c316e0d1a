// When a level's objects leave the pointer alone.
#pragma once

#include "game/foundation/prelude.h"

namespace Game::Scripts::GameCore {

// True also while the interface is switched off, as it is during a change of scene.
bool InterfaceHasPointer();
bool IsHintOpen();

inline bool IsInputGateOpen() { return !InterfaceHasPointer() && !IsHintOpen(); }

}  // namespace Game::Scripts::GameCore
