/*
 * Goes round one loop per turn: NextSpeech shows the wife's line and then the options,
 * ChooseAnswer judges the pick, HusbandTalkToMother plays the reply and the reaction, and EndTurn
 * either stops or calls NextSpeech again. The steps are chained by delays and animation callbacks,
 * with the options hidden from the pick until the next line has been said. `currentSpeech` picks
 * the entry in all the lists by turn, `numberHeart` is both the count of hearts left and the place
 * of the next one to lose, and `isEnd` stops the loop.
 */
#include "game/levels/pack1/level33.h"

#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {
namespace {

using Who = Level33::LV23Character;

}  // namespace

void Level33::Describe(Schema<Level33>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("lstSpeechWife", &Level33::lstSpeechWife);
  schema.Required("speechHusband", &Level33::speechHusband);
  schema.Required("answers", &Level33::answers);
  schema.Required("lstTrueAnswer", &Level33::lstTrueAnswer);
  schema.Required("lstTextOptions", &Level33::lstTextOptions);
  schema.Required("lstOptions", &Level33::lstOptions);
  schema.Required("lstHearts", &Level33::lstHearts);
  schema.Required("wife", &Level33::wife);
  schema.Required("husband", &Level33::husband);
  schema.Required("mother", &Level33::mother);
  schema.Required("speedWife", &Level33::speedWife);
  schema.Required("speedHusband", &Level33::speedHusband);
  schema.Required("txtWife", &Level33::txtWife);
  schema.Required("txtHusband", &Level33::txtHusband);
  schema.Field("begin", &Level33::begin);
  schema.Required("husbandHear", &Level33::husbandHear);
  schema.Required("husbandSay", &Level33::husbandSay);
  schema.Required("husbandEnd", &Level33::husbandEnd);
  schema.Required("wifeSay", &Level33::wifeSay);
  schema.Required("wifeAngry", &Level33::wifeAngry);
  schema.Required("motherHappy", &Level33::motherHappy);
  schema.Required("motherAngry", &Level33::motherAngry);
  schema.Field("numberHeart", &Level33::numberHeart);
  schema.Action("ChooseAnswer", &Level33::ChooseAnswer, [](Level33& self, int indexAnswer) {
    CheckThat(indexAnswer >= 1 && indexAnswer <= std::ssize(self.lstOptions), "options are counted from 1");
  });
  // OnFirstFrame starts the first turn through this name, so the two strings must match.
  schema.Action("NextSpeech", &Level33::NextSpeech);
}

void Level33::OnValidate(Validation& validation) const {
  // Both are needed: the first frame plays the literal "begin", and later steps play the name held
  // in the field.
  RequireAnimations(validation, wife, {"begin", begin, wifeSay, wifeAngry});
  RequireAnimations(validation, husband, {"begin", begin, husbandHear, husbandSay, husbandEnd});
  RequireAnimations(validation, mother, {"begin", begin, motherHappy, motherAngry});
  const size_t turns = lstSpeechWife.size();
  validation.Require(
      speechHusband.size() == turns && answers.size() == turns && lstTrueAnswer.size() == turns,
      "each line of 'lstSpeechWife' needs its 'speechHusband', 'answers' and 'lstTrueAnswer'");
  // ChooseAnswer uses the lowered count as an index into `lstHearts`, so a count above its size
  // would run past the end.
  validation.Require(numberHeart > 0 && numberHeart <= std::ssize(lstHearts),
                     "'lstHearts' must hold 'numberHeart' hearts");
  for (const GroupAnswer& replies : speechHusband)
    RequireCount(validation, "speechHusband", replies.answers.size(), 2);
  for (const GroupAnswer& options : answers)
    RequireCount(validation, "answers", options.answers.size(), lstTextOptions.size());
  for (const int right : lstTrueAnswer) {
    validation.Require(right >= 1 && right <= std::ssize(lstOptions),
                       "'lstTrueAnswer' counts the options from 1");
    validation.Says(AnswerHint(right - 1));
  }
}

