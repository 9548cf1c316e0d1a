/*
 * Builds the list of quads for one frame: pictures are preloaded, then the enabled drawables draw
 * back to front under the state their groups leave them, and what a full-screen cover hides is cut
 * off. The steps of Record keep their order, since rasters ordered while preloading must be
 * finished before drawing asks for them, and the cache closes its frame last. RecordWhenChanged
 * goes through this only when something may look different, and otherwise hands out the kept list.
 */
#include "engine/graphics/renderer.h"

#include <algorithm>
#include <utility>

#include "engine/core/changes.h"
#include "engine/core/draw_order.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/screen.h"

namespace Engine {
namespace {

// What the groups above each object do to it. Neighbours in the draw order mostly share their ancestors, so
// the last line of descent is kept.
class Lineage {
 public:
  DrawState StateOf(const Object* object) {
    if (!object) return {};
    const auto known =
        std::find_if(line_.begin(), line_.end(), [&](const auto& link) { return link.first == object; });
    // With siblings A and B under P, the line after A is P, A. Asking for B does not find it, goes
    // up to P, which cuts A off, and then appends B.
    if (known != line_.end()) {
      line_.erase(known + 1, line_.end());
      return line_.back().second;
    }
    // A root shares no ancestor with the line. For other objects the call for the parent trims it.
    if (!object->Parent()) line_.clear();
    DrawState state = StateOf(object->Parent());
    for (const auto& component : object->Components()) {
      if (component->GetRole() != Component::Role::DrawGroup || !component->IsEnabled()) continue;
      static_cast<const DrawGroup&>(*component).Restrict(state);
    }
    line_.emplace_back(object, state);
    return state;
  }

 private:
  std::vector<std::pair<const Object*, DrawState>> line_;
};

void DrawObjects(Painter& painter) {
  // Drawing must not change the scene, so every transform holds for the whole pass.
  const Object::StillScope still;
  Lineage lineage;
  for (const Object* object : ObjectsBackToFront()) {
    for (const auto& component : object->Components()) {
      if (component->GetRole() != Component::Role::Drawable || !component->IsEnabled()) continue;
      auto* drawable = static_cast<Drawable*>(component.get());
      GuardedStill([&] {
        // Set anew for each drawable, so that a clip one of them adds does not reach the next.
        painter.state = lineage.StateOf(object);
        if (painter.state.alpha > 0) drawable->Draw(painter);
      });
    }
  }
}

void PreloadScenes(Painter& painter) {
  for (const auto& scene : World::Current().Scenes()) {
    for (Drawable* drawable : scene->Root().FindAllBelow<Drawable>()) {
      GuardedStill([&] { drawable->Preload(painter); });
    }
  }
}

void PreloadNew(Painter& painter, const std::vector<Ref<Component>>& drawables) {
  for (const Ref<Component>& component : drawables) {
    if (auto* drawable = static_cast<Drawable*>(component.Get())) {
      GuardedStill([&] { drawable->Preload(painter); });
    }
  }
}

}  // namespace

const DrawList& Renderer::Record() {
  list_.clear();
  Painter painter(list_, rasters_, Camera::View(), Screen::Size());
  // Taken even when the whole stage is preloaded, which covers them, so that they are not
  // preloaded again in the next frame.
  const std::vector<Ref<Component>> arrived = World::Current().TakeNewDrawables();
  if (StageChanged()) {
    PreloadScenes(painter);
    rasters_.ReleaseUnused();
  } else {
    PreloadNew(painter, arrived);
  }
  rasters_.FinishPreparing();
  DrawObjects(painter);
  rasters_.EndFrame();

  const auto cover = FindCover(list_, {Vec2(0), Screen::Size()});
  if (cover != list_.end()) list_.erase(list_.begin(), cover);
  return list_;
}

const DrawList& Renderer::RecordWhenChanged() {
  // Taken before recording, so that a change noted while drawing counts for the next call.
  const bool changed = Changes::Take();
  const Box view = Camera::View();
  // An empty view_ equals no view, so the first call records. size_ is left for StageChanged to
  // update, which must still see the resize.
  still_ = !changed && view_ == view && size_ == Screen::Size() && !rasters_.StoodIn();
  if (still_) return list_;
  view_ = view;
  return Record();
}

bool Renderer::StageChanged() {
  std::vector<EntityId> scenes;
  for (const auto& scene : World::Current().Scenes()) {
    if (scene->isLoaded) scenes.push_back(scene->Id());
  }
  // Has its own statement, so that both exchanges run and a resize along with new scenes counts
  // once.
  const bool resized = std::exchange(size_, Screen::Size()) != Screen::Size();
  return std::exchange(scenes_, scenes) != scenes || resized;
}

}  // namespace Engine
