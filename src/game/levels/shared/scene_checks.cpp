/*
 * Tests what a scene supplies against what a level needs, and words the messages. The Require
 * functions hand their result to a Validation, while the Check functions all end in CheckThat,
 * which throws. Both kinds share Lacks for things missing from a component.
 */
#include "game/levels/shared/scene_checks.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"

namespace Game::Scripts::GameCore::Levels {
namespace {

// Names the owner's object, so that the place can be found in the scene. Callers build the message
// before the test is decided, even when nothing is lacking.
std::string Lacks(const Component& owner, std::string_view kind, std::string_view name) {
  return fmt::format("'{}' has no {} '{}'", owner.GetObject().name, kind, name);
}

}  // namespace

// For lists read with one index, where an entry too many is refused just like one too few.
void RequireCount(Validation& validation, std::string_view list, size_t count, size_t wanted) {
  validation.Require(count == wanted, fmt::format("'{}' has {} entries and needs {}", list, count, wanted));
}

void RequireAtLeast(Validation& validation, std::string_view list, size_t count, size_t least) {
  validation.Require(count >= least,
                     fmt::format("'{}' has {} entries and needs at least {}", list, count, least));
}

void RequireEachSlot(Validation& validation, Ref<Skeleton> skeleton, const std::vector<std::string>& slots) {
  for (const std::string& slot : slots) RequireSlots(validation, skeleton, {slot});
}

void RequireAttachments(Validation& validation, Ref<Skeleton> skeleton,
                        const std::vector<std::string>& slots) {
  for (const std::string& slot : slots) {
    // The name is passed twice, as slot and as attachment, which is the pairing that FillSlot
    // uses.
    validation.Require(skeleton->HasAttachment(slot, slot), Lacks(*skeleton, "slot and attachment", slot));
  }
}

void RequireStates(Validation& validation, const Animator& animator, Names states) {
  for (const std::string_view state : states)
    validation.Require(animator.HasState(state), Lacks(animator, "state", state));
}

void RequireTrigger(Validation& validation, const Animator& animator, std::string_view trigger) {
  validation.Require(animator.HasTrigger(trigger), Lacks(animator, "trigger", trigger));
}

void CheckThat(bool condition, const std::string& message) {
  if (!condition) throw std::invalid_argument(message);
}

void CheckIndex(int index, std::string_view list, size_t count) {
  // With 3 entries, 0 to 2 pass and 3 throws; an empty list refuses every index. The sign is
  // tested before the cast, which would turn -1 into a huge number.
  CheckThat(index >= 0 && static_cast<size_t>(index) < count,
            fmt::format("'{}' has no entry {}, counted from 0", list, index));
}

void CheckSlot(const Skeleton& skeleton, const std::string& slot) {
  CheckThat(skeleton.HasSlot(slot), Lacks(skeleton, "slot", slot));
}

void CheckAttachment(const Skeleton& skeleton, const std::string& slot) {
  CheckThat(skeleton.HasAttachment(slot, slot), Lacks(skeleton, "slot and attachment", slot));
}

}  // namespace Game::Scripts::GameCore::Levels
