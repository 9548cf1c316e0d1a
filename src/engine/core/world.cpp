/*
 * Owns the scenes of a run and calls the steps of their components. The component lists hold
 * references in order of creation; steps walk them by index and entries are erased outside the
 * walk, so a step may create components. Doomed components and objects stay in their lists until
 * DestroyDoomed retires them and takes them out of the tree. Opening, raising or closing a scene
 * also counts as a change in what is shown.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/changes.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace Engine {
namespace {

// A child that is not shown is passed over with everything below it. The parent itself is neither
// tested nor visited, which suits the unseen root of a scene.
void VisitShownBelow(const Object& parent, const std::function<void(Object&)>& visitor) {
  for (const auto& child : parent.Children()) {
    if (!child->IsShown()) continue;
    visitor(*child);
    VisitShownBelow(*child, visitor);
  }
}

// `property` picks the member to compare, the name or the tag. The first match in visiting order
// wins, but the walk cannot be cut short and goes over the remaining shown objects as well.
Object* FindFirst(std::string Object::*property, std::string_view value) {
  Object* found = nullptr;
  World::Current().VisitShown([&](Object& object) {
    if (!found && object.*property == value) found = &object;
  });
  return found;
}

}  // namespace

Scene::Scene(std::string path) : path_(std::move(path)), root_(new Object) { root_->scene_ = this; }

World& World::Current() { return RunLocal<World>(); }

Scene& World::ActiveScene() {
  if (active_) return *active_;
  // Newest first, skipping scenes whose objects do not exist yet: with A loaded and B still
  // loading after it, new objects go to A. With no loaded scene they go to the lasting one.
  for (auto scene = scenes_.rbegin(); scene != scenes_.rend(); ++scene) {
    if ((*scene)->isLoaded) return **scene;
  }
  return lasting_;
}

Scene& World::OpenScene(std::string path) {
  Changes::Note();
  ++Object::shownChanges_;
  return *scenes_.emplace_back(std::make_unique<Scene>(std::move(path)));
}

void World::RaiseScene(Scene& scene) {
  Changes::Note();
  ++Object::shownChanges_;
  // Moves the scene last and keeps the order of the others: raising A in A, B, C gives B, C, A.
  std::stable_partition(scenes_.begin(), scenes_.end(),
                        [&](const auto& open) { return open.get() != &scene; });
}

void World::CloseScene(Scene& scene) {
  // The components are retired while the whole scene still exists. The erase below destroys the
  // scene, so `scene` must not be used after it.
  Retire(scene.Root());
  anyDestroyed_ = true;
  Changes::Note();
  ++Object::shownChanges_;
  std::erase_if(scenes_, [&](const auto& open) { return open.get() == &scene; });
}

void World::VisitShown(const std::function<void(Object&)>& visitor) {
  for (const auto& scene : scenes_) VisitShownBelow(scene->Root(), visitor);
  VisitShownBelow(lasting_.Root(), visitor);
}

// By index, because a step may create more components; those are reached too.
template <class Step>
void World::ForEachComponent(Step step) {
  for (size_t i = 0; i < components_.size(); ++i) {
    if (Component* component = components_[i].Get()) Guarded([&] { step(*component); });
  }
}

void World::RunFirstFrameSteps() {
  // The lists are swept only if something was destroyed since the last sweep, which spares most
  // frames the walk.
  if (std::exchange(anyDestroyed_, false)) {
    std::erase_if(components_, [](Ref<Component> component) { return !component; });
    // Where nothing takes them, as in a run that is not drawn, only those that still exist are kept.
    std::erase_if(newDrawables_, [](Ref<Component> component) { return !component; });
  }
  // Only the unstarted ones are visited, by index since a step may create more, in the order of creation.
  // A step may show an object that this pass has gone by.
  for (bool again = true; std::exchange(again, false);) {
    for (size_t i = 0; i < unstarted_.size(); ++i) {
      Component* component = unstarted_[i].Get();
      if (!component || !component->live_ || component->started_) continue;
      // Marked before the call, so a first step that throws is not repeated. Any start asks for
      // another pass: if the component at index 3 shows the object of the one at index 0, the
      // second pass starts that one in this same frame. A pass that starts nothing ends the loop.
      component->started_ = again = true;
      Guarded([&] { component->OnFirstFrame(); });
    }
  }
  // Those that stay hidden wait for a later frame.
  std::erase_if(unstarted_, [](Ref<Component> component) { return !component || component->started_; });
}

// By index, because a step may create more components; those are reached too.
void World::RunStarted(void (Component::*step)(), unsigned char lack, std::vector<Ref<Component>>& steppers) {
  for (size_t i = 0; i < steppers.size(); ++i) {
    Component* component = steppers[i].Get();
    // Hidden and unstarted components are passed over but keep their place in the list.
    if (!component || !component->live_ || !component->started_) continue;
    if (component->notesOwnChanges_) {
      GuardedStill([&] { (component->*step)(); });
    } else {
      Guarded([&] { (component->*step)(); });
    }
  }
  // Erasing waits until the walk is over, since it shifts the indexes. A component whose `lacks_`
  // has the bit for this step leaves the list and is not asked again.
  std::erase_if(steppers, [lack](Ref<Component> stepper) {
    const Component* component = stepper.Get();
    return !component || (component->lacks_ & lack);
  });
}

void World::Retire(Object& object) {
  for (Component* component : object.FindAllBelow<Component>()) component->Retire();
}

void World::DestroyDoomed() {
  if (doomedComponents_.empty() && doomedObjects_.empty()) return;
  anyDestroyed_ = true;
  Changes::Note();
  while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
    // The list is emptied before it is worked through, because destruction may doom more; those
    // land in the fresh list and the outer loop takes them in its next round.
    for (const Ref<Component> doomed : std::exchange(doomedComponents_, {})) {
      Component* component = doomed.Get();
      // It may be gone already, for example if it was doomed twice.
      if (!component) continue;
      component->Retire();
      component->object_->RemoveComponent(*component);
    }
    for (const Ref<Object> doomed : std::exchange(doomedObjects_, {})) {
      if (!doomed) continue;
      Retire(*doomed);
      doomed->Detach();
    }
  }
}

void World::NotifyPause(bool paused) {
  ForEachComponent([paused](Component& component) {
    if (component.live_) component.OnPause(paused);
  });
}

void World::End() {
  // The quit step reaches hidden components too, and runs while the whole world still exists. Then
  // the scenes close from last to first, and the lasting objects go after them.
  ForEachComponent([](Component& component) { component.OnQuit(); });
  while (!scenes_.empty()) CloseScene(*scenes_.back());
  Retire(lasting_.Root());
  lasting_.Root().children_.clear();
}

Object* FindObject(std::string_view name) { return FindFirst(&Object::name, name); }

Object* FindObjectWithTag(std::string_view tag) { return FindFirst(&Object::tag, tag); }

}  // namespace Engine
