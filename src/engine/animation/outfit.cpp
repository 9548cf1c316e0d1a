#include "engine/animation/outfit.h"

#include <fmt/core.h>

namespace Engine {

Outfit::Outfit(std::shared_ptr<const Rig> rig, std::vector<std::string> worn, Paints paints)
    : rig_(std::move(rig)), worn_(std::move(worn)), paints_(std::move(paints)), slots_(rig_->slots.size()) {
  ResetSlots();
  Merge();
}

void Outfit::SetSkins(std::vector<std::string> skins) {
  for (const std::string& skin : skins) rig_->SkinNamed(skin);
  set_ = std::move(skins);
  Merge();
}

void Outfit::PutOn(const std::string& skin) {
  rig_->SkinNamed(skin);
  std::erase(putOn_, skin);
  putOn_.push_back(skin);
  Merge();
}

void Outfit::TakeOff(const std::string& skin) {
  rig_->SkinNamed(skin);
  for (auto* layer : {&worn_, &set_, &putOn_}) std::erase(*layer, skin);
  Merge();
}

void Outfit::SetAttachment(std::string_view slot, const std::string& name) {
  const size_t index = rig_->SlotNamed(slot);
  if (!name.empty() && !rig_->HasAttachment(index, name)) {
    throw std::invalid_argument(fmt::format("unknown attachment '{}' of slot '{}'", name, slot));
  }
  slots_[index].attachment = name;
}

void Outfit::ResetSlots() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].attachment = rig_->slots[i].setupAttachment;
    slots_[i].alpha = 1;
  }
}

const Attachment* Outfit::Find(size_t slot, const std::string& name) const {
  if (slots_[slot].guest.picture) return &slots_[slot].guest;
  auto& known = painted_[slot];
  auto painted = known.find(name);
  if (painted == known.end()) {
    // What a layer has wins over the bare skin.
    const std::pair place(slot, name);
    const Attachment* found = nullptr;
    if (const auto layered = merged_.attachments.find(place); layered != merged_.attachments.end()) {
      found = &layered->second;
    } else if (const auto bare = rig_->bare.attachments.find(place); bare != rig_->bare.attachments.end()) {
      found = &bare->second;
    }
    Attachment attachment;
    if (found && found->picture) {
      attachment = *found;
      attachment.picture = found->picture.Painted(merged_.paints).Painted(found->paints);
    }
    painted = known.emplace(name, std::move(attachment)).first;
  }
  return painted->second.picture ? &painted->second : nullptr;
}

void Outfit::Merge() {
  painted_.assign(rig_->slots.size(), {});
  merged_ = {.paints = rig_->bare.paints, .build = rig_->bare.build};
  const auto add = [this](const std::vector<std::string>& layer) {
    for (const std::string& skin : layer) merged_.Add(rig_->SkinNamed(skin));
  };
  add(worn_);
  merged_.Add({.paints = paints_});
  add(set_);
  add(putOn_);
}

}  // namespace Engine
