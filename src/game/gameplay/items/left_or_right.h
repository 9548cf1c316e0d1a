// The terms of the dress-up levels, where each step offers one thing on the left and one on the right.
#pragma once

#include "engine/scene/codec.h"
#include "game/foundation/prelude.h"

namespace Game::Scripts::GameCore::ItemBehavior {

enum class LeftOrRightItemType { Hair, Outfit, Decor, Face, Shoe, Accessory, Earing, Bracelet, Shoes };
enum class LeftOrRightType { Left, Right };

inline EnumNames<LeftOrRightItemType> NamesOf(LeftOrRightItemType) {
  using enum LeftOrRightItemType;
  return {{"Hair", Hair},     {"Outfit", Outfit},     {"Decor", Decor},
          {"Face", Face},     {"Shoe", Shoe},         {"Accessory", Accessory},
          {"Earing", Earing}, {"Bracelet", Bracelet}, {"Shoes", Shoes}};
}

inline EnumNames<LeftOrRightType> NamesOf(LeftOrRightType) {
  return {{"Left", LeftOrRightType::Left}, {"Right", LeftOrRightType::Right}};
}

struct LeftOrRightSkin {
  std::vector<std::string> skins;
};

}  // namespace Game::Scripts::GameCore::ItemBehavior
