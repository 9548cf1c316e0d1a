/*
 * Judges a document by its top level alone: a list by its folder, a map by its keys.
 */
#include "tools/content_kind.h"

#include "engine/scene/type_table.h"

namespace Tools {

using namespace Engine;

ContentKind KindOf(std::string_view name) {
  const std::shared_ptr<const Value> document = LoadDocument(name);
  if (!document->IsMap()) return name.starts_with("scenes/") ? ContentKind::Scene : ContentKind::Data;
  // Looked for before the keys of an object, so a map with both "bones" and "name" is a rig. An
  // empty map ends as Data.
  for (const char* key : {"extends", "bones", "slots"}) {
    if (document->Find(key)) return ContentKind::Rig;
  }
  const TypeTable& types = TypeTable::Current();
  for (const Value& entry : document->Entries()) {
    const bool ofAnObject = entry.key == "name" || entry.key == "children" || entry.key == "use" ||
                            types.Find(entry.key) || types.FindShorthand(entry.key);
    if (ofAnObject) return ContentKind::Template;
  }
  return ContentKind::Data;
}

}  // namespace Tools
