// A dress-up of any number of steps, all of which must be right. `staff` presents and `girl` is dressed, by
// default in "Outfit/outfit1"; both start with "begin". Hair, Outfit, Face, Earing and Bracelet show on her.
//
// In `room2`, `npc` and `couple` play "win" or "lose". Every suffix ends in a digit n, and `couple` wears
// "<Kind><n>" for each pick but the face, except that a bracelet's n is halved, outfit 3 is "Outfit1", hair
// 1 is "Hair2" and any other hair is "Hair1".
#pragma once

#include "engine/animation/skeleton.h"
#include "game/levels/pack1/dress_up_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level34 final : public DressUpLevel {
 public:
  static void Describe(Schema<Level34>& schema);

  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  FittingRoom Room() const override;
  void PlayEnding(int wrongPicks) override;
  void SetSkinGirl2();
  // Empty for a face.
  static std::string CoupleSkin(const Choice& choice);

  Ref<Skeleton> girl, staff, npc, couple;
  Ref<Object> room1, room2;
};

}  // namespace Game::Scripts::GameCore::Levels
