// The base of the dress-up levels. At step n a presenter wears the skin "phase<n>", counted from 1, which
// shows two things; the player taps the left or the right box, and the model puts that thing on and plays
// "choose1" or "choose2", then "idle". After the last step comes an end room, and 3 s later the verdict.
//
// The four step lists are of one length, and no kind occurs twice. The model has the skins "Body/Body",
// "Face/face1", a default outfit, and "<Kind>/<suffix>" for each choice that shows. The two boxes stand in
// `itemTaps` and in `BaseItemTargetInfos`, whose event lists call OnClickLeft and OnClickRight.
#pragma once

#include "engine/animation/skeleton.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/items/item_target_type_tap.h"
#include "game/gameplay/items/left_or_right.h"

namespace Game::Scripts::GameCore::Levels {

class DressUpLevel : public BaseLevel {
 public:
  static void Describe(Schema<DressUpLevel>& schema);

  void OnClickLeft() { Pick(Side::Left); }
  void OnClickRight() { Pick(Side::Right); }

  void Hint() override;
  void CloseHint() override;
  void OnValidate(Validation& validation) const override;

 protected:
  void OnFirstFrame() override;

  using Kind = ItemBehavior::LeftOrRightItemType;
  using Side = ItemBehavior::LeftOrRightType;
  struct Choice {
    Kind kind;
    std::string suffix;
  };
  struct FittingRoom {
    Ref<Skeleton> model, presenter;
    std::string defaultOutfit;
    std::vector<Kind> shownKinds;
    // Once one of these is chosen, the model keeps the look that she had.
    std::vector<Kind> freezingKinds;
  };

  virtual FittingRoom Room() const = 0;
  virtual void PlayEnding(int wrongPicks) = 0;

  // Both choices of every step.
  std::vector<Choice> Offers() const;
  void EndLater(bool won) { CallLater(*this, won ? "OnWin" : "OnLose", 3); }

  std::vector<Side> CorrectAnswerSteps;
  std::vector<Choice> choosenSkin;  // in the order picked

 private:
  void Pick(Side side);
  void ChangeToIdleAndSetUpNextState();
  void SetSkinToAnim();
  void SetUpNextState();
  void ActiveBoxChosen(bool isOn);
  void AllowTaps(bool allowed);

  std::vector<std::string> LeftSkins, RightSkin;
  std::vector<Kind> SkinOrder;
  List<ItemBehavior::ItemTargetTypeTap> itemTaps;
  std::vector<Side> choosenStep;
  size_t IndexCurrent = 0;
};

}  // namespace Game::Scripts::GameCore::Levels
