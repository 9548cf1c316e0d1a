// Checks for OnValidate, so that a level which could not be won does not load.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/reader.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Skeleton;
}

namespace Game::Scripts::GameCore {

using Names = std::initializer_list<std::string_view>;

void RequireCollider(Validation& validation, const Component& component);

// These three pass over empty names, and want a skeleton for any other.
void RequireAnimations(Validation& validation, Ref<Skeleton> skeleton, Names animations);
void RequireSkins(Validation& validation, Ref<Skeleton> skeleton, Names skins);
void RequireSlots(Validation& validation, Ref<Skeleton> skeleton, Names slots);

}  // namespace Game::Scripts::GameCore
