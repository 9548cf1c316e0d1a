/*
 * Offers a released item to the zone under it and carries out the zone's answer. OfferAt hands the
 * zone Drop and DropSuccess as callbacks; they run before HandOver returns and leave their result
 * in `answer`, which OfferAt then reads to choose between a refusal, a wobble and silence.
 * RefuseAt sends the item back without handing it over.
 */
#include "game/gameplay/goals/drag_goal.h"

#include "engine/scene/schema.h"
#include "game/gameplay/goals/refusal.h"

namespace Game::Scripts::GameCore {

void DragGoal::Describe(Schema<DragGoal>& schema) {
  schema.Base<SwitchedGoal>();
  schema.Field("dropZoneName", &DragGoal::dropZoneName);
  schema.Field("onDrop", &DragGoal::onDrop);
  schema.Field("onBeginDrag", &DragGoal::onBeginDrag);
  schema.Field("onDropFailed", &DragGoal::onDropFailed);
  schema.Field("useOffset", &DragGoal::useOffset);
  schema.Field("useLocal", &DragGoal::useLocal);
  schema.Field("objectToActive", &DragGoal::objectToActive);
  schema.Field("disapearWhenDrop", &DragGoal::disapearWhenDrop);
  schema.Field("boxArea", &DragGoal::boxArea);
  schema.Field("id", &DragGoal::id);
  schema.Field("scale", &DragGoal::scale);
  schema.Field("NoDrop", &DragGoal::NoDrop);
  schema.Field("setStartPosWhenClick", &DragGoal::setStartPosWhenClick);
  schema.Field("isCanDrop", &DragGoal::isCanDrop);
  schema.Field("isActive", &DragGoal::isActive);
  schema.Action("Active", &DragGoal::Active);
  schema.Action("SetStartPos", &DragGoal::SetStartPos);
  schema.Action("SetIsCanDrop", &DragGoal::SetIsCanDrop);
  schema.Action("Drop", &DragGoal::Drop);
}

bool DragGoal::OfferAt(Vec2 worldPoint, ZoneKinds kinds) {
  answer = Answer::None;
  dropZone = FindZone(worldPoint, dropZoneName, ZoneNames::CustomTagsAndTags);
  if (!dropZone) {
    Drop();
    ReactToRefusal(GetObject(), worldPoint, IsZoneClosedAt(GetObject(), dropZoneName, worldPoint),
                   static_cast<bool>(onDropFailed));
    return false;
  }
  HandOver(*dropZone, {onDrop, Bind(this, &DragGoal::DropSuccess), Bind(this, &DragGoal::Drop), id}, kinds);
  // A zone may reject and then accept in one hand-over, as an animated DropArea does. `answer`
  // then ends as Taken and no refusal is shown.
  if (answer == Answer::SentBack) ReactToRefusal(GetObject(), worldPoint, false);
  // A zone that is not taking items leaves the item where it was let go.
  if (answer == Answer::None && !IsLevelOver(GetObject())) {
    recoil.Wobble(*this, GetObject());
    ReactToRefusal(GetObject(), worldPoint, true);
  }
  return true;
}

void DragGoal::RefuseAt(Vec2 worldPoint) {
  Drop();
  // While dropping is off, even an open zone of the item's own counts as "too early" rather than
  // as a wrong place.
  const bool isOwnPlace = FindZone(worldPoint, dropZoneName, ZoneNames::CustomTagsAndTags) != nullptr;
  ReactToRefusal(GetObject(), worldPoint,
                 isOwnPlace || IsZoneClosedAt(GetObject(), dropZoneName, worldPoint));
}

void DragGoal::GlideBack(Recoil::Place place) {
  // Only None is overwritten, so a NoDrop item that goes back after DropSuccess stays Taken and
  // draws no puzzled look.
  if (answer == Answer::None) answer = Answer::SentBack;
  recoil.GlideBack(*this, GetObject(), startPosition, std::move(place));
}

void DragGoal::Balk() {
  if (!IsComplete && !IsLevelOver(GetObject())) recoil.Wobble(*this, GetObject());
}

void DragGoal::DropSuccess() {
  answer = Answer::Taken;
  // An earlier rejection in the same hand-over may have started a glide, which would go on moving
  // the item after it has settled.
  recoil.Stop(*this, GetObject());
  if (NoDrop) {
    Drop();
    dropZone = nullptr;
    return;
  }
  Object& item = GetObject();
  if (disapearWhenDrop) item.SetActive(false);
  IsComplete = true;
  OnNotiShow(noti);
  // Needs the `dropZone` that OfferAt stored before the hand-over.
  item.SetPosition(dropZone->Bounds().Centre());
  OnComplete();
  if (objectToActive) OnHelp(*objectToActive);
  if (objectToActive && boxArea) OnCord(*objectToActive, *boxArea);
  item.localScale = Vec2(1);
}

}  // namespace Game::Scripts::GameCore
