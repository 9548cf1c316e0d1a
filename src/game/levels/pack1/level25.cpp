/*
 * Takes the level's seven tricks through one shared course. Each trick calls BeginTrick for its
 * line, flag and count, then starts a routine, PlayTrick or, for Credit, DelayCredit, which holds
 * `block` up, clears away the trick's props and ends in SendOff. SendOff moves the admirers and
 * asks CheckWin, which starts the closing scene once `countStep` reaches `steps`. So a trick
 * counts from its beginning, but the win waits until its admirers are sent off.
 */
#include "game/levels/pack1/level25.h"

#include "engine/animation/tween.h"
#include "engine/graphics/screen.h"
#include "engine/scene/schema.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {
namespace {

constexpr float kDesignRatio = 0.5625f;
constexpr const char* kHeadscarf = "khan_trum_4";

void PlayOnAll(const List<Skeleton>& group, std::string_view animation) {
  for (const auto& figure : group) figure->Play(animation, true);
}

}  // namespace

void Level25::Describe(Schema<Level25>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("boy", &Level25::boy);
  schema.Required("quat", &Level25::quat);
  schema.Required("chure2", &Level25::chure2);
  schema.Required("codau1", &Level25::codau1);
  schema.Required("codau2", &Level25::codau2);
  schema.Field("codauTrang", &Level25::codauTrang);
  schema.Field("codauDen", &Level25::codauDen);
  schema.Field("gaiSaurieng", &Level25::gaiSaurieng);
  schema.Field("gaiCredit", &Level25::gaiCredit);
  schema.Field("gaiPhone", &Level25::gaiPhone);
  schema.Field("gaiLight", &Level25::gaiLight);
  schema.Field("gaiHoiChan", &Level25::gaiHoiChan);
  schema.Field("gaiBald", &Level25::gaiBald);
  schema.Required("quatGO", &Level25::quatGO);
  schema.Required("block", &Level25::block);
  schema.Required("notiBankAcooutn", &Level25::notiBankAcooutn);
  schema.Required("notiPhone", &Level25::notiPhone);
  schema.Required("toi", &Level25::toi);
  schema.Required("all", &Level25::all);
  schema.RequiredText("notifirst", &Level25::notifirst);
  schema.RequiredText("notiquat", &Level25::notiquat);
  schema.RequiredText("notisaurieng", &Level25::notisaurieng);
  schema.RequiredText("noticredit", &Level25::noticredit);
  schema.RequiredText("notiphone", &Level25::notiphone);
  schema.RequiredText("notilight", &Level25::notilight);
  schema.RequiredText("notichan", &Level25::notichan);
  schema.RequiredText("notibald", &Level25::notibald);
  schema.RequiredText("hintquat", &Level25::hintquat);
  schema.RequiredText("hintsaurieng", &Level25::hintsaurieng);
  schema.RequiredText("hintcredit", &Level25::hintcredit);
  schema.RequiredText("hintphone", &Level25::hintphone);
  schema.RequiredText("hintlight", &Level25::hintlight);
  schema.RequiredText("hintchan", &Level25::hintchan);
  schema.RequiredText("hintbald", &Level25::hintbald);
  schema.Field("steps", &Level25::steps);
  schema.Action("Bald", &Level25::Bald);
  schema.Action("HoiChan", &Level25::HoiChan);
  schema.Action("Credit", &Level25::Credit);
  schema.Action("Light", &Level25::Light);
  schema.Action("Phone", &Level25::Phone);
  schema.Action("Quat", &Level25::Quat);
  schema.Action("SauRieng", &Level25::SauRieng);
}

void Level25::OnValidate(Validation& validation) const {
  RequireAnimations(validation, boy, {"begin", "action", "action2", "action3", "action4"});
  for (const auto& figure : {quat, chure2}) RequireAnimations(validation, figure, {"action"});
  for (const auto& figure : codauDen) RequireAnimations(validation, figure, {"begin", "action"});
  for (const auto& figure : codauTrang) {
    RequireAnimations(validation, figure, {"begin", "action2"});
    // Quat collects the Moving of these figures while the level runs, so each must have one;
    // `codauDen` need none, since they stay.
    RequireComponent<Moving>(validation, figure->GetObject());
  }
  RequireSlots(validation, codau2, {kHeadscarf});
}

void Level25::OnFirstFrame() {
  const float ratio = Screen::Size().x / Screen::Size().y;
  // A screen of 1080 by 2400 has the ratio 0.45 and shrinks the scene to 0.45 / 0.5625 = 0.8.
  // Wider screens keep the scale as set.
  if (ratio < kDesignRatio) all->localScale = Vec2(ratio / kDesignRatio);
  // Light fades this in, so it has to start transparent.
  toi->SetAlpha(0);
  Delay(2, Bind(this, [this] { OnNotiShow(notifirst); }));
}

