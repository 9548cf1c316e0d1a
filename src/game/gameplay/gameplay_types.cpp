/*
 * Ties the names that content uses to the component classes that levels are built from. Each entry
 * pairs a class with a string, and the class's own Describe tells which fields and actions content
 * may use on it. The string is a contract with content: a class can be renamed freely while its
 * string stays, but a changed string no longer matches the content that uses it.
 */
#include "game/gameplay/gameplay_types.h"

#include "engine/scene/type_table.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/click.h"
#include "game/gameplay/goals/drag_and_drop.h"
#include "game/gameplay/goals/drag_and_drop_ui.h"
#include "game/gameplay/goals/drop_area.h"
#include "game/gameplay/goals/drop_area_change_skin.h"
#include "game/gameplay/goals/refusal.h"
#include "game/gameplay/goals/rotate_object_by_degree.h"
#include "game/gameplay/goals/wipe_action.h"
#include "game/gameplay/helpers/animation_triggers.h"
#include "game/gameplay/helpers/cat.h"
#include "game/gameplay/helpers/click_spawn.h"
#include "game/gameplay/helpers/cue.h"
#include "game/gameplay/helpers/drag_bg.h"
#include "game/gameplay/helpers/drag_stick.h"
#include "game/gameplay/helpers/drop_object.h"
#include "game/gameplay/helpers/echo.h"
#include "game/gameplay/helpers/marks.h"
#include "game/gameplay/helpers/movers.h"
#include "game/gameplay/items/inert_items.h"
#include "game/gameplay/items/item_target_swipe_hold.h"
#include "game/gameplay/items/item_target_type_tap.h"

namespace Game {

void AddGameplayTypes(TypeTable& types) {
  using namespace GameCore;
  using namespace GameCore::ItemBehavior;
  using namespace GameCore::Levels;
  // The base is registered too. Its schema offers OnWin, OnLose and InitLevel as actions, so
  // content can wire a level to them directly.
  types.Add<BaseLevel>("BaseLevel");
  // Goal and SwitchedGoal have no entries, as they are not components: their fields reach content
  // through the schemas of classes such as this one.
  types.Add<Click>("Click");
  // This and the next entry share the DragGoal schema but not their input: this one handles
  // pointer presses, the next one interface drags with anchored positions.
  types.Add<DragAndDrop>("DragAndDrop");
  types.Add<DragAndDropUI>("DragAndDropUI");
  types.Add<DropArea>("DropArea");
  types.Add<DropAreaChangeSkin>("DropAreaChangeSkin");
  types.Add<RotateObjectByDegree>("RotateObjectByDegree");
  types.Add<WipeAction>("WipeAction");
  types.Add<ItemTargetTypeTap>("ItemTargetTypeTap");
  types.Add<ItemTargetTapFade>("ItemTargetTapFade");
  types.Add<ItemTargetSwipeHold>("ItemTargetSwipeHold");
  types.Add<Cat>("Cat");
  types.Add<InCorrect>("InCorrect");
  types.Add<DropObject>("DropObject");
  types.Add<WeightText>("WeightText");
  types.Add<DragStick>("DragStick");
  types.Add<ClickSpawn>("ClickSpawn");
  types.Add<DragBG>("DragBG");
  types.Add<AnimTrigger>("AnimTrigger");
  types.Add<DeleteObjectSkeleton>("DeleteObjectSkeleton");
  types.Add<AnimationController>("AnimationController");
  types.Add<Moving>("Moving");
  types.Add<Death>("Death");
  types.Add<SetLocalPos>("SetLocalPos");
  types.Add<InfiniteRotationZ>("InfiniteRotationZ");
  types.Add<Wrong>("Wrong");
  types.Add<DelayDespawn>("DelayDespawn");
  types.Add<Cue>("Cue");
  types.Add<Series>("Series");
  types.Add<Counter>("Counter");
  types.Add<Refusal>("Refusal");
  types.Add<Echo>("Echo");
}

}  // namespace Game
