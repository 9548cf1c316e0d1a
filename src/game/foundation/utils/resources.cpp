/*
 * Loads assets by path and places copies of templates. The Load overloads leave their output
 * untouched when the file is missing and let exceptions through; the public loaders wrap them in
 * TryLoad, which logs the exception, so callers get an empty value in both cases. Instantiate does
 * the shared work on a copy, and the position is left to its callers.
 */
#include "game/foundation/utils/resources.h"

#include "engine/graphics/atlas.h"
#include "engine/graphics/offscreen.h"
#include "engine/scene/content.h"
#include "engine/ui/rect.h"

namespace Corvel::Utils::Utils {
namespace {

// False, with an error in the log, if the load failed.
template <class T>
bool TryLoad(std::string_view kind, const std::string& path, T& out) {
  try {
    Detail::Load(path, out);
    return true;
  } catch (const std::exception& error) {
    Log::Error("Cannot load {} {}with error {}", kind, path, error.what());
    return false;
  }
}

}  // namespace

void Detail::Load(const std::string& path, Texture& out) {
  if (Content::Exists(path + ".png")) out = std::make_shared<Bitmap>(DecodePng(Content::Read(path + ".png")));
}

void Detail::Load(const std::string& path, TextAsset& out) {
  if (Content::Exists(path + ".txt")) out = Content::Read(path + ".txt");
}

void Detail::Load(const std::string& path, Template& out) {
  // A document whose top level is not a map leaves the template empty, as a missing file does.
  if (Content::Exists(path + ".yaml") && LoadDocument(path)->IsMap()) out = Template(path);
}

// The last slash divides atlas from sprite: "UI/SkillIcon/7" looks for "7" in "UI/SkillIcon".
// Without a slash the output stays empty.
void Detail::Load(const std::string& path, Picture& out) {
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos) out = Atlas{path.substr(0, slash)}.Find(path.substr(slash + 1));
}

Object* Detail::Instantiate(const Template& prefab, Object* parent) {
  if (!prefab) return nullptr;
  Object& copy = prefab.Build();
  copy.Wake();
  if (parent) copy.SetParent(parent);
  // Set after SetParent, so that the new parent's scale and turn do not leave altered local values
  // behind.
  copy.localScale = Vec2(1);
  copy.localAngle = copy.localYaw = 0;
  return &copy;
}

void Detail::ZeroAnchoredPosition(Object& object) {
  if (auto* rect = object.Find<Rect>()) rect->SetAnchoredPosition(Vec2(0));
}

Texture LoadTexture(const std::string& path) {
  Texture texture;
  TryLoad("texture", path, texture);
  return texture;
}

TextAsset LoadTextAsset(const std::string& path) {
  TextAsset text;
  TryLoad("text asset", path, text);
  return text;
}

Template LoadPrefab(const std::string& path) {
  Template prefab;
  // A failed load has already been logged, so the second message covers a load that ended without
  // an exception but found no template.
  if (TryLoad("prefab", path, prefab) && !prefab) Log::Error("Cannot load prefab {}", path);
  return prefab;
}

Picture GetSkillIcon(int id) { return Atlas{"UI/SkillIcon"}.Find(std::to_string(id)); }

Object* LoadGameObject(Object* parent, const Template& prefab) {
  Object* copy = Detail::Instantiate(prefab, parent);
  if (!copy) return nullptr;
  // Follows the attachment to the parent, so the zeros mean the parent's origin.
  copy->localPosition = Vec2(0);
  copy->localZ = 0;
  return copy;
}

}  // namespace Corvel::Utils::Utils
