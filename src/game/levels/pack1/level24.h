// A clean-up that is judged when the scene calls CheckWin: it is won if at least `steps` have been made,
// counting each item of `dragAndDrops` and each ChangeFace. `girl` wears a face, a body and a cup, entry 0
// of each list at first and entry 1 once changed, and "Face/face3" after a loss. `mom` and `son` bet against
// her, so they play "lose" at a win and "win" at a loss.
//
// The bubbles `chat1` and `chat2` open the level and `chat3` ends it. Zones and wipes say their lines; the
// hint goes through `dropAreas`, then `wipeObjects`, and is `hintEnd` after that.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/ui/text.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/goals/drag_and_drop.h"
#include "game/gameplay/goals/drop_area.h"
#include "game/gameplay/goals/wipe_action.h"

namespace Game::Scripts::GameCore::Levels {

class Level24 final : public BaseLevel {
 public:
  static void Describe(Schema<Level24>& schema);

  void ChangeFace();
  void ChangeBody() { Dress(currentFace, bodySkins[1], currentCup); }
  void ChangeCup() { Dress(currentFace, currentBody, cupSkins[1]); }
  void CheckWin();

  void Hint() override;
  void OnValidate(Validation& validation) const override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void CompleteDrop() { ++count; }
  void Dress(const std::string& face, const std::string& body, const std::string& cup);

  Ref<Skeleton> girl, mom, son;
  std::vector<std::string> faceSkins, bodySkins, cupSkins;
  List<DragAndDrop> dragAndDrops;
  List<DropArea> dropAreas;
  List<DropArea> clicks;  // more zones, which are never hinted
  List<WipeAction> wipeObjects;
  int steps = 0;
  Ref<Object> chat1, chat2, chat3;
  Ref<Text> textChat3;
  std::vector<std::string> chatEnd;  // after a win and after a loss, shown as written
  std::string hintEnd;
  std::string currentFace, currentBody, currentCup;
  int count = 0;
};

}  // namespace Game::Scripts::GameCore::Levels
