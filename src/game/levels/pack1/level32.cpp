/*
 * Alternates two routines: NextQuestion shows a question and then the options, and Answer plays
 * the choice and either loses, asks again or opens the way to the drawer. `currentQuestion` ties
 * them together: it picks the entry in each list and moves on only after a right answer. Once it
 * equals the number of questions, the drawer stage has begun, and DropOnThief brings the win. Both
 * outcomes finish in PlaySceneEnd.
 */
#include "game/levels/pack1/level32.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {
namespace {

// These become the digit in "end1" and "end2", and also decide between OnLose and OnWin.
constexpr int kLosingEnd = 1, kWinningEnd = 2;
constexpr const char* kLastLine = "You're the 100th one, haha";
constexpr const char* kDrawerHint = "Touch the drawer to open it, then pull the piece of paper for the thief";

}  // namespace

void Level32::Describe(Schema<Level32>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("thief", &Level32::thief);
  schema.Required("girl", &Level32::girl);
  schema.Required("skeletonEnd", &Level32::skeletonEnd);
  schema.Field("begin", &Level32::begin);
  schema.Field("beginTalk", &Level32::beginTalk);
  schema.Field("endTalk", &Level32::endTalk);
  schema.Field("end", &Level32::end);
  schema.Required("questions", &Level32::questions);
  schema.Required("answers", &Level32::answers);
  schema.Required("correctAnswers", &Level32::correctAnswers);
  schema.Required("answerFail", &Level32::answerFail);
  schema.Required("trigger", &Level32::trigger);
  schema.Required("txtAnswers", &Level32::txtAnswers);
  schema.Required("optionGroup", &Level32::optionGroup);
  schema.Required("speechGirl", &Level32::speechGirl);
  schema.Required("speechThief", &Level32::speechThief);
  schema.Required("bgDark", &Level32::bgDark);
  schema.Required("txtGirl", &Level32::txtGirl);
  schema.Required("txtThief", &Level32::txtThief);
  schema.Field("timeDelay", &Level32::timeDelay);
  schema.Action("ChooseAnswer", &Level32::ChooseAnswer, [](Level32& self, int indexAnswer) {
    CheckIndex(indexAnswer, "txtAnswers", self.txtAnswers.size());
  });
  schema.Action("DropOnThief", &Level32::DropOnThief);
}

void Level32::OnValidate(Validation& validation) const {
  for (const auto& figure : {thief, girl}) RequireAnimations(validation, figure, {begin, beginTalk, end});
  RequireAnimations(validation, skeletonEnd, {"end1", "end2", "end3"});
  // One index runs through all four lists, in places without a bounds check, so their lengths must
  // agree.
  RequireCount(validation, "questions", questions.size(), answers.size());
  RequireCount(validation, "correctAnswers", correctAnswers.size(), answers.size());
  RequireCount(validation, "answerFail", answerFail.size(), answers.size());
  for (const GroupAnswer& options : answers)
    RequireCount(validation, "answers", options.answers.size(), txtAnswers.size());
  for (const int right : correctAnswers) {
    // Right answers count from 0 here, like the index that a button passes.
    CheckIndex(right, "txtAnswers", txtAnswers.size());
    validation.Says(AnswerHint(right));
  }
  for (const char* line : {kLastLine, kDrawerHint}) validation.Says(line);
}

void Level32::OnFirstFrame() {
  Hide(optionGroup);
  thief->Play(begin, true);
  girl->Play(begin, true);
  StartRoutine(NextQuestion());
}

void Level32::ThiefSays(const std::string& line) {
  txtThief->text = line;
  Show(speechThief);
  thief->Play(beginTalk, true);
}

Routine Level32::NextQuestion() {
  ThiefSays(questions.at(currentQuestion));
  // The option group is hidden at this point, by OnFirstFrame or by Answer, so the texts change
  // out of sight.
  for (size_t i = 0; i < txtAnswers.size(); ++i) txtAnswers[i]->text = answers[currentQuestion].answers[i];
  co_await Seconds(4);
  Hide(speechThief);
  Show(optionGroup);
  thief->Play(begin, true);
}

Routine Level32::Answer(int indexAnswer) {
  // Hiding the buttons first keeps a second choice from starting while this one plays out.
  Hide(optionGroup);
  txtGirl->text = answers.at(currentQuestion).answers.at(indexAnswer);
  girl->Play(beginTalk, true);
  co_await ShowFor(speechGirl, timeDelay);
  girl->Play(begin, true);

  if (indexAnswer != correctAnswers.at(currentQuestion)) {
    // `currentQuestion` has not moved yet, so this is the reply to the question just answered.
    ThiefSays(answerFail[currentQuestion]);
    co_await Seconds(timeDelay);
    PlaySceneEnd(kLosingEnd);
  } else if (++currentQuestion == answers.size()) {
    // With three questions, the last right answer raises the index from 2 to 3. The options stay
    // hidden, and nothing more is asked.
    trigger->SetEnabled(true);
  } else {
    co_await NextQuestion();
  }
}

void Level32::DropOnThief() {
  thief->Play(end, true);
  girl->Play(end, true);
  // Leaves "end" on screen for `timeDelay` seconds before the ending covers the scene.
  Delay(timeDelay, Bind(this, [this] {
          OnNotiShow(kLastLine);
          PlaySceneEnd(kWinningEnd);
        }));
}

void Level32::PlaySceneEnd(int index) {
  Show(bgDark, skeletonEnd);
  // Index 1 plays "end1" and passes OnLose; 2 plays "end2" and passes OnWin.
  PlayInTurn(skeletonEnd, {fmt::format("end{}", index), "end3"},
             Bind(this, index == kLosingEnd ? &Level32::OnLose : &Level32::OnWin));
}

void Level32::Hint() {
  // After the last right answer the index is one past the end of `correctAnswers`, so it must be
  // compared before it is used.
  OnShowHint(currentQuestion < answers.size() ? AnswerHint(correctAnswers[currentQuestion]) : kDrawerHint);
}

}  // namespace Game::Scripts::GameCore::Levels
