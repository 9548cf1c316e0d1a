// The members of the item family that have a name and a shape but no behaviour. No level uses them.
#pragma once

#include "engine/physics/overlaps.h"
#include "game/gameplay/items/interfaces.h"
#include "game/gameplay/items/item_target_type_tap.h"

namespace Engine {
// Used below only in a Ref and as a reference parameter, so a declaration is enough.
class SpriteRenderer;
}

namespace Game::Scripts::GameCore {

enum class ItemType { Object, Targer };

// The accessors do not touch levelName: SetLevelName drops its argument, and LevelName gives an
// empty string whatever the field holds.
struct BaseLevelData {
  std::string LevelName() const { return {}; }
  void SetLevelName(const std::string&) {}

  int LevelShowID = 0, LevelID = 0;
  std::string levelName;
};

// The empty bodies let a derived item override only the handlers it uses.
struct BaseItem : Component, IDrag, ITrigger {
  void OnDrag() override {}
  void OnDown() override {}
  void OnUp() override {}
  void _OnTriggerEnter(Collider&) override {}
  void _OnTriggerExit(Collider&) override {}
};

namespace ItemBehavior {

// CompleteTarget neither fades spriteRenderer nor calls the end callback.
struct ItemTargetTapFade : ItemTargetTypeTap, ITargetFind {
  void CompleteTarget() override {}
  Vec2 GetPosForHint() const override { return Vec2(0); }

  Ref<SpriteRenderer> spriteRenderer;
  bool IsHinting = false;
};

// This Init drops its callback, unlike the one that ItemTargetDragDrop inherits, which stores it.
// Ids are not kept either: after SetIDObjectTrigger(7), IDObjectTrigger still gives 0.
struct ItemTargetDrag : BaseItemTarget, PointerHandler, OverlapHandler {
  int IDObjectTrigger() const { return 0; }
  void SetIDObjectTrigger(int) {}
  void Init(Callback<>) override {}
  void InitStartCallback(Callback<> /*startCallback*/, Callback<> /*missTargetCallback*/) {}
  void SetInfoDefault() {}
  void ResetToDefault() {}
};

// StartCallback gives an empty callback even after one has been set.
struct ItemTargetDragDrop : BaseItemTarget, PointerHandler {
  Callback<> StartCallback() const { return nullptr; }
  void SetStartCallback(Callback<>) {}
  void InitStartCallback(Callback<> /*startCallback*/) {}
};

// The hint position is (0, 0), wherever the object itself lies.
struct ItemTargetTypeHold : BaseItemTarget, ITargetFind, PointerHandler {
  Vec2 GetPosForHint() const override { return Vec2(0); }
};

// Both ids read 0 whatever is set, so comparing them finds them equal.
struct ItemTargetTypeTrigger : BaseItemTarget {
  int IDObjectTrigger() const { return 0; }
  void SetIDObjectTrigger(int) {}
  int IDObjectTriggerCurrent() const { return 0; }
  void SetIDObjectTriggerCurrent(int) {}
};

// The Init overloads differ only in their arguments, and none keeps a callback, so nothing is
// called back later.
struct ItemTriger : Component, PointerHandler, OverlapHandler {
  void Active() {}
  void Init(Callback<> /*action*/) {}
  void Init(Callback<> /*action*/, int /*idCanTrigger*/) {}
  void Init(Callback<> /*startAction*/, Callback<> /*endAction*/) {}
  virtual void _OnMouseDrag() {}
  virtual void MouseDown() {}
};

struct ItemTrigerMultil : ItemTriger {
  void InitMutil() {}
};

// InitDragDrop has a name of its own, so the inherited Init overloads stay visible; an Init
// declared here would hide them.
struct ItemTriggerDragDrop : ItemTriger {
  void InitDragDrop(Callback<> /*dragCallback*/, Callback<> /*dropCallback*/) {}
};

}  // namespace ItemBehavior

namespace ObjTrigger {

struct ObjectDragDropManager : Component {
  void Init() {}
  void DragDropObject() {}
};

// The current target is null, so a caller must test it before use. The background size is zero and
// so cannot serve as a divisor.
struct ObjecTrigerManager : Component {
  void Init() {}
  ItemBehavior::ItemTargetTypeTrigger* GetItemTargetTypeTriggerCurrent() const { return nullptr; }
  Vec2 GetBGSize() const { return Vec2(0); }
  void MoveObject() {}
  void CheckTarget() {}
  bool CheckOverlapObject(const SpriteRenderer&, Vec2) const { return false; }
  void GetAreaAllObjectMove() {}
};

// CheckTapObject refuses every point, so no tap counts as a hit.
struct ObjectTrigerSticker : Component {
  void Reset() {}
  void Init() {}
  void UpdateAreaObject() {}
  bool CheckTapObject(Vec2) const { return false; }
};

// GetID gives 0 for each instance, so it cannot tell two of them apart. ActionTrue and ActionFalse
// are virtual, so a derived type can give them a body.
struct ObjectTrigger : Component, PointerHandler, OverlapHandler {
  void SetHideShowCollider(bool /*isShow*/) {}
  int GetID() const { return 0; }
  bool IsPointerOverUIObject(int /*fingerId*/) const { return false; }
  virtual void ActionTrue() {}
  virtual void ActionFalse() {}
  void SetStartPosition() {}
  void ResetDefault() {}
  void SetOrderLayer(int /*order*/) {}
  void NotSetStartOrder(bool /*isNotSet*/) {}
  void SetStartOrder() {}
};

struct ObjectTargetBase : Component {};

// Plain data, not a Component. Its member has the same name as the engine's class, so the type
// must be written with its namespace.
struct ObjectElongated {
  int ID = 0;
  Ref<Engine::Object> Object;
  float HeightObject = 0;
};

}  // namespace ObjTrigger
}  // namespace Game::Scripts::GameCore
