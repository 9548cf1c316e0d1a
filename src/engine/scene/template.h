// Object templates, and the pool that reuses what they spawn.
#pragma once

#include <string>

#include "engine/scene/codec.h"

namespace Engine {

// Names a content file that holds one object. The file is read only when a copy is made.
class Template {
 public:
  Template() = default;
  explicit Template(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  explicit operator bool() const { return !name_.empty(); }

  // A dormant copy in the active scene, to look at or to wake. Throws a ContentError.
  Object& Build() const;

 private:
  std::string name_;
};

template <>
struct Codec<Template> {
  static void Read(const Value& value, Template& out, Reader&) {
    out = value.IsNull() ? Template() : Template(value.FileName());
  }
};

namespace Pool {

// A shown, unturned copy at the top of the active scene. A new copy's creation steps run inside this call;
// one that was despawned is only enabled again.
Object& Spawn(const Template& source, Vec2 position = Vec2(0));
// Hides the object until it is spawned again or its scene goes. One that the pool did not spawn is destroyed.
void Despawn(Object& object);
// Builds hidden, dormant copies in the active scene for the spawns to come, so that copies needed in play
// are not read then. Their creation steps wait for their Spawn.
void Prepare(const Template& source, size_t copies = 1);

}  // namespace Pool
}  // namespace Engine
