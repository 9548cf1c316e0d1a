// Checked references. Objects, components and scenes are entities: each holds a slot of one table, and a
// Ref remembers the slot and its generation, so it reads as absent once its target is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Engine {

struct EntityId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 names nothing
  friend bool operator==(const EntityId&, const EntityId&) = default;
};

class Entity {
 public:
  Entity();
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  EntityId Id() const { return id_; }
  static Entity* Find(EntityId id);

 private:
  EntityId id_;
};

// As the code writes it, namespaces included.
std::string ReadableName(const std::type_info& type);

struct AbsentReference : std::runtime_error {
  explicit AbsentReference(const std::type_info& type);
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? target->Id() : EntityId{}) {}
  template <std::derived_from<Entity> U>
  requires std::convertible_to<U*, T*> Ref(U& target) : id_(target.Id()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : id_(other.Id()) {}

  // Null when absent.
  T* Get() const { return static_cast<T*>(Entity::Find(id_)); }
  // These two throw when absent.
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) throw AbsentReference(typeid(T));
    return *target;
  }

  explicit operator bool() const { return Entity::Find(id_) != nullptr; }
  EntityId Id() const { return id_; }
  friend bool operator==(const Ref&, const Ref&) = default;

 private:
  EntityId id_;
};

}  // namespace Engine
