// Reads a rig from content, on top of the one that it extends.
#include <fmt/core.h>

#include "engine/animation/rig.h"
#include "engine/core/run_local.h"
#include "engine/scene/content.h"

namespace Engine {
namespace {

class RigReader {
 public:
  RigReader(Rig& rig, Reader& reader) : rig_(rig), reader_(reader) {}

  // The order here, not that of the file, decides what a name can refer to, as names are resolved
  // at once: slots need bones, skins need slots, faces check against the attachments of the skins,
  // and clips check faces. Within a section an entry sees what was inherited and what stands
  // before it.
  void Extend(const Value& map) {
    map.AllowOnly(
        {"extends", "bones", "slots", "paint", "skins", "wear", "faces", "animations", "always", "start"});
    ForEach(map, "bones", &RigReader::AddBone);
    ForEach(map, "slots", &RigReader::AddSlot);
    if (const Value* paints = map.Find("paint")) rig_.bare.Add({.paints = ReadAs<Paints>(*paints, reader_)});
    ForEach(map, "skins", &RigReader::AddSkin);
    // Folds these skins into the bare one, so every other skin lies over them. Their paints win
    // over the `paint` section, which was added first.
    if (const Value* worn = map.Find("wear")) {
      for (const Value& name : worn->List()) rig_.bare.Add(rig_.SkinNamed(name.Text()));
    }
    ForEach(map, "faces", &RigReader::AddFace);
    ForEach(map, "animations", &RigReader::AddAnimation);
    // A written null drops the loop inherited from the base, while a missing key keeps it.
    if (const Value* always = map.Find("always"))
      rig_.always = always->IsNull() ? std::nullopt : std::optional(ReadClip(*always));
    Take(map, "start", rig_.start);
  }

 private:
  void ForEach(const Value& map, std::string_view section, void (RigReader::*add)(const Value&)) {
    const Value* entries = map.Find(section);
    if (!entries) return;
    for (const Value& entry : entries->Entries()) reader_.Try(entry, [&] { (this->*add)(entry); });
  }

  template <class T>
  void Take(const Value& map, std::string_view key, T& out) {
    if (const Value* value = map.Find(key)) Read(*value, out, reader_);
  }

  // Index 0 is the root bone that each Rig starts out with.
  size_t BoneOrRoot(const Value* name) const { return name ? rig_.BoneNamed(name->Text()) : 0; }

  void AddBone(const Value& written) {
    written.AllowOnly({"parent", "at", "turn", "mirror", "upright"});
    // Inherited bones and the root are in this list as well, so an extending rig can add bones but
    // not redefine them.
    if (std::ranges::count(rig_.bones, written.key, &Rig::Bone::name))
      written.Fail("the rig has that bone already");
    // The parent is looked up before this bone is appended, so its index is lower than the bone's
    // own. Skeleton::Pose relies on that to go through the bones once, parents first.
    Rig::Bone bone{written.key, BoneOrRoot(written.Find("parent"))};
    Take(written, "at", bone.position);
    Take(written, "turn", bone.angle);
    Take(written, "mirror", bone.isMirrored);
    Take(written, "upright", bone.staysUpright);
    rig_.bones.push_back(std::move(bone));
  }

  void AddSlot(const Value& written) {
    written.AllowOnly({"bone", "after", "before", "shows", "attachments", "picture", "paint", "at", "turn",
                       "size", "flip"});
    if (std::ranges::count(rig_.slots, written.key, &Rig::Slot::name))
      written.Fail("the rig has that slot already");
    Rig::Slot slot{written.key, BoneOrRoot(written.Find("bone")), written.key};
    Take(written, "shows", slot.setupAttachment);

    // A new slot goes in front of all others unless told otherwise, and `after` wins over `before`
    // if both are given. With the order 0, 1, 2, a slot 3 written after slot 0 gives 0, 3, 1, 2.
    // Only the order shifts; slot indexes stay as they are, so the attachments and faces that use
    // them remain right.
    auto place = rig_.drawOrder.end();
    if (const Value* next = written.Find("before"))
      place = std::ranges::find(rig_.drawOrder, rig_.SlotNamed(next->Text()));
    if (const Value* last = written.Find("after"))
      place = std::ranges::find(rig_.drawOrder, rig_.SlotNamed(last->Text())) + 1;
    const size_t index = rig_.slots.size();
    rig_.drawOrder.insert(place, index);
    rig_.slots.push_back(std::move(slot));

    // The slot's own picture is filed under the slot's name, which is also the default setup
    // attachment, so it shows without a `shows`.
    if (written.Find("picture")) rig_.bare.attachments[{index, written.key}] = ReadAttachment(written);
    if (const Value* more = written.Find("attachments")) {
      for (const Value& entry : more->Entries())
        rig_.bare.attachments[{index, entry.key}] = ReadLoneAttachment(entry);
    }
  }

