/*
 * Supplies DressUpLevel with the fitting room and with the ending for a number of wrong picks. For
 * the ending it swaps the rooms, dresses the second girl in the chosen parts and lets the number
 * select the reaction. The skins she wears are named after the suffixes of the choices, so those
 * names must match.
 */
#include "game/levels/pack1/level_7.h"

#include <cctype>

#include "engine/scene/schema.h"
#include "game/gameplay/staging.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

using namespace GameCore;
using namespace GameCore::Levels;

namespace {

std::string Capitalised(std::string name) {
  // Changes the first character alone, so "hair1" becomes "Hair1". The cast to unsigned char is
  // needed because toupper is undefined for negative values other than EOF.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

}  // namespace

void Level_7::Describe(Schema<Level_7>& schema) {
  schema.Base<DressUpLevel>();
  schema.Required("BGSprite", &Level_7::BGSprite);
  schema.Required("Room2Sprite", &Level_7::Room2Sprite);
  schema.Required("Anim_NamRoom1", &Level_7::Anim_NamRoom1);
  schema.Required("Anim_NuRoom1", &Level_7::Anim_NuRoom1);
  schema.Required("Anim_NamRoom2", &Level_7::Anim_NamRoom2);
  schema.Required("Anim_NuRoom2", &Level_7::Anim_NuRoom2);
  schema.Required("Anim_MainRoom2", &Level_7::Anim_MainRoom2);
  schema.Required("ObjectGhe", &Level_7::ObjectGhe);
  schema.Field("SkinAnim_NuRoom1_Body", &Level_7::SkinAnim_NuRoom1_Body);
  schema.Field("SkinAnim_NuRoom1_FaceDefault", &Level_7::SkinAnim_NuRoom1_FaceDefault);
  schema.Field("SkinNameCurrentList", &Level_7::SkinNameCurrentList);
  schema.Field("SkinChooseArray", &Level_7::SkinChooseArray);
  schema.Field("IsFail", &Level_7::IsFail);
}

void Level_7::OnValidate(Validation& validation) const {
  DressUpLevel::OnValidate(validation);
  RequireCount(validation, "CorrectAnswerSteps", CorrectAnswerSteps.size(), 6);
  RequireAnimations(validation, Anim_MainRoom2, {"idle_true", "idle_false", "idle_false2"});
  RequireSkins(validation, Anim_NuRoom2, {"Body"});
  // Checks every offer, right or wrong, because she wears whatever was picked.
  for (const Choice& offer : Offers()) RequireSkins(validation, Anim_NuRoom2, {Capitalised(offer.suffix)});
}

Level_7::FittingRoom Level_7::Room() const {
  using enum ItemBehavior::LeftOrRightItemType;
  return {Anim_NuRoom1, Anim_NamRoom1, "Outfit/outfit", {Hair, Outfit, Decor, Face}, {Shoe, Accessory}};
}

void Level_7::PlayEnding(int wrongPicks) {
  ShowRoom2();
  SetSkinGirl2();
  // Of six picks, 1 to 3 wrong give "idle_false2" and 4 to 6 give "idle_false".
  const bool isFarOff = wrongPicks >= 4;
  Anim_MainRoom2->Play(wrongPicks == 0 ? "idle_true" : isFarOff ? "idle_false" : "idle_false2", true);
  // Must follow ShowRoom2, which shows this figure along with the rest of the room.
  SetShown(Anim_NamRoom2, isFarOff);
  EndLater(wrongPicks == 0);
}

void Level_7::ShowRoom2() {
  Show(Anim_MainRoom2, Anim_NuRoom2, Anim_NamRoom2, Room2Sprite);
  Hide(ObjectGhe, Anim_NamRoom1, Anim_NuRoom1, BGSprite);
}

void Level_7::SetSkinGirl2() {
  // "Body" is in the list even when nothing was chosen; the parts then follow in the order of
  // `choosenSkin`.
  std::vector<std::string> parts{"Body"};
  for (const Choice& choice : choosenSkin) parts.push_back(Capitalised(choice.suffix));
  WearCombinedSkin(*Anim_NuRoom2, parts);
}
