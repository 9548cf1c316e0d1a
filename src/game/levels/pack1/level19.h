// A duel of words in `numQuestion` turns. The woman speaks, the player answers for the girl with one of
// three buttons, and whoever comes off worse plays `animHit` and loses some of her bar. Only a match without
// a wrong answer is won, but every turn is played. Lines are shown as written.
//
// Button 0 of `listRtBtns` always bears the right answer, entry 0 of the turn's `answers`; the level moves
// it to any of `listPositions`, given in screen order. Each button calls ChooseAnswer with its own index.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/helpers/group_answer.h"

namespace Game::Scripts::GameCore::Levels {

class Level19 final : public BaseLevel {
 public:
  static void Describe(Schema<Level19>& schema);

  void ChooseAnswer(int choose);
  void OpenAnswer();

  void Hint() override;
  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  Routine DelayStart();
  Routine StartTurn();
  void SwitchAnswer();
  Routine GirlTalk(std::string line) { return Talk(girlSkeleton, speechGirl, girlText, std::move(line)); }
  Routine WomanTalk(std::string line) { return Talk(womanSkeleton, speechWoman, womanText, std::move(line)); }
  Routine Talk(Ref<Skeleton> speaker, Ref<Object> bubble, Ref<Text> label, std::string line);
  Routine AttackGirl();
  Routine AttackWoman();
  void Hit(Ref<Skeleton> victim, Image& bar, int hits);
  Routine CheckWin();

  Ref<Skeleton> girlSkeleton, womanSkeleton;
  Ref<Object> speechGirl, speechWoman, buttonGroup;
  Ref<Text> girlText, womanText;
  // Idle, the winner's pose, a hit, the loser's pose and talk, for both.
  std::string animBegin, animEnd, animHit, animStun, animTalking;
  List<Text> listTextBtns;
  List<Rect> listRtBtns, listPositions;
  std::string firstSpeech;                                         // the girl's opening
  std::vector<std::string> womanFirstQuestion, womanSecondSpeech;  // by turn: the challenge, and the retort
  std::vector<GroupAnswer> answers;
  Ref<Image> girlHP, womanHP;
  int numQuestion = 4;
  float timeSpeech = 2;
  int currentQuestion = 0, countRight = 0, countWrong = 0;
  int currentRight = 0;  // the place of the right button
};

}  // namespace Game::Scripts::GameCore::Levels