  // A null still makes an entry, with an empty picture, so a skin can use it to cover what a lower
  // layer has in that place.
  Attachment ReadLoneAttachment(const Value& written) {
    if (!written.IsMap()) return {written.IsNull() ? Picture() : ReadAs<Picture>(written, reader_)};
    written.AllowOnly({"picture", "paint", "at", "turn", "size", "flip"});
    return ReadAttachment(written);
  }

  Attachment ReadAttachment(const Value& map) {
    Paints paints;
    Vec2 position(0);
    float angle = 0;
    bool flip = false;
    Take(map, "paint", paints);
    Take(map, "at", position);
    Take(map, "turn", angle);
    Take(map, "flip", flip);
    const Picture picture = ReadAs<Picture>(map.At("picture"), reader_).Painted(paints);
    const Vec2 extent = picture.Bounds().Size();
    const Value* size = map.Find("size");
    // The size is that of the longer side: a picture of 200 by 50 with size 100 gets the scale 0.5
    // and comes out 100 by 25. A flip negates the x scale alone.
    const float scale = size ? size->Number() / std::max(extent.x, extent.y) : 1;
    return {picture, Affine::From(position, angle, {flip ? -scale : scale, scale}), std::move(paints)};
  }

  // A skin written as a list only combines others; one written as a map lays its own entries over
  // those under `wear`, wherever that key stands. A skin that wears its own name builds on the
  // inherited one, which is still in the map until the last line.
  void AddSkin(const Value& written) {
    auto skin = std::make_shared<Skin>();
    if (const Value* under = written.IsMap() ? written.Find("wear") : &written) {
      for (const Value& name : under->List()) skin->Add(rig_.SkinNamed(name.Text()));
    }
    for (const Value& entry : written.IsMap() ? written.Entries() : std::span<const Value>()) {
      if (entry.key == "paint") {
        skin->Add({.paints = ReadAs<Paints>(entry, reader_)});
      } else if (entry.key == "build") {
        for (const Value& bone : entry.Entries()) skin->build[rig_.BoneNamed(bone.key)] = ReadBuild(bone);
      } else if (entry.key != "wear") {
        // "slot", or "slot.attachment".
        const size_t dot = entry.key.find('.');
        // Without a dot, `find` gives npos: the first substr takes the whole key, and npos + 1
        // wraps to 0, so the second does too. "hat" is thus attachment "hat" of slot "hat", and
        // "head.smile" is attachment "smile" of slot "head".
        skin->attachments[{rig_.SlotNamed(entry.key.substr(0, dot)), entry.key.substr(dot + 1)}] =
            ReadLoneAttachment(entry);
      }
    }
    rig_.skins[written.key] = std::move(skin);
  }

  Offset ReadBuild(const Value& written) {
    written.AllowOnly({"at", "turn", "scale"});
    Offset offset;
    Take(written, "at", offset.move);
    Take(written, "turn", offset.turn);
    Take(written, "scale", offset.scale);
    return offset;
  }

  Rig::Face ReadShows(const Value& map) {
    Rig::Face shows;
    for (const Value& entry : map.Entries()) {
      const std::pair place(rig_.SlotNamed(entry.key), ReadAs<std::string>(entry, reader_));
      // An empty name is let through, as it means that the slot shows nothing.
      if (!place.second.empty() && !rig_.HasAttachment(place.first, place.second)) {
        entry.Fail(fmt::format("unknown attachment '{}'", place.second));
      }
      shows.push_back(place);
    }
    return shows;
  }

  void AddFace(const Value& written) {
    rig_.faces[written.key] = std::make_shared<Rig::Face>(ReadShows(written));
  }

