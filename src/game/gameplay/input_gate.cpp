/*
 * Asks the event system and the player service whether play should leave the pointer alone.
 */
#include "game/gameplay/input_gate.h"

#include "engine/ui/event_system.h"
#include "game/services/player_service.h"

namespace Game::Scripts::GameCore {

// Without a current event system the second question is not asked.
bool InterfaceHasPointer() { return !EventSystem::Current() || EventSystem::IsPointerOverInterface(); }

bool IsHintOpen() { return Services::PlayerService::Instance()->IsOpenHint; }

}  // namespace Game::Scripts::GameCore
