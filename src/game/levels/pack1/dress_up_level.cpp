/*
 * Drives the dress-up steps as a loop: SetUpNextState opens the boxes, Pick records a choice and
 * closes them, and a second later ChangeToIdleAndSetUpNextState moves IndexCurrent on. The look is
 * rebuilt from all choices so far each time, not changed piece by piece. Derived levels supply the
 * skeletons through Room and the last scene through PlayEnding, which gets the number of wrong
 * picks.
 */
#include "game/levels/pack1/dress_up_level.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "game/gameplay/staging.h"
#include "game/levels/shared/scene_checks.h"

namespace Game::Scripts::GameCore::Levels {
namespace {

using ItemBehavior::LeftOrRightItemType;

bool Holds(const std::vector<LeftOrRightItemType>& kinds, LeftOrRightItemType kind) {
  return std::ranges::count(kinds, kind) > 0;
}

std::string SkinOf(LeftOrRightItemType kind, const std::string& suffix) {
  // The enum's name is half of the skin's name, so a change in NamesOf changes which skin is
  // looked for. Hair with the suffix "2" gives "Hair/2".
  return fmt::format("{}/{}", NameOf(kind), suffix);
}
std::string PhaseSkin(size_t step) { return fmt::format("phase{}", step + 1); }
std::string HintFor(ItemBehavior::LeftOrRightType side) { return fmt::format("Choose {}", NameOf(side)); }

}  // namespace

void DressUpLevel::Describe(Schema<DressUpLevel>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("CorrectAnswerSteps", &DressUpLevel::CorrectAnswerSteps);
  schema.Required("LeftSkins", &DressUpLevel::LeftSkins);
  schema.Required("RightSkin", &DressUpLevel::RightSkin);
  schema.Required("SkinOrder", &DressUpLevel::SkinOrder);
  schema.Required("itemTaps", &DressUpLevel::itemTaps);
  schema.Action("OnClickLeft", &DressUpLevel::OnClickLeft);
  schema.Action("OnClickRight", &DressUpLevel::OnClickRight);
  schema.Action("ChangeToIdleAndSetUpNextState", &DressUpLevel::ChangeToIdleAndSetUpNextState);
}

void DressUpLevel::OnValidate(Validation& validation) const {
  const size_t steps = CorrectAnswerSteps.size();
  RequireCount(validation, "LeftSkins", LeftSkins.size(), steps);
  RequireCount(validation, "RightSkin", RightSkin.size(), steps);
  RequireCount(validation, "SkinOrder", SkinOrder.size(), steps);
  RequireAtLeast(validation, "BaseItemTargetInfos", BaseItemTargetInfos.size(), 2);
  for (const Kind kind : SkinOrder) {
    // With {Hair, Outfit, Hair} the count for Hair is 2 and the check fails. SetSkinToAnim adds a
    // part for each choice, so a repeated kind would wear two at once.
    validation.Require(std::ranges::count(SkinOrder, kind) == 1,
                       fmt::format("'SkinOrder' holds {} twice", NameOf(kind)));
  }

  const FittingRoom room = Room();
  RequireAnimations(validation, room.model, {"choose1", "choose2", "idle"});
  RequireSkins(validation, room.model, {"Body/Body", "Face/face1", room.defaultOutfit});
  for (const auto& [kind, suffix] : Offers()) {
    // A kind that is not shown needs no skin, as SetSkinToAnim passes over it too.
    if (Holds(room.shownKinds, kind)) RequireSkins(validation, room.model, {SkinOf(kind, suffix)});
  }
  for (size_t step = 0; step < steps; ++step) {
    RequireSkins(validation, room.presenter, {PhaseSkin(step)});
    validation.Says(HintFor(CorrectAnswerSteps[step]));
  }
}

std::vector<DressUpLevel::Choice> DressUpLevel::Offers() const {
  std::vector<Choice> offers;
  // Bounded by the shortest list, so that lists of unequal length are not read past their end
  // during validation.
  for (size_t step = 0; step < std::min({SkinOrder.size(), LeftSkins.size(), RightSkin.size()}); ++step) {
    offers.push_back({SkinOrder[step], LeftSkins[step]});
    offers.push_back({SkinOrder[step], RightSkin[step]});
  }
  return offers;
}

void DressUpLevel::OnFirstFrame() {
  InitLevel();
  // Nothing is chosen yet, so this puts on the body, the default outfit and the default face.
  SetSkinToAnim();
  SetUpNextState();
}

void DressUpLevel::Pick(Side side) {
  const bool isLeft = side == Side::Left;
  choosenStep.push_back(side);
  // The boxes stay off until SetUpNextState opens the next step, which keeps it to one pick per
  // step and the choice lists in line with IndexCurrent.
  ActiveBoxChosen(false);
  choosenSkin.push_back({SkinOrder.at(IndexCurrent), (isLeft ? LeftSkins : RightSkin).at(IndexCurrent)});
  SetSkinToAnim();
  Room().model->Play(isLeft ? "choose1" : "choose2", false);
  // The string must stay the name under which Describe registers the action.
  CallLater(*this, "ChangeToIdleAndSetUpNextState", 1);
}

void DressUpLevel::ChangeToIdleAndSetUpNextState() {
  Room().model->Play("idle", true);
  ++IndexCurrent;
  SetUpNextState();
}

void DressUpLevel::SetSkinToAnim() {
  const FittingRoom room = Room();
  const auto isChosen = [this](Kind kind) {
    return std::ranges::count(choosenSkin, kind, &Choice::kind) > 0;
  };
  std::vector<std::string> parts{"Body/Body"};
  if (!isChosen(Kind::Outfit)) parts.push_back(room.defaultOutfit);
  if (!isChosen(Kind::Face)) parts.emplace_back("Face/face1");
  for (const auto& [kind, suffix] : choosenSkin) {
    // Leaves the whole function, not just the loop, so the skeleton is not touched. The choice
    // stays in `choosenSkin`, so every later call ends here too and the look is kept to the end.
    if (Holds(room.freezingKinds, kind)) return;
    if (Holds(room.shownKinds, kind)) parts.push_back(SkinOf(kind, suffix));
  }
  WearCombinedSkin(*room.model, parts);
}

void DressUpLevel::SetUpNextState() {
  // Tested before the phase skin is set, since there is none past the last step. The boxes are
  // still off from the last Pick.
  if (IndexCurrent == CorrectAnswerSteps.size()) {
    int wrongPicks = 0;
    // Right answers Left, Right, Left against picks Left, Left, Left give 1.
    for (size_t step = 0; step < IndexCurrent; ++step)
      wrongPicks += choosenStep.at(step) != CorrectAnswerSteps[step];
    return PlayEnding(wrongPicks);
  }
  Skeleton& presenter = *Room().presenter;
  presenter.SetSkin(PhaseSkin(IndexCurrent));
  presenter.ResetSlots();
  ActiveBoxChosen(true);
}

void DressUpLevel::ActiveBoxChosen(bool isOn) {
  for (const BaseItemTargetInfo& info : BaseItemTargetInfos) info.BaseItemTarget->EnableBox(isOn);
}

void DressUpLevel::Hint() {
  // Past the last step there is no answer to read, and taps are left as they are.
  if (IndexCurrent >= CorrectAnswerSteps.size()) return;
  OnShowHint(HintFor(CorrectAnswerSteps[IndexCurrent]));
  AllowTaps(false);
}

void DressUpLevel::CloseHint() { AllowTaps(true); }

// The boxes do not heed the hint flag themselves.
void DressUpLevel::AllowTaps(bool allowed) {
  // CanClick is apart from the box's own state, so closing a hint does not bring back a box that
  // Pick turned off.
  for (const auto& tap : itemTaps) tap->CanClick = allowed;
}

}  // namespace Game::Scripts::GameCore::Levels