  // With `clip`, starts from a copy of that animation's one clip and reads `written` over it, so
  // the base animation stays unchanged.
  Clip ReadClip(const Value& written) {
    written.AllowOnly({"clip", "length", "repeat", "ease", "move", "do", "cues", "face", "show"});
    Clip clip;
    if (const Value* base = written.Find("clip")) {
      const Animation& animation = *rig_.AnimationNamed(base->Text());
      if (animation.size() != 1) base->Fail(fmt::format("'{}' is a sequence, not one clip", base->text));
      clip = animation.front();
    }
    clip.Read(
        written, [this](const Value& entry) { return rig_.BoneNamed(entry.key); }, reader_);
    Take(written, "face", clip.face);
    // Looked up only for its exception, so that a wrong face is reported on loading and not when
    // the clip first plays.
    if (!clip.face.empty()) rig_.FaceNamed(clip.face);
    // Appended after those of the base clip. Skeleton::ChoosePieces applies them in order, so for
    // the same slot the later entry wins.
    if (const Value* shows = written.Find("show"))
      std::ranges::copy(ReadShows(*shows), std::back_inserter(clip.shows));
    return clip;
  }

  // Clips of a named animation are copied in at this point: the name of a three-clip animation
  // followed by one map gives a sequence of four.
  void AddAnimation(const Value& written) {
    auto animation = std::make_shared<Animation>();
    for (const Value& item : written.List()) {
      if (item.IsMap()) {
        animation->push_back(ReadClip(item));
      } else {
        std::ranges::copy(*rig_.AnimationNamed(item.Text()), std::back_inserter(*animation));
      }
    }
    if (animation->empty()) written.Fail("an animation needs a clip");
    rig_.animations[written.key] = std::move(animation);
  }

  Rig& rig_;
  Reader& reader_;
};

// The base is copied because other skeletons may share it. Its indexes hold in the copy, since
// bones and slots are only ever appended, and its skins, faces and animations are shared by
// pointer.
std::shared_ptr<const Rig> ReadRig(const Value& map, Reader& reader) {
  const Value* base = map.Find("extends");
  auto rig = base ? std::make_shared<Rig>(*Rig::Load(*base)) : std::make_shared<Rig>();
  RigReader(*rig, reader).Extend(map);
  return rig;
}

struct RigFiles {
  Rig::Named<Rig> byName;  // null while the file is being read
};

}  // namespace

void Rig::ForgetUnused() {
  // A count of 1 means that only this map holds the rig. A base that was merely extended goes as
  // well, as ReadRig copied it. An entry still being read is null, counts 0 and stays.
  std::erase_if(RunLocal<RigFiles>().byName, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::shared_ptr<const Rig> Rig::Load(const Value& name) {
  const std::string shared = "rigs/" + name.Text();
  const std::string file = Content::Exists(shared + ".yaml") ? shared : name.FileName();
  Named<Rig>& known = RunLocal<RigFiles>().byName;
  // The null entry goes in before the file is read, so that a chain of `extends` leading back here
  // finds it and fails instead of recursing forever. Loading a base inserts more entries
  // meanwhile, which leaves iterators and references into a std::map valid.
  const auto [entry, isNew] = known.emplace(file, nullptr);
  if (!isNew && !entry->second) name.Fail(fmt::format("'{}' extends itself", name.text));
  if (!isNew) return entry->second;

  Reader reader;
  reader.Try(name, [&, &rig = entry->second] { rig = ReadRig(*LoadDocument(file), reader); });
  reader.RunPostponed();
  try {
    reader.ThrowIfFaulty();
  } catch (const ContentError&) {
    // If the entry stayed, the next Load would either take its null for a circular `extends` or
    // hand out a rig with faulty parts as a good one.
    known.erase(entry);
    throw;
  }
  return entry->second;
}

// A rig written in place reports to the caller's reader and is not kept in the map, so each one
// written is a rig of its own.
void Codec<std::shared_ptr<const Rig>>::Read(const Value& value, std::shared_ptr<const Rig>& out,
                                             Reader& reader) {
  out = value.IsMap() ? ReadRig(value, reader) : Rig::Load(value);
}

}  // namespace Engine
