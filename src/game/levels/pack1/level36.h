// Two groups of swipes and two taps, each of which must call CheckWin exactly once; the scene sets
// `HasProgress`. The slots of `nameAttachment` and `nameAttachmentBoy` start empty and `_boy` starts hidden,
// until the scene shows him. At the last step `_girl` appears, `_boy` and `_character` play "end", and the
// level is won. All goals speak; the hint goes through the first group, the phone, the second group and the
// light.
#pragma once

#include "engine/animation/skeleton.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/click.h"
#include "game/gameplay/items/item_target_swipe_hold.h"

namespace Game::Scripts::GameCore::Levels {

class Level36 final : public BaseLevel {
 public:
  static void Describe(Schema<Level36>& schema);

  void CheckWin();

  void Hint() override;
  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  void SetUp();

  Ref<Skeleton> _character, _boy, _girl;
  std::vector<std::string> nameAttachment, nameAttachmentBoy;
  Ref<Click> clickLight, clickPhone;
  List<ItemBehavior::ItemTargetSwipeHold> itemTargetSwipeHolds, itemTargetSwipeHoldsGirl;
  int count = 0, stepWin = 0;
};

}  // namespace Game::Scripts::GameCore::Levels
