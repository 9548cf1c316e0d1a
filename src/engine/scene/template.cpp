/*
 * Builds objects from template documents and reuses those that were despawned. Spawn, Prepare and
 * Despawn share one list of copies per run: Prepare and Despawn leave idle entries, and Spawn
 * takes one with the same source name or builds another.
 */
#include "engine/scene/template.h"

#include "engine/core/run_local.h"
#include "engine/core/world.h"
#include "engine/scene/builder.h"

namespace Engine {
namespace {

struct Copy {
  Ref<Object> object;
  std::string source;
  // The scale as built, which Spawn restores after play has changed it.
  Vec2 scale;
  bool isIdle = false;
};

struct Copies {
  std::vector<Copy> all;
};

}  // namespace

Object& Template::Build() const {
  if (name_.empty()) throw std::invalid_argument("Use of an empty template");
  const std::shared_ptr<const Value> document = LoadDocument(name_);
  if (!document->IsMap()) document->Fail("a template is one object");
  return *BuildObjects({document.get(), 1}, World::Current().ActiveScene().Root()).front();
}

Object& Pool::Spawn(const Template& source, Vec2 position) {
  std::vector<Copy>& copies = RunLocal<Copies>().all;
  // Must precede the search, because an idle entry whose object is gone would otherwise be picked
  // and dereferenced.
  std::erase_if(copies, [](const Copy& copy) { return !copy.object; });
  auto copy =
      std::ranges::find_if(copies, [&](const Copy& c) { return c.isIdle && c.source == source.Name(); });
  if (copy == copies.end()) {
    Object& built = source.Build();
    copy = copies.insert(copies.end(), {built, source.Name(), built.localScale});
  } else {
    copy->isIdle = false;
    copy->object->SetParent(&World::Current().ActiveScene().Root());
  }
  // Creation steps run by Wake may spawn too and grow the vector, which invalidates `copy` but not
  // this reference.
  Object& object = *copy->object;
  object.localPosition = position;
  object.localScale = copy->scale;
  object.localAngle = 0;
  object.SetActive(true);
  object.Wake();
  return object;
}

void Pool::Prepare(const Template& source, size_t copies) {
  for (size_t i = 0; i < copies; ++i) {
    Object& built = source.Build();
    built.SetActive(false);
    RunLocal<Copies>().all.push_back({built, source.Name(), built.localScale, true});
  }
}

void Pool::Despawn(Object& object) {
  std::vector<Copy>& copies = RunLocal<Copies>().all;
  const auto copy = std::ranges::find(copies, Ref<Object>(object), &Copy::object);
  if (copy == copies.end()) return object.Destroy();
  copy->isIdle = true;
  object.SetActive(false);
}

}  // namespace Engine
