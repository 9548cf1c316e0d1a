// Which picture each slot of one skeleton shows. Skins lie in layers: the rig's bare one, what the figure
// wears in its scene and the scene's paints, the skins that code has set, and what it has put on since.
#pragma once

#include "engine/animation/rig.h"

namespace Engine {

class Outfit {
 public:
  Outfit() = default;
  Outfit(std::shared_ptr<const Rig> rig, std::vector<std::string> worn, Paints paints);

  // All of these throw for an unknown name, and then change nothing.
  void SetSkins(std::vector<std::string> skins);
  void PutOn(const std::string& skin);
  void TakeOff(const std::string& skin);
  // An empty name shows nothing.
  void SetAttachment(std::string_view slot, const std::string& name);
  void SetAlpha(std::string_view slot, float alpha) { slots_[rig_->SlotNamed(slot)].alpha = alpha; }
  // Shows a picture from outside the rig; an empty one gives the slot back to its attachment.
  void SetGuest(std::string_view slot, Attachment guest) {
    slots_[rig_->SlotNamed(slot)].guest = std::move(guest);
  }
  void ResetSlots();

  const std::vector<std::string>& Skins() const { return set_; }
  const std::string& AttachmentName(size_t slot) const { return slots_[slot].attachment; }
  float Alpha(size_t slot) const { return slots_[slot].alpha; }
  // The bare skin's build with each layer's over it, by bone, in a list, as a pose reads it every frame.
  const std::vector<std::pair<size_t, Offset>>& Build() const { return build_; }
  // Painted and ready to draw; null for nothing.
  const Attachment* Find(size_t slot, const std::string& name) const;

 private:
  struct SlotState {
    std::string attachment;
    float alpha = 1;
    Attachment guest;
  };

  // The layers above the bare skin, put together, with the bare skin's paints. The attachments are the rig's
  // own, the later layer's where two have one.
  struct Layers {
    std::map<std::pair<size_t, std::string>, const Attachment*> attachments;
    Paints paints;

    void Add(const Skin& skin);
    // The slots whose attachments are not the same ones as in `before`.
    std::vector<bool> SlotsChangedFrom(const Layers& before, size_t slots) const;
  };

  void Merge();

  std::shared_ptr<const Rig> rig_;
  std::vector<std::string> worn_, set_, putOn_;
  Paints paints_;
  Layers merged_;
  std::vector<std::pair<size_t, Offset>> build_;
  // A rig holds hundreds of attachments and a figure shows a few dozen, so each is painted when it is first
  // asked for, and again only once a change of skins has touched its slot or the paints. By slot, then by
  // name; empty pictures stand for what there is none of.
  mutable std::vector<std::map<std::string, Attachment, std::less<>>> painted_;
  std::vector<SlotState> slots_;
};

}  // namespace Engine
