/*
 * Runs the crossings in two ways, Glide by a tween and Swing by an animator, which share StartMove
 * and EndMove for the count and the blocker. The sixth crossing brings on the fish. The two
 * endings, PhaoLose and DropCaSau, go by their own timers and leave the blocker up, so no further
 * input is expected after them.
 */
#include "game/levels/pack1/level18.h"

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "game/gameplay/staging.h"
#include "game/levels/shared/scene_checks.h"
#include "game/levels/shared/scenery.h"

namespace Game::Scripts::GameCore::Levels {

void Level18::Describe(Schema<Level18>& schema) {
  schema.Base<BaseLevel>();
  schema.Required("songbang", &Level18::songbang);
  schema.Field("girls", &Level18::girls);
  schema.Required("elsa", &Level18::elsa);
  schema.Required("gaiChim", &Level18::gaiChim);
  schema.Required("gaiSpider", &Level18::gaiSpider);
  schema.Required("gaiCoco", &Level18::gaiCoco);
  schema.Required("endMove", &Level18::endMove);
  schema.Required("gaiTarzan", &Level18::gaiTarzan);
  schema.Required("gaiNhay", &Level18::gaiNhay);
  schema.Required("block", &Level18::block);
  schema.Required("ca", &Level18::ca);
  schema.Required("caTf", &Level18::caTf);
  schema.Required("casau", &Level18::casau);
  schema.Required("anim1", &Level18::anim1);
  schema.Required("anim2", &Level18::anim2);
  schema.Required("gaiQuaSong", &Level18::gaiQuaSong);
  schema.Required("gaiQuaSongPos", &Level18::gaiQuaSongPos);
  schema.Required("gaiEnd", &Level18::gaiEnd);
  schema.Required("casauThuong", &Level18::casauThuong);
  schema.Required("posCaSau", &Level18::posCaSau);
  schema.Required("gaiPhao", &Level18::gaiPhao);
  schema.Required("gaiPhaoPos", &Level18::gaiPhaoPos);
  schema.Required("gaiPhaoSo", &Level18::gaiPhaoSo);
  schema.Field("dragAndDrops", &Level18::dragAndDrops);
  schema.Field("duration", &Level18::duration);
  schema.Action("Elsa", &Level18::Elsa);
  schema.Action("GaiChim", &Level18::GaiChim);
  schema.Action("GaiSpider", &Level18::GaiSpider);
  schema.Action("GaiCOCO", &Level18::GaiCOCO);
  schema.Action("GaiTarzan", &Level18::GaiTarzan);
  schema.Action("GaiNhay", &Level18::GaiNhay);
  schema.Action("PhaoLose", &Level18::PhaoLose);
  schema.Action("DropCaSau", &Level18::DropCaSau);
}

void Level18::OnValidate(Validation& validation) const {
  // Swing sets this trigger on both animators; the other ramblers are moved by tweens and need
  // none.
  for (const auto& rambler : {gaiTarzan, gaiNhay}) RequireTrigger(validation, *rambler, "move");
  RequireAnimations(validation, casau, {anim1, anim2});
}

void Level18::Elsa() {
  songbang->SetAlpha(1);
  // The ice is gone 2 s after the call, 1.5 of waiting and 0.5 of fading. A crossing of the
  // default one second is over by then; a `duration` above 2 would outlast the ice.
  Delay(1.5f, Bind(this, [this] { Tween::Fade(*songbang, 0, 0.5f); }));
  Glide(elsa);
}

// Unlike Swing, this leaves the figure visible at the end of her way.
void Level18::Glide(Ref<Object> rambler) {
  Show(rambler);
  StartMove();
  Tween::Move(*rambler, endMove->Position(), duration).OnComplete(Bind(this, &Level18::EndMove));
}

// The wait goes by `duration`, not by the end of the animation, so a longer clip is cut off when
// she is hidden.
Routine Level18::Swing(Ref<Animator> rambler) {
  Show(rambler);
  StartMove();
  rambler->SetTrigger("move");
  co_await Seconds(duration);
  Hide(rambler);
  EndMove();
}

void Level18::StartMove() {
  // Counted at the start, so EndMove already sees the crossing that is ending: it returns at 5 and
  // shows the fish at 6.
  ++countGirl;
  Show(block);
}

void Level18::EndMove() {
  Hide(block);
  if (countGirl < 6) return;
  Show(ca);
  Tween::Jump(*ca, caTf->Position(), 5, 1);
}

void Level18::PhaoLose() {
  Show(gaiPhao, block);
  Tween::Move(*casauThuong, posCaSau->Position(), 1.3f);
  Tween::Move(*gaiPhao, gaiPhaoPos->Position(), 1).OnComplete(Bind(this, [this] { Show(gaiPhaoSo); }));
  // Both moves, of 1 and 1.3 s, are finished before the loss at 2 s, which leaves time to see
  // `gaiPhaoSo`.
  Delay(2, Bind(this, &Level18::OnLose));
}

void Level18::DropCaSau() {
  Hide(girls);
  Show(block, casau);
  // This runs alongside RideAcross, which does not wait for these animations; changing their
  // length does not shift the win.
  PlayThen(*casau, anim1, anim2);
  StartRoutine(RideAcross());
}

// The first wait equals the length of the move, so the swap to `gaiEnd` happens on arrival. The
// win follows 2.5 s after the start.
Routine Level18::RideAcross() {
  Show(gaiQuaSong);
  Tween::Move(*gaiQuaSong, gaiQuaSongPos->Position(), 1);
  co_await Seconds(1);
  Hide(gaiQuaSong);
  Show(gaiEnd);
  co_await Seconds(1.5);
  OnWin();
}

}  // namespace Game::Scripts::GameCore::Levels
