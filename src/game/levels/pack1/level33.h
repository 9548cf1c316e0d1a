// Each turn `wife` says a line, the player picks how `husband` passes it on, and `mother` reacts. A wrong
// pick costs the last of `lstHearts`; the level is lost with the last heart, and won if any is left after
// the last turn. Each button calls ChooseAnswer with its number, counted from 1 like `lstTrueAnswer`. Lines
// are shown as written. All three figures have "begin".
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/ui/text.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/helpers/group_answer.h"

namespace Game::Scripts::GameCore::Levels {

class Level33 final : public BaseLevel {
 public:
  static void Describe(Schema<Level33>& schema);

  enum class LV23Character { wife, husband, mother };

  void ChooseAnswer(int indexAnswer);

  void Hint() override;
  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  void NextSpeech();
  void ShowOptions(bool isShow);
  void ChangeAnim(LV23Character character, const std::string& nameAnim, bool isLoop,
                  Callback<> callback = nullptr);
  Routine HusbandTalkToMother(std::string nameSkeletonMother);
  void EndTurn();
  void CheckWin();

  // These four go by turn. The husband has two replies: to a right pick, and to a wrong one.
  std::vector<std::string> lstSpeechWife;
  std::vector<GroupAnswer> speechHusband, answers;
  std::vector<int> lstTrueAnswer;
  List<Text> lstTextOptions;
  List<Object> lstOptions, lstHearts;
  Ref<Skeleton> wife, husband, mother;
  Ref<Object> speedWife, speedHusband;  // the bubbles
  Ref<Text> txtWife, txtHusband;
  std::string begin = "begin";
  std::string husbandHear, husbandSay, husbandEnd, wifeSay, wifeAngry, motherHappy, motherAngry;
  int numberHeart = 3;
  size_t currentSpeech = 0;
  bool isEnd = false;
};

}  // namespace Game::Scripts::GameCore::Levels
