// Each ActiveChan shows the next place of `chans` and gives its sprite, in `chanSRs`, a picture. Won at once
// when every item is delivered. Items give the hint.
#pragma once

#include "engine/graphics/picture.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/levels/pack2/second_pack_level.h"

namespace Game::Scripts::GameCore::Levels {

class Level62 final : public SecondPackLevel {
 public:
  static void Describe(Schema<Level62>& schema);

  // With that picture of `chansSprites`.
  void ActiveChan(int id);
  void Hint() override { ShowFirstPendingHint(dragAndDrops); }

  void OnValidate(Validation& validation) const override;

 private:
  List<Object> chans;
  List<SpriteRenderer> chanSRs;
  std::vector<Picture> chansSprites;
  size_t countStep = 0;
};

}  // namespace Game::Scripts::GameCore::Levels
