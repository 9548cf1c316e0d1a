// A thief's questions, which the player answers for the girl; each button calls ChooseAnswer with its index,
// from 0. Lines are shown as written. A wrong answer gets its entry of `answerFail` and loses. The last
// right one switches on `trigger`, the collider of a drawer, and the paper from it calls DropOnThief, which
// wins.
//
// `thief` and `girl` have the animations that `begin`, `beginTalk` and `end` name. Either ending shows
// `bgDark` and `skeletonEnd`, which plays "end1" for the loss or "end2" for the win, and then "end3".
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/gameplay/base_level.h"
#include "game/gameplay/helpers/group_answer.h"

namespace Game::Scripts::GameCore::Levels {

class Level32 final : public BaseLevel {
 public:
  static void Describe(Schema<Level32>& schema);

  void ChooseAnswer(int indexAnswer) { StartRoutine(Answer(indexAnswer)); }
  void DropOnThief();
  void PlaySceneEnd(int index);

  void Hint() override;
  void OnValidate(Validation& validation) const override;

 private:
  void OnFirstFrame() override;
  Routine NextQuestion();
  Routine Answer(int indexAnswer);
  void ThiefSays(const std::string& line);

  Ref<Skeleton> thief, girl, skeletonEnd;
  std::string begin = "begin", beginTalk = "begin_talk", end = "end";
  std::string endTalk = "end_talk";  // no animation of this name is played
  // These four go by question.
  std::vector<std::string> questions;
  std::vector<GroupAnswer> answers;
  std::vector<int> correctAnswers;
  std::vector<std::string> answerFail;
  Ref<BoxCollider> trigger;
  List<Text> txtAnswers;
  Ref<Object> optionGroup, speechGirl, speechThief, bgDark;
  Ref<Text> txtGirl, txtThief;
  float timeDelay = 2.5f;  // of an answer or a reply
  size_t currentQuestion = 0;
};

}  // namespace Game::Scripts::GameCore::Levels
