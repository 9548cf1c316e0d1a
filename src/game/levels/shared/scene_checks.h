// What level classes ask of their scenes while they load. The Require functions are for OnValidate; the Check
// functions throw, and are for the arguments of an operation.
#pragma once

#include <string>
#include <vector>

#include "game/gameplay/goal.h"
#include "game/gameplay/requirements.h"

namespace Engine {
class Animator;
}

namespace Game::Scripts::GameCore::Levels {

void RequireCount(Validation& validation, std::string_view list, size_t count, size_t wanted);
void RequireAtLeast(Validation& validation, std::string_view list, size_t count, size_t least);

void RequireEachSlot(Validation& validation, Ref<Skeleton> skeleton, const std::vector<std::string>& slots);
// Slots that have an attachment of their own name.
void RequireAttachments(Validation& validation, Ref<Skeleton> skeleton,
                        const std::vector<std::string>& slots);

void RequireStates(Validation& validation, const Animator& animator, Names states);
void RequireTrigger(Validation& validation, const Animator& animator, std::string_view trigger);

template <class T>
void RequireComponent(Validation& validation, const Object& object) {
  validation.Require(object.Find<T>(), fmt::format("'{}' needs a {}", object.name, ReadableName(typeid(T))));
}

void CheckThat(bool condition, const std::string& message);
void CheckIndex(int index, std::string_view list, size_t count);
void CheckSlot(const Skeleton& skeleton, const std::string& slot);
void CheckAttachment(const Skeleton& skeleton, const std::string& slot);

}  // namespace Game::Scripts::GameCore::Levels
