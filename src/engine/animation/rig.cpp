/*
 * Finds a rig's parts by name and lays one skin over another. Bones and slots are searched one by
 * one and come back as indexes, which is how the rest of the rig refers to them; skins, faces and
 * animations come from maps by reference. Either way an unknown name ends in the same exception,
 * so callers have no "not found" value to test for.
 */
#include "engine/animation/rig.h"

#include <fmt/core.h>

namespace Engine {
namespace {

[[noreturn]] void Unknown(std::string_view kind, std::string_view name) {
  throw std::invalid_argument(fmt::format("unknown {} '{}'", kind, name));
}

template <class T>
size_t IndexOf(const std::vector<T>& parts, std::string_view kind, std::string_view name) {
  const auto part = std::ranges::find(parts, name, &T::name);
  if (part == parts.end()) Unknown(kind, name);
  return part - parts.begin();
}

template <class T>
const std::shared_ptr<const T>& Lookup(const Rig::Named<T>& named, std::string_view kind,
                                       std::string_view name) {
  const auto entry = named.find(name);
  if (entry == named.end()) Unknown(kind, name);
  return entry->second;
}

}  // namespace

// Replaces entry by entry and never sums: if both skins scale the same bone, only the offset of
// `top` remains.
void Skin::Add(const Skin& top) {
  for (const auto& [place, attachment] : top.attachments) attachments[place] = attachment;
  for (const auto& [name, color] : top.paints) paints[name] = color;
  for (const auto& [bone, offset] : top.build) build[bone] = offset;
}

size_t Rig::BoneNamed(std::string_view name) const { return IndexOf(bones, "bone", name); }

size_t Rig::SlotNamed(std::string_view name) const { return IndexOf(slots, "slot", name); }

const Skin& Rig::SkinNamed(std::string_view name) const { return *Lookup(skins, "skin", name); }

const Rig::Face& Rig::FaceNamed(std::string_view name) const { return *Lookup(faces, "face", name); }

const std::shared_ptr<const Animation>& Rig::AnimationNamed(std::string_view name) const {
  return Lookup(animations, "animation", name);
}

// Skins that nobody wears count too, so a face may name a picture that only one costume has.
bool Rig::HasAttachment(size_t slot, const std::string& name) const {
  const std::pair place(slot, name);
  return bare.attachments.contains(place) || std::ranges::any_of(skins, [&](const auto& skin) {
           return skin.second->attachments.contains(place);
         });
}

}  // namespace Engine
