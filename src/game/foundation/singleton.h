// Bases for classes of which a run has one instance, reached through `Instance()`. A class names itself as
// the argument: `class AdsManager : public Singleton<AdsManager>`. One that overrides OnCreate or OnDestroy
// calls the base's first. Using an absent instance throws, as with any Ref.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/run_local.h"
#include "game/foundation/prelude.h"

// A component that is placed in a scene and keeps its object for the whole run. A later copy silently
// destroys its whole object, so every scene may carry one.
template <class T>
class Singleton : public Component {
 public:
  // Absent until the first one is created.
  static Ref<T> Instance() { return RunLocal<Registration>().instance; }

  void DestroyObject() { GetObject().Destroy(); }

 protected:
  void OnCreate() override {
    Ref<T>& instance = RunLocal<Registration>().instance;
    if (!instance) instance = static_cast<T*>(this);
    if (instance.Get() == this) {
      GetObject().KeepAcrossScenes();
    } else {
      GetObject().SetActive(false);  // or its first-frame steps would run before the frame's end removes it
      DestroyObject();
    }
  }

 private:
  struct Registration {
    Ref<T> instance;
  };
};

namespace Corvel::Utils {

// "_Game.Scripts.Services.PlayerService": the form that a type's name has in the log.
std::string DottedName(const std::type_info& type);

// Not a component: made on first use.
template <class T>
class Singleton {
 public:
  static T* Instance() { return &RunLocal<T>(); }
};

// What the two bases below share. The first component registers itself; a second one warns and removes itself
// from its object. Whether it outlives its scene is up to the object.
template <class T>
class RegisteredComponent : public Component {
 protected:
  struct Registration {
    Ref<T> _instance;
    bool _applicationIsQuitting = false;
  };
  static Registration& Registered() { return RunLocal<Registration>(); }

  void OnCreate() override {
    if (!Registered()._instance) {
      Registered()._instance = static_cast<T*>(this);
      return;
    }
    Log::Warning("Already has intsance of {}", DottedName(typeid(T)));
    SetEnabled(false);  // or its first-frame step would run before the frame's end removes it
    Destroy();
  }
  void OnDestroy() override {
    if (Registered()._instance.Get() == this) Registered()._instance = nullptr;
  }
  void OnQuit() override { Registered()._applicationIsQuitting = true; }
};

// A component that a scene must provide.
template <class T>
class ManualSingletonMono : public RegisteredComponent<T> {
 public:
  // Absent, with an error, when there is none; absent without one once the game is quitting.
  static Ref<T> Instance() {
    if (Registered()._applicationIsQuitting) return nullptr;
    if (!Registered()._instance) Log::Error("Cannot find Object with type {}", DottedName(typeid(T)));
    return Registered()._instance;
  }
  static bool IsInstanceValid() { return !Registered()._applicationIsQuitting && Registered()._instance; }

 private:
  using RegisteredComponent<T>::Registered;
};

// A component that is made on first use, on an object of its own in the active scene.
template <class T>
class AutoSingletonMono : public RegisteredComponent<T> {
 public:
  // Absent once the game is quitting.
  static Ref<T> Instance() {
    if (Registered()._applicationIsQuitting) return nullptr;
    if (!Registered()._instance) {
      Registered()._instance = Object::Create(DottedName(typeid(T)) + " (Singleton)").template Add<T>();
    }
    return Registered()._instance;
  }
  static bool IsInstanceValid() { return static_cast<bool>(Registered()._instance); }

 private:
  using RegisteredComponent<T>::Registered;
};

}  // namespace Corvel::Utils