void Level25::Bald() {
  BeginTrick(bbald, notibald);
  StartRoutine(PlayTrick("", gaiBald));
}

void Level25::HoiChan() {
  BeginTrick(bchan, notichan);
  StartRoutine(PlayTrick("action", gaiHoiChan));
}

void Level25::Credit() {
  BeginTrick(bcredit, noticredit);
  StartRoutine(DelayCredit());
}

void Level25::Light() {
  BeginTrick(blight, notilight);
  Tween::Fade(*toi, 1, 0.3f);
  // The callback runs after the 3 s of `block`, so the dark lasts as long as the player is held
  // up.
  StartRoutine(PlayTrick("action4", gaiLight, Bind(this, [this] { Tween::Fade(*toi, 0, 0.1f); })));
}

void Level25::Phone() {
  BeginTrick(bphone, notiphone);
  Show(notiPhone);
  StartRoutine(PlayTrick("action3", gaiPhone, Bind(this, [this] { Hide(notiPhone); })));
}

void Level25::Quat() {
  BeginTrick(bquat, notiquat);
  PlayOnAll(codauTrang, "action2");
  PlayOnAll(codauDen, "action");
  quat->Play("action", true);
  // This group is stored as skeletons, while PlayTrick wants movers, so the list is built here.
  List<Moving> admirers;
  for (const auto& figure : codauTrang) admirers.emplace_back(figure->GetObject().Get<Moving>());
  const auto calmDown = [this] {
    PlayOnAll(codauTrang, "begin");
    PlayOnAll(codauDen, "begin");
    Hide(quatGO);
  };
  StartRoutine(PlayTrick("", admirers, Bind(this, calmDown)));
}

void Level25::SauRieng() {
  BeginTrick(bsaurieng, notisaurieng);
  StartRoutine(PlayTrick("action2", gaiSaurieng));
}

// The flag serves Hint alone; the win goes by `countStep`.
void Level25::BeginTrick(bool& isBegun, const std::string& line) {
  isBegun = true;
  OnNotiShow(line);
  ++countStep;
}

// The name and the list are taken by value because the routine outlives the call: Quat's own
// `admirers` is gone by the time SendOff needs it.
Routine Level25::PlayTrick(std::string animation, List<Moving> admirers, Callback<> tidyUp) {
  if (!animation.empty()) boy->Play(animation, false);
  co_await ShowFor(block, 3);
  if (!animation.empty()) boy->Play("begin", true);
  tidyUp();
  SendOff(admirers);
}

// Takes 3.5 s where the other tricks take 3: the notice stays up for 2 s along with `block`, and
// the admirers leave 1.5 s after both have gone.
Routine Level25::DelayCredit() {
  Show(notiBankAcooutn);
  co_await ShowFor(block, 2);
  Hide(notiBankAcooutn);
  co_await Seconds(1.5);
  SendOff(gaiCredit);
}

void Level25::SendOff(const List<Moving>& admirers) {
  for (const auto& admirer : admirers) admirer->Move();
  CheckWin();
}

void Level25::CheckWin() {
  if (countStep >= steps) StartRoutine(DelayWin());
}

// The ending takes 4 s: 1 s after the last admirers are sent off, 1 s with the new pair on show,
// and 2 s of `chure2` in action before the win.
Routine Level25::DelayWin() {
  co_await Seconds(1);
  Show(chure2, codau2);
  Hide(boy, codau1);
  co_await Seconds(1);
  chure2->Play("action", true);
  if (codau2->HasSlot(kHeadscarf)) {
    codau2->ClearSlot(kHeadscarf);
  } else {
    Log::Error("Slot 'khan_trum_1' không tìm thấy.");
  }
  co_await Seconds(2);
  OnWin();
}

void Level25::Hint() {
  // Built anew on each call, since it copies the flags as they stand. With Bald and Credit begun,
  // the hint is `hintchan`; with all seven begun, none is shown.
  const std::vector<std::pair<bool, std::string>> tricks{
      {bbald, hintbald},   {bchan, hintchan}, {bcredit, hintcredit},    {blight, hintlight},
      {bphone, hintphone}, {bquat, hintquat}, {bsaurieng, hintsaurieng}};
  for (const auto& [isBegun, hint] : tricks) {
    if (!isBegun) return OnShowHint(hint);
  }
}

}  // namespace Game::Scripts::GameCore::Levels
