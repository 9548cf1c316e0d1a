// What a cut-out figure is made of: bones, the slots that hang pictures on them, skins that fill the slots,
// and animations. One rig extends another; docs/animation.md tells the format.
#pragma once

#include <map>
#include <optional>

#include "engine/animation/clip.h"
#include "engine/graphics/picture.h"

namespace Engine {

struct Attachment {
  Picture picture;
  Affine placement;  // on its bone
  Paints paints;     // its own, which win over the figure's
};

struct Skin {
  // By slot and attachment name.
  std::map<std::pair<size_t, std::string>, Attachment> attachments;
  Paints paints;
  // A build of its own, by bone: a child's big head.
  std::map<size_t, Offset> build;

  // What `top` has wins.
  void Add(const Skin& top);
};

struct Rig {
  struct Bone {
    std::string name;
    size_t parent = 0;  // always an earlier bone
    Vec2 position{0};
    float angle = 0;
    bool isMirrored = false;  // so that one pose serves a left and a right limb
    bool staysUpright = false;
  };
  struct Slot {
    std::string name;
    size_t bone = 0;
    std::string setupAttachment;  // the slot's own name unless it starts otherwise
  };
  // The attachment ("" for none) by slot.
  using Face = std::vector<std::pair<size_t, std::string>>;
  template <class T>
  using Named = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

  // A file below content/rigs, or one beside `name`'s own file. It is read once while it is in use.
  static std::shared_ptr<const Rig> Load(const Value& name);
  // Lets go of the files that nothing holds, so that a run keeps no more rigs than its open scenes show.
  static void ForgetUnused();

  // These throw for an unknown name.
  size_t BoneNamed(std::string_view name) const;
  size_t SlotNamed(std::string_view name) const;
  const Skin& SkinNamed(std::string_view name) const;
  const Face& FaceNamed(std::string_view name) const;
  const std::shared_ptr<const Animation>& AnimationNamed(std::string_view name) const;

  // In any skin.
  bool HasAttachment(size_t slot, const std::string& name) const;

  std::vector<Bone> bones{{"root"}};
  std::vector<Slot> slots;
  std::vector<size_t> drawOrder;  // slots, back to front
  Skin bare;                      // under every other skin
  Named<Skin> skins;
  Named<Face> faces;
  Named<Animation> animations;
  // Loops under whatever plays: breathing and blinking.
  std::optional<Clip> always;
  // Plays, looped, on a skeleton that names no other.
  std::string start;
};

// A rig's name, or a rig written in place.
template <>
struct Codec<std::shared_ptr<const Rig>> {
  static void Read(const Value& value, std::shared_ptr<const Rig>& out, Reader& reader);
};

}  // namespace Engine
