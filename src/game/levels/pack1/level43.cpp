/*
 * Drops the front of `objects` and moves `Husband` at the same moment, 0.6 s after MoveObjectsDown
 * is called. The figure leaves the list only when its fall ends, and that same callback enables
 * the next collider, so the list is also the record of what is still in the way.
 */
#include "game/levels/pack1/level43.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"

namespace Game::Scripts::GameCore::Levels {

void Level43::Describe(Schema<Level43>& schema) {
  schema.Base<LateWinLevel>();
  schema.Required("Husband", &Level43::Husband);
  schema.Required("objects", &Level43::objects);
  schema.Action("MoveObjectsDown", &Level43::MoveObjectsDown,
                [](Level43& self, const std::string& nameAnime) { self.CheckAnimation(nameAnime); });
}

void Level43::OnValidate(Validation& validation) const {
  LateWinLevel::OnValidate(validation);
  for (const auto& figure : objects) RequireComponent<BoxCollider>(validation, figure->GetObject());
}

void Level43::CheckAnimation(const std::string& nameAnime) const {
  const auto hasIt = [&](Ref<Skeleton> figure) { return figure->HasAnimation(nameAnime); };
  // One figure with the animation is enough, since which one will be in front at the call is not
  // known here. An empty name passes because nothing is played for it.
  CheckThat(nameAnime.empty() || std::ranges::any_of(objects, hasIt),
            "none of 'objects' has the animation '" + nameAnime + "'");
}

void Level43::MoveObjectsDown(const std::string& nameAnime) {
  if (objects.empty()) return;
  const Ref<Skeleton> front = objects.front();
  if (!nameAnime.empty()) SetSkeletonState(front, nameAnime, true);
  Delay(0.6f, Bind(this, [this, front] {
          MoveHusbandUp();
          MoveDown(front->GetObject());
        }));
}

void Level43::MoveHusbandUp() {
  // The falling figure is still in the list here, so 1 means the last: three objects give sizes 3,
  // 2 and 1.
  const bool isLast = objects.size() == 1;
  const Tween climb =
      Tween::Move(*Husband, isLast ? Vec2(4, 0) : Husband->Position() + 0.5f, 1).With(Ease::InOutSine);
  if (isLast) climb.OnComplete(Bind(this, [this] { Husband->localScale = {-1, 1}; }));
}

void Level43::MoveDown(Object& obj) {
  Tween::MoveY(obj, -30, 1).With(Ease::Linear).OnComplete(Bind(this, [this] {
    if (!objects.empty()) objects.erase(objects.begin());
    // After the last fall the list is empty and there is nothing to enable.
    if (!objects.empty() && objects.front()) objects.front()->GetObject().Get<BoxCollider>().SetEnabled(true);
  }));
}

}  // namespace Game::Scripts::GameCore::Levels
