/*
 * Enters the interface components in the type table under the names that content uses, along with
 * shorthands that turn one short key into a component with its fields.
 */
#include "engine/ui/interface_types.h"

#include "engine/scene/type_table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

// A map gives the component's fields; anything else is its main field.
TypeTable::Expansion FieldsOr(std::string mainField, std::string component) {
  // For "image", a plain value becomes the `picture` field of an Image, while a map is taken whole
  // as the Image's fields. Both names are captured by copy because the returned function outlives
  // this call.
  return
      [=](const Value& value) { return (value.IsMap() ? value : value.Under(mainField)).Under(component); };
}

// A list is taken as the size and a single word as the anchor. For a map the choice has no effect,
// since FieldsOr passes it on whole.
Value ExpandRect(const Value& value) { return FieldsOr(value.IsList() ? "size" : "anchor", "Rect")(value); }

// The rectangle is there from the start, so that fields can refer to it.
Value ExpandCanvas(const Value& value) {
  // An empty map rather than an empty scalar, so that the Rect is described with no fields and
  // keeps its defaults.
  Value noFields = value.Scalar({});
  noFields.kind = Value::Kind::Map;
  Value components = value.Under("space").Under("Canvas");
  components.Merge(noFields.Under("Rect"));
  return components;
}

}  // namespace

void AddInterfaceTypes(TypeTable& types) {
  types.Add<Button>("Button");
  types.Add<Canvas>("Canvas");
  types.Add<CanvasGroup>("CanvasGroup");
  types.Add<Dropdown>("Dropdown");
  types.Add<EventSystem>("EventSystem");
  types.Add<Grid>("Grid");
  types.Add<Image>("Image");
  types.Add<InputField>("InputField");
  types.Add<Mask>("Mask");
  types.Add<RawImage>("RawImage");
  types.Add<Rect>("Rect");
  types.Add<SafeArea>("SafeArea");
  types.Add<ScrollList>("ScrollList");
  types.Add<Text>("Text");

  types.AddShorthand("canvas", ExpandCanvas);
  types.AddShorthand("rect", ExpandRect);
  types.AddShorthand("image", FieldsOr("picture", "Image"));
  // Gives an Image as well; only the field that a plain value fills is different.
  types.AddShorthand("box", FieldsOr("color", "Image"));
  types.AddShorthand("text", FieldsOr("text", "Text"));
}

}  // namespace Engine
