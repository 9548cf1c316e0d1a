/*
 * Plays the duel as a chain of routines: StartTurn speaks the question and opens the buttons,
 * ChooseAnswer starts one of the two attacks, and Hit either starts the next turn or ends in
 * CheckWin. `currentQuestion` picks the texts of the whole turn and moves on only when the hit
 * animation is over. The buttons are hidden from a choice until the next question has been spoken,
 * unless the scene calls OpenAnswer itself.
 */
#include "game/levels/pack1/level19.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "engine/ui/tweens.h"
#include "game/gameplay/staging.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {
namespace {

constexpr int kButtons = 3;

}  // namespace

void Level19::Describe(Schema<Level19>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("girlSkeleton", &Level19::girlSkeleton);
  schema.Required("womanSkeleton", &Level19::womanSkeleton);
  schema.Required("speechGirl", &Level19::speechGirl);
  schema.Required("speechWoman", &Level19::speechWoman);
  schema.Required("buttonGroup", &Level19::buttonGroup);
  schema.Required("girlText", &Level19::girlText);
  schema.Required("womanText", &Level19::womanText);
  schema.Required("animBegin", &Level19::animBegin);
  schema.Required("animEnd", &Level19::animEnd);
  schema.Required("animHit", &Level19::animHit);
  schema.Required("animStun", &Level19::animStun);
  schema.Required("animTalking", &Level19::animTalking);
  schema.Required("listTextBtns", &Level19::listTextBtns);
  schema.Required("listRtBtns", &Level19::listRtBtns);
  schema.Required("listPositions", &Level19::listPositions);
  schema.Required("firstSpeech", &Level19::firstSpeech);
  schema.Required("womanFirstQuestion", &Level19::womanFirstQuestion);
  schema.Required("womanSecondSpeech", &Level19::womanSecondSpeech);
  schema.Required("answers", &Level19::answers);
  schema.Required("girlHP", &Level19::girlHP);
  schema.Required("womanHP", &Level19::womanHP);
  schema.Field("numQuestion", &Level19::numQuestion);
  schema.Field("timeSpeech", &Level19::timeSpeech);
  // The scene supplies the index, so it is checked against the number of buttons.
  schema.Action("ChooseAnswer", &Level19::ChooseAnswer,
                [](Level19& self, int choose) { CheckIndex(choose, "listRtBtns", self.listRtBtns.size()); });
  schema.Action("OpenAnswer", &Level19::OpenAnswer);
}

void Level19::OnValidate(Validation& validation) const {
  for (const auto& figure : {girlSkeleton, womanSkeleton})
    RequireAnimations(validation, figure, {animBegin, animEnd, animHit, animStun, animTalking});
  RequireCount(validation, "listTextBtns", listTextBtns.size(), kButtons);
  RequireCount(validation, "listRtBtns", listRtBtns.size(), kButtons);
  RequireCount(validation, "listPositions", listPositions.size(), kButtons);
  for (const GroupAnswer& turn : answers) RequireCount(validation, "answers", turn.answers.size(), kButtons);
  // The shortest list sets the limit, because a turn reads all three at the same index.
  const size_t turns = std::min({womanFirstQuestion.size(), womanSecondSpeech.size(), answers.size()});
  // The test for a positive number comes first, so a negative one never reaches the cast, where it
  // would become huge. Hit also divides by this number.
  validation.Require(numQuestion > 0 && turns >= static_cast<size_t>(numQuestion),
                     "each of 'numQuestion' turns needs a question, a retort and answers");
  // The hint depends on a random place, so the lines for all three places are announced.
  for (int place = 0; place < kButtons; ++place) validation.Says(AnswerHint(place));
}

void Level19::OnFirstFrame() {
  Hide(buttonGroup);
  StartRoutine(DelayStart());
}

Routine Level19::DelayStart() {
  co_await Seconds(2);
  co_await GirlTalk(firstSpeech);
  co_await StartTurn();
}

// Places and texts change while the buttons are still hidden; they appear only after the question.
Routine Level19::StartTurn() {
  SwitchAnswer();
  for (int i = 0; i < kButtons; ++i) listTextBtns[i]->text = answers.at(currentQuestion).answers[i];
  co_await WomanTalk(womanFirstQuestion.at(currentQuestion));
  OpenAnswer();
}

void Level19::SwitchAnswer() {
  currentRight = Random().Whole(0, kButtons);
  std::array places{0, 1, 2};
  // Swapping keeps the places distinct, so no two buttons overlap. With `currentRight` 2 the
  // places become 2, 1, 0: button 0 goes to the last place and button 2 to the first. With 0
  // nothing moves.
  std::swap(places[0], places[currentRight]);
  for (int i = 0; i < kButtons; ++i)
    listRtBtns[i]->SetAnchoredPosition(listPositions[places[i]]->AnchoredPosition());
}

void Level19::OpenAnswer() { Show(buttonGroup); }

// The arguments are taken by value because the routine outlives the call while it waits; a
// reference to the caller's line could dangle.
Routine Level19::Talk(Ref<Skeleton> speaker, Ref<Object> bubble, Ref<Text> label, std::string line) {
  PlayThen(*speaker, animTalking, animBegin);
  label->text = line;
  co_await ShowFor(bubble, timeSpeech);
}

void Level19::ChooseAnswer(int choose) {
  PlayCorrectSound();
  Hide(buttonGroup);
  // Index 0 is right wherever the button stands, since only positions are shuffled and not
  // indices.
  StartRoutine(choose == 0 ? AttackWoman() : AttackGirl());
}

Routine Level19::AttackGirl() {
  // Raised before Hit, which works out the bar from the new count.
  ++countWrong;
  co_await WomanTalk(womanSecondSpeech.at(currentQuestion));
  Hit(girlSkeleton, *girlHP, countWrong);
}

Routine Level19::AttackWoman() {
  ++countRight;
  co_await GirlTalk(answers.at(currentQuestion).answers[0]);
  Hit(womanSkeleton, *womanHP, countRight);
}

void Level19::Hit(Ref<Skeleton> victim, Image& bar, int hits) {
  PlayWrongSound();
  // With four turns, the second hit gives (4 - 2) / 4, half a bar. The cast keeps the fraction.
  InterfaceTween::Fill(bar, static_cast<float>(numQuestion - hits) / numQuestion, 0.3f);
  victim->Play(animHit, false, Bind(this, [this, victim] {
                 // The index is raised before the test: after the last of four turns it is 4, and
                 // CheckWin follows instead of a turn that has no texts.
                 StartRoutine(++currentQuestion < numQuestion ? StartTurn() : CheckWin());
                 victim->Play(animBegin, true);
               }));
}

Routine Level19::CheckWin() {
  // This pause also lets the victim go back to idle first; without it, that idle could replace the
  // final pose.
  co_await Seconds(1);
  const bool won = countRight == numQuestion;
  (won ? girlSkeleton : womanSkeleton)->Play(animEnd, true);
  (won ? womanSkeleton : girlSkeleton)->Play(animStun, true);
  co_await Seconds(1);
  won ? OnWin() : OnLose();
}

void Level19::Hint() {
  // After the last turn the index equals `numQuestion` and there is no answer left to point at.
  // The hint names the place on screen, not the button's index.
  if (currentQuestion < numQuestion) OnShowHint(AnswerHint(currentRight));
}

}  // namespace Game::Scripts::GameCore::Levels
