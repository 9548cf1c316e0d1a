#include "engine/graphics/renderer.h"

#include <utility>

#include "engine/core/draw_order.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/screen.h"

namespace Engine {
namespace {

void ApplyGroups(const Object& object, DrawState& state) {
  if (object.Parent()) ApplyGroups(*object.Parent(), state);
  for (const auto& component : object.Components()) {
    const auto* group = dynamic_cast<const DrawGroup*>(component.get());
    if (group && group->IsEnabled()) group->Restrict(state);
  }
}

void DrawObject(const Object& object, Painter& painter) {
  for (const auto& component : object.Components()) {
    auto* drawable = dynamic_cast<Drawable*>(component.get());
    if (!drawable || !drawable->IsEnabled()) continue;
    Guarded([&] {
      painter.state = {};
      ApplyGroups(object, painter.state);
      if (painter.state.alpha > 0) drawable->Draw(painter);
    });
  }
}

void PreloadScenes(Painter& painter) {
  for (const auto& scene : World::Current().Scenes()) {
    for (Drawable* drawable : scene->Root().FindAllBelow<Drawable>()) {
      Guarded([&] { drawable->Preload(painter); });
    }
  }
}

}  // namespace

const DrawList& Renderer::Record() {
  list_.clear();
  Painter painter(list_, rasters_, Camera::View(), Screen::Size());
  if (StageChanged()) {
    PreloadScenes(painter);
    rasters_.ReleaseUnused();
  }
  for (const Object* object : ObjectsBackToFront()) DrawObject(*object, painter);
  rasters_.EndFrame();

  const auto cover = FindCover(list_, {Vec2(0), Screen::Size()});
  if (cover != list_.end()) list_.erase(list_.begin(), cover);
  return list_;
}

bool Renderer::StageChanged() {
  std::vector<EntityId> scenes;
  for (const auto& scene : World::Current().Scenes()) {
    if (scene->isLoaded) scenes.push_back(scene->Id());
  }
  const bool resized = std::exchange(size_, Screen::Size()) != Screen::Size();
  return std::exchange(scenes_, scenes) != scenes || resized;
}

}  // namespace Engine
