// One tile of the menu's level list.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/prelude.h"

namespace Halcyra::Scripts::SceneController::Main {

class LevelDisplay : public Component {
 public:
  static void Describe(Schema<LevelDisplay>& schema);

  // `index` is the level's place in the catalogue, `position` its place among the levels on offer.
  void Initialized(int index, int position, const Picture& picture, bool isLocked, Callback<int> onClick);
  void ClickLevel() { onClickLevel(level); }
  void Unlock() { lockGO->SetActive(false); }
  int Level() const { return level; }

 private:
  Ref<Text> levelText;
  Ref<Image> icon;
  Ref<Object> lockGO;
  int level = 0;
  Callback<int> onClickLevel;
};

}  // namespace Halcyra::Scripts::SceneController::Main
