// The base of all behaviour: a component sits on an object and is called at the engine's moments.
#pragma once

#include <optional>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace Engine {

class Validation;
template <class T>
class Schema;

class Component : public Entity {
 public:
  Object& GetObject() const { return *object_; }

  // The component's own switch: a collider that is off is not hit, a sprite that is off is not drawn.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Switched on, and on a shown object.
  bool IsLive() const { return live_; }

  // Runs the routine to its first wait. It ends when the object is hidden; on a hidden one it is an error.
  void StartRoutine(Routine routine);
  void StopRoutines() { ++routineEra_; }

  // Removes this component alone, at the end of the frame.
  void Destroy();

  // What the renderer does with it, known from its base class so that drawing need not ask every component
  // for its type each frame.
  enum class Role : unsigned char { None, Drawable, DrawGroup };
  Role GetRole() const { return role_; }

  // What the component shows, in the object's own space.
  virtual std::optional<Box> Extent() const { return std::nullopt; }

  // Both run while a content file is built, on hidden objects too: the first when every field of the file is
  // read, the second after that and after its event lists are bound. They touch nothing outside the file.
  virtual void OnLoaded() {}
  virtual void OnValidate(Validation&) const {}

 protected:
  // Once, inside the call that first shows the object.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the component's first per-frame step, in order of creation.
  virtual void OnFirstFrame() {}
  // These three defaults tell the world that the component has no such step, and it is not called for
  // them again. An override does not call them.
  virtual void OnFrame() { lacks_ |= kNoFrame; }
  // After the tweens: where animators and skeletons move on.
  virtual void OnAnimate() { lacks_ |= kNoAnimate; }
  virtual void OnLateFrame() { lacks_ |= kNoLateFrame; }
  virtual void OnDisable() {}
  // Only for a component that was created.
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  // For the constructors of the bases that the renderer looks for.
  void SetRole(Role role) { role_ = role; }
  // For a component whose per-frame, animation and late steps call Changes::Note themselves whenever they
  // change what is drawn. Any other is taken to change something each time that it steps.
  void NotesOwnChanges() { notesOwnChanges_ = true; }

 private:
  friend class Object;
  friend class World;

  // Runs the moments that a change of the object or of the switch calls for.
  void Refresh();
  void Retire();

  // The steps that the component has been found to leave empty.
  enum : unsigned char { kNoFrame = 1, kNoAnimate = 2, kNoLateFrame = 4 };

  Object* object_ = nullptr;
  unsigned routineEra_ = 0;  // a routine of an earlier era is over
  Role role_ = Role::None;
  unsigned char lacks_ = 0;
  bool enabled_ = true;
  bool live_ = false;
  bool created_ = false;
  bool started_ = false;
  bool retired_ = false;
  bool notesOwnChanges_ = false;
};

template <class T>
std::vector<T*> Object::FindLive() const {
  std::vector<T*> all;
  for (const auto& component : components_) {
    T* found = component->IsLive() ? dynamic_cast<T*>(component.get()) : nullptr;
    if (found) all.push_back(found);
  }
  return all;
}

}  // namespace Engine
