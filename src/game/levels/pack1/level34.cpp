/*
 * Validates the offered skins, starts the looping figures and leaves the dressing steps to
 * DressUpLevel, which Room() tells whom to dress and in which kinds. PlayEnding then swaps the
 * rooms and dresses `couple` from the picks in choosenSkin. CoupleSkin serves both OnValidate and
 * the ending, so the names checked are the names worn.
 */
#include "game/levels/pack1/level34.h"

#include <cctype>

#include "engine/scene/schema.h"
#include "game/gameplay/staging.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {
namespace {

constexpr const char* kOpening =
    "I'm getting ready to go to the party, I don't want to be embarrassed in front of everyone. Will you "
    "choose for me?";

}  // namespace

void Level34::Describe(Schema<Level34>& schema) {
  schema.Base<DressUpLevel>();
  schema.Required("girl", &Level34::girl);
  schema.Required("staff", &Level34::staff);
  schema.Required("npc", &Level34::npc);
  schema.Required("couple", &Level34::couple);
  schema.Required("room1", &Level34::room1);
  schema.Required("room2", &Level34::room2);
}

void Level34::OnValidate(Validation& validation) const {
  DressUpLevel::OnValidate(validation);
  validation.Says(kOpening);
  for (const auto& figure : {girl, staff}) RequireAnimations(validation, figure, {"begin"});
  for (const auto& figure : {npc, couple}) RequireAnimations(validation, figure, {"win", "lose"});
  // The digit is tested first because CoupleSkin reads the last character without a check of its
  // own, which is undefined for an empty string.
  for (const Choice& offer : Offers()) {
    const bool isNumbered =
        !offer.suffix.empty() && std::isdigit(static_cast<unsigned char>(offer.suffix.back()));
    validation.Require(isNumbered, fmt::format("the skin '{}' must end in a digit", offer.suffix));
    if (isNumbered) RequireSkins(validation, couple, {CoupleSkin(offer)});
  }
}

void Level34::OnFirstFrame() {
  OnNotiShow(kOpening);
  staff->Play("begin", true);
  girl->Play("begin", true);
  DressUpLevel::OnFirstFrame();
}

Level34::FittingRoom Level34::Room() const {
  using enum ItemBehavior::LeftOrRightItemType;
  return {girl, staff, "Outfit/outfit1", {Hair, Outfit, Face, Earing, Bracelet}, {}};
}

// No wrong picks is the one winning case, and the same test picks both the animation and the
// result.
void Level34::PlayEnding(int wrongPicks) {
  Hide(room1);
  Show(room2);
  SetSkinGirl2();
  for (const auto& figure : {npc, couple}) figure->Play(wrongPicks == 0 ? "win" : "lose", true);
  EndLater(wrongPicks == 0);
}

// Faces give an empty name and are left out. Picks of hair 1, outfit 3 and bracelet 4 become
// "Hair2", "Outfit1" and "Bracelet2".
void Level34::SetSkinGirl2() {
  std::vector<std::string> parts;
  for (const Choice& choice : choosenSkin) {
    if (std::string skin = CoupleSkin(choice); !skin.empty()) parts.push_back(std::move(skin));
  }
  WearCombinedSkin(*couple, parts);
}

std::string Level34::CoupleSkin(const Choice& choice) {
  if (choice.kind == Kind::Face) return {};
  // Only the last character counts, so a suffix ending in "12" gives 2. The halving below is
  // integer division: 4 and 5 both give 2.
  int number = choice.suffix.back() - '0';
  if (choice.kind == Kind::Bracelet) number /= 2;
  if (choice.kind == Kind::Outfit && number == 3) number = 1;
  if (choice.kind == Kind::Hair) number = number == 1 ? 2 : 1;
  return fmt::format("{}{}", NameOf(choice.kind), number);
}

}  // namespace Game::Scripts::GameCore::Levels
