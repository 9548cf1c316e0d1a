/*
 * Keeps one running speed, which loads and scene actions raise through SpeedUp; that refreshes the
 * display and calls Win once the threshold is reached. Failed is the other ending and does not
 * look at the speed. Both endings send the driver off through DriveOff, so a passenger who is to
 * stay behind must be put under another parent first. Loads count only after OnFirstFrame has
 * bound their callbacks.
 */
#include "game/levels/pack1/level15.h"

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {
namespace {

// Both the winning threshold and the full mark of the slider, so the bar fills up exactly when the
// ride is won.
constexpr int kWinningSpeed = 100;

}  // namespace

void Level15::Describe(Schema<Level15>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("onglao", &Level15::onglao);
  schema.Required("balao", &Level15::balao);
  schema.Field("deleteFirst", &Level15::deleteFirst);
  schema.Field("restore", &Level15::restore);
  schema.Required("balaoFail", &Level15::balaoFail);
  schema.Required("balaoFailToc", &Level15::balaoFailToc);
  schema.Required("balaoFailGIay", &Level15::balaoFailGIay);
  schema.Required("balaoFailBOth", &Level15::balaoFailBOth);
  schema.Required("faceOng1", &Level15::faceOng1);
  schema.Required("faceOng2", &Level15::faceOng2);
  schema.Required("faceBa1", &Level15::faceBa1);
  schema.Required("faceBa2", &Level15::faceBa2);
  schema.Required("mat", &Level15::mat);
  schema.Required("speedText", &Level15::speedText);
  schema.Required("speedAnimText", &Level15::speedAnimText);
  schema.Required("speedSlider", &Level15::speedSlider);
  schema.Required("speedAnim", &Level15::speedAnim);
  schema.Required("lv", &Level15::lv);
  schema.Required("speech", &Level15::speech);
  schema.Field("seet", &Level15::seet);
  schema.Field("dropObjects", &Level15::dropObjects);
  schema.Field("dragsAndDrop", &Level15::dragsAndDrop);
  schema.Field("drops", &Level15::drops);
  schema.Field("currentSpeed", &Level15::currentSpeed);
  schema.Action("DauAn", &Level15::DauAn);
  schema.Action("Rocket", &Level15::Rocket);
  schema.Action("Sausage", &Level15::Sausage);
  schema.Action("JackFruit", &Level15::JackFruit);
  schema.Action("Toc", &Level15::Toc);
  schema.Action("Giay", &Level15::Giay);
  schema.Action("Failed", &Level15::Failed);
}

void Level15::OnValidate(Validation& validation) const {
  RequireEachSlot(validation, onglao, deleteFirst);
  RequireAttachments(validation, onglao, restore);
  // Only the faces of slot 1 need an attachment, because Win fills them; those of slot 2 are just
  // cleared, so the slot is enough.
  RequireAttachments(validation, onglao, {faceOng1});
  RequireAttachments(validation, balao, {faceBa1});
  RequireSlots(validation, onglao, {faceOng2});
  RequireSlots(validation, balao, {faceBa2});
  RequireAnimations(validation, balao, {balaoFail, balaoFailToc, balaoFailGIay, balaoFailBOth});
  RequireTrigger(validation, *speedAnim, "start");
}

void Level15::OnFirstFrame() {
  mat->SetFloat("_Dir", 0.15f);
  ClearSlots(*onglao, deleteFirst);
  for (const auto& load : dropObjects) {
    load->OnDrop = Bind(this, &Level15::OnDropObject);
    load->OnShowNoti = OnNotiShow;
  }
  PassNotifications(drops, dragsAndDrop);
  DeactivateOnEnd(drops, dragsAndDrop);
}

// From 10, a boost of 15 gives 25: the text reads "25km/h", the pop-up "+15" and the bar stands at
// 0.25. The cast matters, since whole-number division would leave the bar at 0 for every speed
// below 100.
void Level15::SpeedUp(int amount) {
  currentSpeed += amount;
  speedText->text = fmt::format("{}km/h", currentSpeed);
  speedSlider->fill = static_cast<float>(currentSpeed) / kWinningSpeed;
  speedAnimText->text = fmt::format("+{}", amount);
  speedAnim->SetTrigger("start");
  if (currentSpeed >= kWinningSpeed) Win();
}

void Level15::Win() {
  for (const std::string& slot : restore) FillSlot(*onglao, slot);
  onglao->ClearSlot(faceOng2);
  balao->ClearSlot(faceBa2);
  FillSlot(*onglao, faceOng1);
  FillSlot(*balao, faceBa1);
  DriveOff();
  OnWin();
}

void Level15::Failed() {
  mat->SetFloat("_Dir", 0);
  Show(speech);
  // Both flags are tested together first; otherwise losing hair and shoes would pick the animation
  // for hair alone.
  balao->Play(toc && giay ? balaoFailBOth : toc ? balaoFailToc : giay ? balaoFailGIay : balaoFail, true);
  OnLose();
  // This comes before DriveOff, which moves the driver's object and would take along anything
  // still hanging below it.
  balao->GetObject().SetParent(&*lv);
  StartRoutine(HoldPassenger());
  DriveOff();
}

// For some frames, since the drop that caused the failure may still move her.
Routine Level15::HoldPassenger() {
  // Zero is relative to `lv`, her parent by now. Each of the ten rounds waits a frame and then
  // puts her back.
  for (int frame = 0; frame < 10; ++frame) {
    co_await NextFrame();
    balao->GetObject().localPosition = Vec2(0);
  }
}

void Level15::DriveOff() {
  Object& driver = onglao->GetObject();
  // The target is relative to where he is now: from x = 2 he reaches x = 12 in three seconds.
  Tween::MoveX(driver, driver.Position().x + 10, 3);
}

}  // namespace Game::Scripts::GameCore::Levels
