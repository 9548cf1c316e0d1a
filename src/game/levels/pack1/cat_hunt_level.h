// The base of the seek-and-find levels, won when all of `cats` are found. A tap that misses leaves a copy of
// `wrongPrefab`, which must remove itself. The hint shows the marker of the first cat not yet found.
//
// The scene sets `HasProgress` and gives the object of `inCorrect` a box collider that lies behind the cats.
#pragma once

#include "engine/scene/template.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/helpers/cat.h"

namespace Game::Scripts::GameCore::Levels {

class CatHuntLevel : public BaseLevel {
 public:
  static void Describe(Schema<CatHuntLevel>& schema);

  void Hint() override;
  void OnValidate(Validation& validation) const override;

 protected:
  void OnCreate() override;

  virtual void SpawnWrong(Vec2 pos) { Pool::Spawn(wrongPrefab, pos); }
  // Right after the win. As it stands, later taps leave no marks.
  virtual void EndHunt();

  List<Cat> cats;
  Template wrongPrefab;
  Ref<InCorrect> inCorrect;

 private:
  void OnClickCat(int id);

  std::vector<bool> dictComplete;  // by the cat's index
  int numComplete = 0;
};

}  // namespace Game::Scripts::GameCore::Levels
