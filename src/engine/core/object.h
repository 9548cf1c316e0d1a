// A node of a scene: a name, a place, children and components. Its parent owns it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class Component;
class Scene;

class Object final : public Entity {
 public:
  static constexpr const char* kUntagged = "Untagged";

  ~Object() override;

  // A new, empty object in the active scene.
  static Object& Create(std::string name);
  Object& CreateChild(std::string name);
  // With everything below it, at the end of the frame.
  void Destroy();

  std::string name;
  std::string tag = kUntagged;
  int layer = 0;
  // Added to the parent's. Higher is in front, for drawing and for the pointer alike.
  int order = 0;

  Vec2 localPosition{0};
  Vec2 localScale{1};
  float localAngle = 0;
  // The third dimension is carried, not drawn: a turn about y only narrows the object, and a half turn
  // mirrors.
  float localZ = 0;
  float localYaw = 0;

  Affine LocalTransform() const;
  // Any shear is lost.
  void SetLocalTransform(const Affine& local);
  Affine WorldTransform() const;

  // While one lives, nothing may move, and each object works its world transform out once: the renderer
  // holds one while drawables draw.
  class StillScope {
   public:
    StillScope();
    ~StillScope();
    StillScope(const StillScope&) = delete;
    StillScope& operator=(const StillScope&) = delete;

   private:
    uint64_t outer_;
  };
  Vec2 Position() const;
  void SetPosition(Vec2 world);
  float Angle() const;
  void SetAngle(float world);

  // The object's own switch, and whether it and all above it are on.
  bool IsActive() const { return active_; }
  bool IsShown() const { return shown_; }
  void SetActive(bool active);

  // Null at the top of a scene.
  Object* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  // Makes it the last child of `parent`, or with null a top object of its scene. It stays where it is in the
  // world.
  void SetParent(Object* parent);
  // True for the object itself too.
  bool IsWithin(const Object& ancestor) const;
  // "Kitchen/Fridge/Door", for messages.
  std::string Path() const;

  Scene& GetScene() const;
  // Moves it out of its scene, to last for the whole run.
  void KeepAcrossScenes();

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // The first component that is a T, or null. T may be an interface. The answer is remembered until the
  // object's components change, since the interface and the renderer ask the same every frame.
  template <class T>
  T* Find() const {
    const std::type_info* type = &typeid(T);
    for (const FoundComponent& known : found_) {
      if (known.type == type) return static_cast<T*>(known.component);
    }
    T* found = nullptr;
    for (const auto& component : components_) {
      if ((found = dynamic_cast<T*>(component.get()))) break;
    }
    if (found_.size() < kFoundKept) found_.push_back({type, const_cast<std::remove_const_t<T>*>(found)});
    return found;
  }
  // The same, but throws when there is none.
  template <class T>
  T& Get() const {
    if (T* found = Find<T>()) return *found;
    throw AbsentReference(typeid(T));
  }
  // Those of its components that are a T, switched on and shown.
  template <class T>
  std::vector<T*> FindLive() const;
  // On this object or the nearest one above it.
  template <class T>
  T* FindAbove() const {
    T* found = Find<T>();
    return found || !parent_ ? found : parent_->FindAbove<T>();
  }
  // On this object and all below it, hidden ones too, in file order.
  template <class T>
  std::vector<T*> FindAllBelow() const {
    std::vector<T*> all;
    Visit([&](const Object& object) {
      for (const auto& component : object.components_) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    });
    return all;
  }

  // On a shown object the component's creation step runs inside this call.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(std::make_unique<T>()));
  }
  Component& Add(std::unique_ptr<Component> component);

  // Changes whenever an object is given another parent or destroyed, or gains or loses a component, so that
  // what is worked out from the shape of the tree can be kept until then. It only grows, across runs too.
  static uint64_t ShapeEra() { return shapeEra_; }
  // Changes whenever ShapeEra does, an object is shown or hidden, or the scenes are put in another order: so
  // with anything that alters which objects are shown, or the order in which they are visited.
  static uint64_t ShownEra() { return shapeEra_ + shownChanges_; }

  // Calls `visitor` for this object and all below it, parents first. It must not move or add objects.
  template <class Visitor>
  void Visit(Visitor&& visitor) const {
    visitor(const_cast<Object&>(*this));
    for (const auto& child : children_) child->Visit(visitor);
  }

  // A dormant object counts as hidden whatever its switch says, so that a file can be built in peace.
  Object& CreateDormantChild(std::string name);
  void Wake();

 private:
  friend class Scene;
  friend class World;

  Object() = default;
  void MoveUnder(Object& parent);
  std::unique_ptr<Object> Detach();
  void Refresh();
  void UpdateShown(std::vector<Component*>& affected);

  // What Find has answered since the components last changed: a type and the component, or null for none.
  struct FoundComponent {
    const std::type_info* type;
    void* component;
  };
  static constexpr size_t kFoundKept = 16;

  void ForgetFound();
  // Destroys it, once it is out of the list.
  void RemoveComponent(const Component& component);

  static inline uint64_t shapeEra_ = 1;
  static inline uint64_t shownChanges_ = 0;
  // Counts the still scopes; 0 outside one.
  static inline uint64_t still_ = 0, stillCount_ = 0;

  // Within the still scope of that count.
  mutable uint64_t worldStill_ = 0;
  mutable Affine world_;

  Object* parent_ = nullptr;                   // above the top objects stands the scene's unseen root
  Scene* scene_ = nullptr;                     // set on that root alone
  mutable std::vector<FoundComponent> found_;  // before the components, so that it outlives them
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool shown_ = true;
  bool dormant_ = false;
};

}  // namespace Engine
