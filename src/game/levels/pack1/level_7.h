// A dress-up of six steps; not to be confused with Level7. `Anim_NamRoom1` presents and `Anim_NuRoom1` is
// dressed, by default in "Outfit/outfit". Hair, Outfit, Decor and Face show on her at once; a Shoe or an
// Accessory freezes her look.
//
// In the end room `Anim_NuRoom2` wears "Body" and every chosen suffix with a capital first letter, and
// `Anim_MainRoom2` plays "idle_true" for no wrong pick, "idle_false2" for up to three, and otherwise
// "idle_false", which alone shows `Anim_NamRoom2`.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/gameplay/items/interfaces.h"
#include "game/levels/pack1/dress_up_level.h"

class Level_7 final : public GameCore::Levels::DressUpLevel, public GameCore::IHintContent {
 public:
  static void Describe(Schema<Level_7>& schema);

  std::string GetHintKeyLocalize() const override { return {}; }

  void OnValidate(Validation& validation) const override;

 private:
  FittingRoom Room() const override;
  void PlayEnding(int wrongPicks) override;
  void ShowRoom2();
  void SetSkinGirl2();

  Ref<SpriteRenderer> BGSprite, Room2Sprite;
  Ref<Skeleton> Anim_NamRoom1, Anim_NuRoom1, Anim_NamRoom2, Anim_NuRoom2, Anim_MainRoom2;
  Ref<Object> ObjectGhe;  // the rest of the first room

  // The scene may still carry these; the level reads none of them.
  enum class EndingType { HP = 0, BE1 = 1, BE2 = 2 };
  std::string SkinAnim_NuRoom1_Body, SkinAnim_NuRoom1_FaceDefault;
  std::vector<std::string> SkinNameCurrentList;
  [[maybe_unused]] EndingType _EndingType = EndingType::HP;
  std::vector<int> SkinChooseArray;
  bool IsFail = false;
};
