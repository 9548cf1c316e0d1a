// Loading by name, and making copies of templates. A path is below content/ and has no extension; a texture
// is a .png there, a text asset a .txt. What is missing or cannot be loaded comes back empty or null.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/picture.h"
#include "engine/scene/template.h"
#include "game/foundation/prelude.h"

namespace Corvel::Utils::Utils {

using Texture = std::shared_ptr<const Bitmap>;
using TextAsset = std::optional<std::string>;

// These log a file that cannot be loaded; LoadPrefab logs a missing one too.
Texture LoadTexture(const std::string& path);
TextAsset LoadTextAsset(const std::string& path);
Template LoadPrefab(const std::string& path);
Picture GetSkillIcon(int id);

namespace Detail {

// They throw for a file that is there but cannot be loaded.
void Load(const std::string& path, Texture& out);
void Load(const std::string& path, TextAsset& out);
void Load(const std::string& path, Template& out);
void Load(const std::string& path, Picture& out);

// A copy under `parent`, unturned and at scale 1, that stays where it was in the world.
Object* Instantiate(const Template& prefab, Object* parent);
void ZeroAnchoredPosition(Object& object);

template <class T>
T* FindOn(Object* object) {
  return object ? object->Find<T>() : nullptr;
}

}  // namespace Detail

// Loads in the next frame. T is a Template, Texture, TextAsset or Picture.
template <class T>
Routine LoadPrefabAsync(std::string path, Callback<const T&> cb) {
  co_await NextFrame();
  T asset;
  Guarded([&] { Detail::Load(path, asset); });
  cb(asset);
}

// A copy at the origin of `parent`, or of the active scene, unturned and at scale 1.
Object* LoadGameObject(Object* parent, const Template& prefab);
inline Object* LoadGameObject(Object* parent, const std::string& path) {
  return LoadGameObject(parent, LoadPrefab(path));
}
inline Object* LoadGameObject(const Template& prefab) { return LoadGameObject(nullptr, prefab); }
inline Object* LoadGameObject(const std::string& path) { return LoadGameObject(nullptr, path); }

// These three give the copy's component T. The first leaves the copy where it was in the world, the second
// puts it at the parent's origin, the third on its anchor.
template <class T>
T* CreateUIItem(const Template& prefab, Object* parent) {
  return Detail::FindOn<T>(Detail::Instantiate(prefab, parent));
}

template <class T>
T* InstantiateObject(const Template& prefab, Object* parent) {
  return Detail::FindOn<T>(LoadGameObject(parent, prefab));
}

template <class T>
T* InstantiateUI(const Template& prefab, Object* parent) {
  Object* copy = Detail::Instantiate(prefab, parent);
  if (copy) Detail::ZeroAnchoredPosition(*copy);
  return Detail::FindOn<T>(copy);
}

inline Picture ConvertToSprite(Texture texture) { return Picture::FromBitmap(std::move(texture)); }
// From (0, 0) at the picture's bottom left to (1, 1) at its top right.
inline Vec2 GetPivot(const Picture& sprite) {
  return 0.5f - sprite.Bounds().Centre() / sprite.Bounds().Size();
}

}  // namespace Corvel::Utils::Utils
