/*
 * Runs a quiz of six questions as a chain of timed routines that share `currentQuestion`.
 * AnimStart leads into StartQuestion, whose buttons call ChooseAnswer; that draws the part and
 * hands over to HandDraw, whose callback raises `currentQuestion` and starts either the next
 * question or CheckWin. PartAt turns the number into the part's pictures, texts, layer and skin
 * name, so asking, drawing and hinting share one table. `wrong` remembers a slip until the
 * verdict.
 */
#include "game/levels/pack1/level23.h"

#include <array>
#include <utility>

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "engine/ui/tweens.h"
#include "game/gameplay/staging.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {
namespace {

// The parts are numbered by the rows in PartAt, and `hints` follows the same order, so the face
// and hair numbers must move with their rows.
constexpr int kParts = 6, kFacePart = 0, kHairPart = 3;
constexpr int kOptions = 3, kRightOption = 2;
constexpr Vec2 kPanelAway{0, -2000};
constexpr double kReadingTime = 4.5;

// Shuffles in place: each position swaps with itself or a later one, so entries already settled
// aren't moved again.
template <class T>
void ShuffleList(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) std::swap(list[i], list[Random().Whole(i, count)]);
}

std::string HintFor(const std::vector<std::string>& descriptions) {
  return "Choose " + descriptions.at(kRightOption);
}

}  // namespace

void Level23::Describe(Schema<Level23>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("buttons", &Level23::buttons);
  schema.Required("positionButtons", &Level23::positionButtons);
  schema.Required("imgButtons", &Level23::imgButtons);
  schema.Required("textButtons", &Level23::textButtons);
  schema.Required("buttonGroup", &Level23::buttonGroup);
  schema.Required("drawGroup", &Level23::drawGroup);
  schema.Required("bodyImg", &Level23::bodyImg);
  schema.Required("faceImg", &Level23::faceImg);
  schema.Required("eyesImg", &Level23::eyesImg);
  schema.Required("noseImg", &Level23::noseImg);
  schema.Required("hairUpImg", &Level23::hairUpImg);
  schema.Required("hairDownImg", &Level23::hairDownImg);
  schema.Required("lipsImg", &Level23::lipsImg);
  schema.Required("makeupImg", &Level23::makeupImg);
  schema.Required("hand", &Level23::hand);
  schema.Required("girl", &Level23::girl);
  schema.Required("curtain", &Level23::curtain);
  schema.Required("faces", &Level23::faces);
  schema.Required("eyes", &Level23::eyes);
  schema.Required("noses", &Level23::noses);
  schema.Required("hairs", &Level23::hairs);
  schema.Required("lips", &Level23::lips);
  schema.Required("makeups", &Level23::makeups);
  schema.Required("hairUps", &Level23::hairUps);
  schema.Required("hairDowns", &Level23::hairDowns);
  schema.Required("facesDes", &Level23::facesDes);
  schema.Required("eyesDes", &Level23::eyesDes);
  schema.Required("nosesDes", &Level23::nosesDes);
  schema.Required("hairsDes", &Level23::hairsDes);
  schema.Required("lipsDes", &Level23::lipsDes);
  schema.Required("makeupsDes", &Level23::makeupsDes);
  schema.RequiredText("hints", &Level23::hints);
  schema.RequiredText("notiStart", &Level23::notiStart);
  schema.RequiredText("notiRight", &Level23::notiRight);
  schema.RequiredText("notiWrong", &Level23::notiWrong);
  schema.Field("timeFade", &Level23::timeFade);
  schema.Field("currentFace", &Level23::currentFace);
  schema.Field("currentEyes", &Level23::currentEyes);
  schema.Field("currentNose", &Level23::currentNose);
  schema.Field("currentHair", &Level23::currentHair);
  schema.Field("currentMouth", &Level23::currentMouth);
  schema.Field("currentMakeup", &Level23::currentMakeup);
  schema.Action("ChooseAnswer", &Level23::ChooseAnswer,
                [](Level23& self, int answer) { CheckIndex(answer, "buttons", self.buttons.size()); });
}

// The lists are held by reference and the skin name as a pointer to member, so ChooseAnswer can
// write through it although this method is const. An index outside 0 to 5 throws.
Level23::Part Level23::PartAt(int index) const {
  const std::array<Part, kParts> parts{{
      {faces, facesDes, faceImg, &Level23::currentFace},
      {eyes, eyesDes, eyesImg, &Level23::currentEyes},
      {noses, nosesDes, noseImg, &Level23::currentNose},
      {hairs, hairsDes, hairUpImg, &Level23::currentHair},
      {lips, lipsDes, lipsImg, &Level23::currentMouth},
      {makeups, makeupsDes, makeupImg, &Level23::currentMakeup},
  }};
  return parts.at(index);
}

