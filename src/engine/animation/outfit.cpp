#include "engine/animation/outfit.h"

#include <fmt/core.h>

namespace Engine {

// Works out what a figure wears and gives the picture for a slot. Merge stacks the bare skin, the
// worn skins, the paints, the set skins and those put on, later ones over earlier ones, and runs
// again when the skins change. Find paints a picture when it is first asked for and keeps it until
// Merge finds that it may have changed.
Outfit::Outfit(std::shared_ptr<const Rig> rig, std::vector<std::string> worn, Paints paints)
    : rig_(std::move(rig)), worn_(std::move(worn)), paints_(std::move(paints)), slots_(rig_->slots.size()) {
  ResetSlots();
  Merge();
}

void Outfit::SetSkins(std::vector<std::string> skins) {
  // The names are looked up before the old skins are replaced, so that a failed lookup leaves
  // those in place.
  for (const std::string& skin : skins) rig_->SkinNamed(skin);
  set_ = std::move(skins);
  Merge();
}

void Outfit::PutOn(const std::string& skin) {
  rig_->SkinNamed(skin);
  // A skin put on again moves to the end, over the others.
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
      found = layered->second;
    } else if (const auto bare = rig_->bare.attachments.find(place); bare != rig_->bare.attachments.end()) {
      found = &bare->second;
    }
    // Its own paints are in the picture then, and not kept.
    Attachment attachment;
    // The merged paints go on first, then the attachment's own. A name without a picture is kept
    // as an empty attachment, so it is not searched for again and gives null.
    if (found && found->picture) {
      attachment = {found->picture.Painted(merged_.paints).Painted(found->paints), found->placement};
    }
    painted = known.emplace(name, std::move(attachment)).first;
  }
  return painted->second.picture ? &painted->second : nullptr;
}

std::vector<bool> Outfit::Layers::SlotsChangedFrom(const Layers& before, size_t slots) const {
  std::vector<bool> changed(slots);
  auto old = before.attachments.begin();
  auto now = attachments.begin();
  // Both maps are in order of slot and name, so one walk finds the places that are in one map
  // alone or whose pointers differ.
  while (old != before.attachments.end() || now != attachments.end()) {
    if (now == attachments.end() || (old != before.attachments.end() && old->first < now->first)) {
      changed[(old++)->first.first] = true;
    } else if (old == before.attachments.end() || now->first < old->first) {
      changed[(now++)->first.first] = true;
    } else {
      if (old->second != now->second) changed[old->first.first] = true;
      ++old;
      ++now;
    }
  }
  return changed;
}

void Outfit::Layers::Add(const Skin& skin) {
  // Pointers to the skin's own attachments, not copies, so an unchanged attachment compares equal
  // in SlotsChangedFrom.
  for (const auto& [place, attachment] : skin.attachments) attachments[place] = &attachment;
  for (const auto& [name, color] : skin.paints) paints[name] = color;
}

void Outfit::Merge() {
  Layers merged{.paints = rig_->bare.paints};
  std::map<size_t, Offset> build = rig_->bare.build;
  const auto add = [&](const std::vector<std::string>& layer) {
    for (const std::string& name : layer) {
      const Skin& skin = rig_->SkinNamed(name);
      merged.Add(skin);
      for (const auto& [bone, offset] : skin.build) build[bone] = offset;
    }
  };
  add(worn_);
  // A colour given here beats the same name in a worn skin and loses to one in a set skin.
  for (const auto& [name, color] : paints_) merged.paints[name] = color;
  add(set_);
  add(putOn_);

  // A change of clothes leaves most of a figure as it was, and its pictures need not be painted again.
  const size_t slots = rig_->slots.size();
  // The merged paints go into the pictures of all slots, so a changed colour clears the lot.
  // Otherwise a slot is cleared where its attachments differ. On the first call painted_ has yet
  // to get its size.
  if (painted_.size() != slots || merged.paints != merged_.paints) {
    painted_.assign(slots, {});
  } else {
    const std::vector<bool> changed = merged.SlotsChangedFrom(merged_, slots);
    for (size_t slot = 0; slot < slots; ++slot) {
      if (changed[slot]) painted_[slot].clear();
    }
  }
  merged_ = std::move(merged);
  build_.assign(build.begin(), build.end());
}

}  // namespace Engine
