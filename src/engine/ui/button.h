// Makes its rectangle tappable. The images and texts at and below it dip while it is held, and pale while it
// is not interactable.
#pragma once

#include "engine/scene/event_list.h"
#include "engine/ui/handlers.h"

namespace Engine {

class Button : public Component, public InterfaceTapHandler {
 public:
  Button() { NotesOwnChanges(); }
  static void Describe(Schema<Button>& schema);

  // The look of the moment; the squeeze applies in the world.
  Affine Squeeze() const;
  Color Tint() const;

  // When false it still catches the pointer, but does nothing.
  bool interactable = true;
  // A tap runs content's list, then the handlers added by code.
  EventList onClick;
  Callback<> OnClick;

 protected:
  void OnTap() override;
  void OnDisable() override;

 private:
  void OnHeld(bool held) override { isHeld_ = held && interactable; }
  void OnFrame() override;

  bool isHeld_ = false;
  float depth_ = 0;  // 1 when fully pressed
};

}  // namespace Engine
