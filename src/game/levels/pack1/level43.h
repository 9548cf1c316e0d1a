// A jam to clear from the front, won when every item is delivered. Each of `objects` has a box collider, and
// all but the first start switched off; the next is switched on when the one before has fallen. The scene
// must take no item during the 1.6 s of a fall.
#pragma once

#include "engine/animation/skeleton.h"
#include "game/levels/pack1/late_win_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level43 final : public LateWinLevel {
 public:
  static void Describe(Schema<Level43>& schema);

  // The front one plays that animation, if any, and falls. `Husband` climbs half a unit up and to the right;
  // for the last he goes to world (4, 0) and turns round.
  void MoveObjectsDown(const std::string& nameAnime);

  using LateWinLevel::SetSkeletonState;

  Ref<Object> Husband;

  void OnValidate(Validation& validation) const override;

 private:
  void CheckAnimation(const std::string& nameAnime) const;
  void MoveHusbandUp();
  void MoveDown(Object& obj);

  List<Skeleton> objects;
};

}  // namespace Game::Scripts::GameCore::Levels