void Level23::OnValidate(Validation& validation) const {
  RequireCount(validation, "hints", hints.size(), kParts);
  for (const size_t count : {buttons.size(), positionButtons.size(), imgButtons.size(), textButtons.size()}) {
    validation.Require(count == kOptions, "there must be three buttons, places, button pictures and labels");
  }
  validation.Require(hairUps.size() == kOptions && hairDowns.size() == kOptions,
                     "'hairUps' and 'hairDowns' need three entries each");
  RequireAnimations(validation, hand, {"draw", "idle"});
  RequireAnimations(validation, girl, {"change", "end"});
  RequireAnimations(validation, curtain, {"change"});
  for (int index = 0; index < kParts; ++index) {
    const Part part = PartAt(index);
    const std::string& skin = this->*part.skin;
    const bool isComplete = part.pictures.size() == kOptions && part.descriptions.size() == kOptions;
    validation.Require(isComplete,
                       fmt::format("the part '{}' needs three pictures and three descriptions", skin));
    // HintFor reads entry 2 and would throw on a shorter list, so it depends on the check above.
    if (isComplete) validation.Says(HintFor(part.descriptions));
    // ChooseAnswer appends 1 to 3, so these are the names CheckWin can ask for, such as "Eye2".
    RequireSkins(validation, girl, {skin + "1", skin + "2", skin + "3"});
  }
}

void Level23::OnFirstFrame() {
  Hide(buttonGroup);
  drawGroup->SetAnchoredPosition(kPanelAway);
  StartRoutine(AnimStart());
  // The layers begin transparent, and Draw fades them in as their parts are answered.
  for (const auto& layer : {bodyImg, faceImg, eyesImg, noseImg, hairUpImg, hairDownImg, lipsImg, makeupImg})
    layer->color.a = 0;
}

// The waits of 2, 4.5 and 2 s put the first riddle 8.5 s after the start; its buttons follow 4.5 s
// later, at 13 s.
Routine Level23::AnimStart() {
  co_await Seconds(2);
  OnNotiShow(notiStart);
  co_await Seconds(kReadingTime);
  InterfaceTween::MoveY(*drawGroup, -191, 2);
  co_await Seconds(2);
  co_await StartQuestion();
}

Routine Level23::StartQuestion() {
  // Only the places are shuffled. Button i keeps option i and its answer number, so option 2 stays
  // right wherever it lands.
  ShuffleList(positionButtons);
  for (int i = 0; i < kOptions; ++i)
    buttons[i]->GetObject().SetPosition(positionButtons[i]->GetObject().Position());
  Hide(buttonGroup);
  OnNotiShow(hints.at(currentQuestion));
  co_await Seconds(kReadingTime);
  const Part part = PartAt(currentQuestion);
  for (int i = 0; i < kOptions; ++i) {
    imgButtons[i]->picture = part.pictures[i];
    textButtons[i]->text = part.descriptions[i];
  }
  Show(buttonGroup);
}

void Level23::ChooseAnswer(int answer) {
  // A wrong pick gets the same sound and is drawn like a right one; it shows only in the verdict.
  if (answer != kRightOption) wrong = true;
  PlayCorrectSound();
  Hide(buttonGroup);
  // Picking the third face, answer 2, turns "Face" into "Face3". This line and Draw need
  // `currentQuestion` as it was asked, before HandDraw raises it.
  this->*PartAt(currentQuestion).skin += std::to_string(answer + 1);
  Draw(answer);
  HandDraw();
}

void Level23::Draw(int answer) {
  const Part part = PartAt(currentQuestion);
  // `hairs` only fills the buttons; the portrait takes its front hair from `hairUps`.
  part.layer->picture = (currentQuestion == kHairPart ? hairUps : part.pictures).at(answer);
  Tween::Fade(*part.layer, 1, timeFade);
  if (currentQuestion == kFacePart) Tween::Fade(*bodyImg, 1, timeFade);
  if (currentQuestion == kHairPart) {
    const Picture& behind = hairDowns.at(answer);
    Tween::Fade(*hairDownImg, 1, timeFade);
    // With nothing behind the chosen hair, the layer keeps its old picture and is hidden instead.
    if (behind) hairDownImg->picture = behind;
    SetShown(hairDownImg, bool(behind));
  }
}

void Level23::HandDraw() {
  hand->Play("draw", false, Bind(this, [this] {
               // The number rises only when the drawing is done. After the last part it goes from
               // 5 to 6, which ends the questions and starts CheckWin.
               StartRoutine(++currentQuestion < kParts ? StartQuestion() : CheckWin());
               hand->Play("idle", true);
             }));
}

Routine Level23::CheckWin() {
  drawGroup->SetAnchoredPosition(kPanelAway);
  curtain->Play("change", false);
  // By now the six names have their digits and are merged into one look; a name the skeleton lacks
  // is logged.
  WearCombinedSkin(*girl, {currentFace, currentEyes, currentNose, currentHair, currentMouth, currentMakeup},
                   Unowned([](const std::string& name) { Log::Error("Skin not found: {}", name); }));
  PlayThen(*girl, "change", "end");
  co_await Seconds(1);
  OnNotiShow(wrong ? notiWrong : notiRight);
  co_await Seconds(2);
  wrong ? OnLose() : OnWin();
}

void Level23::Hint() {
  // Once all six are answered `currentQuestion` is 6, which PartAt would refuse, so the hint is
  // empty.
  OnShowHint(currentQuestion < kParts ? HintFor(PartAt(currentQuestion).descriptions) : "");
}

}  // namespace Game::Scripts::GameCore::Levels
