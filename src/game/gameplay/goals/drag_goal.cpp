#include "game/gameplay/goals/drag_goal.h"

#include "engine/scene/schema.h"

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
  dropZone = FindZone(worldPoint, dropZoneName, ZoneNames::CustomTagsAndTags);
  if (!dropZone) {
    Drop();
    return false;
  }
  HandOver(*dropZone, {onDrop, Bind(this, &DragGoal::DropSuccess), Bind(this, &DragGoal::Drop), id}, kinds);
  return true;
}

void DragGoal::DropSuccess() {
  if (NoDrop) {
    Drop();
    dropZone = nullptr;
    return;
  }
  Object& item = GetObject();
  if (disapearWhenDrop) item.SetActive(false);
  IsComplete = true;
  OnNotiShow(noti);
  item.SetPosition(dropZone->Bounds().Centre());
  OnComplete();
  if (objectToActive) OnHelp(*objectToActive);
  if (objectToActive && boxArea) OnCord(*objectToActive, *boxArea);
  item.localScale = Vec2(1);
}

}  // namespace Game::Scripts::GameCore