void Level33::OnFirstFrame() {
  ShowOptions(false);
  Hide(speedHusband, speedWife);
  for (const Who who : {Who::wife, Who::husband, Who::mother}) ChangeAnim(who, "begin", true);
  CallLater(*this, "NextSpeech", 1);
}

void Level33::ShowOptions(bool isShow) { SetShown(lstOptions, isShow); }

void Level33::ChangeAnim(LV23Character character, const std::string& nameAnim, bool isLoop,
                         Callback<> callback) {
  (character == Who::wife      ? wife
   : character == Who::husband ? husband
                               : mother)
      ->Play(nameAnim, isLoop, std::move(callback));
}

void Level33::NextSpeech() {
  // The options are still hidden here, so the player does not see the texts change.
  for (size_t i = 0; i < lstTextOptions.size(); ++i)
    lstTextOptions[i]->text = answers.at(currentSpeech).answers[i];
  Show(speedWife);
  txtWife->text = lstSpeechWife.at(currentSpeech);
  ChangeAnim(Who::husband, husbandHear, false);
  ChangeAnim(Who::wife, wifeSay, true);
  // The options wait until the wife has had 2.5 s for her line; then both figures go back to rest.
  Delay(2.5f, Bind(this, [this] {
          Hide(speedWife);
          ShowOptions(true);
          ChangeAnim(Who::wife, begin, true);
          ChangeAnim(Who::husband, begin, true);
        }));
}

void Level33::ChooseAnswer(int indexAnswer) {
  ShowOptions(false);
  // Both numbers count from 1, so they compare directly. The turn must not advance before this and
  // the reply below have been read.
  const bool isRight = indexAnswer == lstTrueAnswer.at(currentSpeech);
  // Lowered first, then used: with 3 hearts the count becomes 2 and entry 2, the third heart,
  // disappears.
  if (!isRight) Hide(lstHearts.at(--numberHeart));
  txtHusband->text = speechHusband[currentSpeech].answers[isRight ? 0 : 1];
  StartRoutine(HusbandTalkToMother(isRight ? motherHappy : motherAngry));
}

Routine Level33::HusbandTalkToMother(std::string nameSkeletonMother) {
  ChangeAnim(Who::husband, husbandSay, true);
  co_await ShowFor(speedHusband, 2);
  ChangeAnim(Who::husband, begin, true);
  // The turn ends through the callback of the reaction, so the next line waits for the mother.
  ChangeAnim(Who::mother, nameSkeletonMother, false, Bind(this, &Level33::EndTurn));
}

void Level33::EndTurn() {
  // Counted before the check, so CheckWin sees the number of turns finished: after the last of
  // five it is 5, which is no longer a valid index.
  ++currentSpeech;
  CheckWin();
  // Going on would put the resting animation over the ending and, after the last turn, make
  // NextSpeech read past the lists.
  if (isEnd) return;
  ChangeAnim(Who::mother, begin, true);
  NextSpeech();
}

void Level33::CheckWin() {
  // Loss is decided first, so losing the last heart on the last turn still loses.
  const bool lost = numberHeart == 0;
  if (!lost && currentSpeech < lstSpeechWife.size()) return;
  isEnd = true;
  ChangeAnim(Who::husband, lost ? husbandEnd : begin, true);
  ChangeAnim(Who::wife, lost ? wifeAngry : begin, true);
  // The result is reported through the callback of the mother's final animation, not at once.
  ChangeAnim(Who::mother, lost ? motherAngry : motherHappy, true,
             Bind(this, lost ? &Level33::OnLose : &Level33::OnWin));
}

void Level33::Hint() {
  // After the last turn `currentSpeech` is past the end, and `isEnd` keeps it from being read.
  // AnswerHint counts from 0, so a right answer of 2 asks for hint 1.
  if (!isEnd) OnShowHint(AnswerHint(lstTrueAnswer.at(currentSpeech) - 1));
}

}  // namespace Game::Scripts::GameCore::Levels
