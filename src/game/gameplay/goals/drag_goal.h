// A step that is made by carrying an item to its zone: what items of the scene and of the interface share.
#pragma once

#include "engine/physics/collider.h"
#include "game/gameplay/goal.h"
#include "game/gameplay/goals/recoil.h"
#include "game/gameplay/goals/zone_scan.h"

namespace Game::Scripts::GameCore {

class DragGoal : public Component, public SwitchedGoal {
 public:
  static void Describe(Schema<DragGoal>& schema);

  void Active() { isActive = true; }
  // The item's scale while it is held. Whatever it had before, it comes to rest at scale 1.
  float Scale() const { return scale; }
  void SetScale(float value) { scale = value; }
  // While false, every release sends the item back.
  void SetIsCanDrop(bool value) { isCanDrop = value; }

  // Makes the present place the one to which the item is sent back.
  virtual void SetStartPos() = 0;
  // The zone's two answers: the item is sent back, or settles in the zone's middle and reports.
  virtual void Drop() = 0;
  virtual void DropSuccess();

  // A zone's custom tag, or the tag of its object. A decoy has none.
  std::string dropZoneName;
  // The zone reacts, but the item goes back and does not count.
  bool NoDrop = false;
  bool setStartPosWhenClick = false;

  Callback<> OnComplete;
  // On acceptance, with `objectToActive` and `boxArea` where content gives them.
  Callback<Object&> OnHelp;
  Callback<Object&, BoxCollider&> OnCord;

 protected:
  // Looks for the item's zone at the point and hands the item over; false when there is none. A refusal is
  // seen: the item glides back, and the scene reacts.
  bool OfferAt(Vec2 worldPoint, ZoneKinds kinds);
  // For a release while `isCanDrop` is false.
  void RefuseAt(Vec2 worldPoint);
  // What Drop does with the item: it glides back to `startPosition`.
  void GlideBack(Recoil::Place place);
  // A press on an item that cannot be taken just now. A finished item, or one of a finished level, keeps
  // still.
  void Balk();

  Recoil recoil;

  EventList onBeginDrag, onDropFailed;
  bool useOffset = false;
  bool useLocal = false;
  Vec2 startPosition{0};
  int sortingOrder = 0;
  float scale = 1;
  bool isDragging = false;
  bool isCanDrop = true;

 private:
  EventList onDrop;
  Ref<Object> objectToActive;
  Ref<BoxCollider> boxArea;
  bool disapearWhenDrop = false;
  // Anything but 0 picks the zone's second text and event list.
  int id = 0;
  Ref<Collider> dropZone;
  // What the zone did with the item in the release under way.
  enum class Answer { None, SentBack, Taken } answer = Answer::None;
};

}  // namespace Game::Scripts::GameCore
