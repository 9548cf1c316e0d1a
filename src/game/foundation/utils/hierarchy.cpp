/*
 * Changes or searches the objects below a parent. The removing functions collect the children
 * first and then share one helper that detaches and destroys them, while the layer functions
 * accept null and do nothing.
 */
#include "game/foundation/utils/hierarchy.h"

#include <algorithm>

#include "engine/graphics/drawable.h"
#include "engine/scene/value.h"
#include "game/foundation/extensions/corvel_extension.h"
#include "game/foundation/extensions/other_extentions.h"

namespace Corvel::Utils::Utils {
namespace {

// Needs a separate list, because detaching changes the parent's own children during the loop.
// Destruction waits for the frame's end, so without the detaching the parent would still hold them
// until then.
void DetachAndDestroy(const std::vector<Object*>& children) {
  for (Object* child : children) {
    child->SetParent(nullptr);
    child->Destroy();
  }
}

}  // namespace

using CorvelExtension::GetAllChilds;

void DestroyAllChild(Object& parent) { DetachAndDestroy(GetAllChilds(parent)); }

void ClearAllChild(Object& parent) {
  DestroyAllChild(parent);
  ForgetDocuments();
}

void DeleteAllChilds(Object& parent) {
  std::vector<Object*> children = GetAllChilds(parent);
  std::reverse(children.begin(), children.end());
  DetachAndDestroy(children);
}

void SetActiveAllChild(Object& parent, bool active) {
  for (Object* child : GetAllChilds(parent)) child->SetActive(active);
}

Object& AddChild(Object& parent, std::string name) { return parent.CreateChild(std::move(name)); }

// Checks the direct children, then searches each child's branch in turn, so this is not strictly
// level by level. If the parent holds A/C/Key and B/Key, the one under A is found first although
// it lies deeper.
Object* FindChildWithName(std::string_view name, const Object& parent) {
  for (const auto& child : parent.Children()) {
    if (child->name == name) return child.get();
  }
  for (const auto& child : parent.Children()) {
    if (Object* found = FindChildWithName(name, *child)) return found;
  }
  return nullptr;
}

// A null object gives an empty text, without the slash.
std::string GetFullPath(const Object* object) { return object ? "/" + object->Path() : ""; }

void SetLayerRecursively(Object* object, int layerNumber) {
  if (object) OtherExtentions::SetLayerRecursively(*object, layerNumber);
}

void SetSpriteLayerRecursively(Object* object, int layerNumber) {
  if (!object) return;
  for (Drawable* drawable : object->FindAllBelow<Drawable>()) drawable->GetObject().layer = layerNumber;
}

}  // namespace Corvel::Utils::Utils
