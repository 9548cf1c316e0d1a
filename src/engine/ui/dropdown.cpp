/*
 * Builds the list of options as a temporary branch under the canvas when the button is tapped, and
 * takes it down on a choice, a tap beside it or the dropdown's disabling. ListBox decides where it
 * goes, AddRow fills it, and Grid and ScrollList arrange and scroll the rows. `list_` refers to
 * the open list and is empty otherwise, which also tells OnTap whether one is open.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/draw_order.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

constexpr float kRowHeight = 96;
constexpr float kRim = 14;
constexpr float kRadius = 36;
constexpr float kScreenMargin = 40;
constexpr int kListOrder = 100;

Rect& AddRect(Object& parent, std::string name, const Box& box) {
  Rect& rect = parent.CreateChild(std::move(name)).Add<Rect>();
  rect.Cover(box);
  return rect;
}

Image& AddBox(Object& object, Color color, float radius) {
  Image& image = object.Add<Image>();
  image.color = color;
  image.radius = radius;
  return image;
}

// Closes the list when the player taps beside it.
class Backdrop : public Component, public InterfaceTapHandler {
 public:
  Callback<> OnTapped;

 private:
  void OnTap() override { OnTapped(); }
};

}  // namespace

void Dropdown::Describe(Schema<Dropdown>& schema) {
  schema.Base<Button>();
  schema.Field("options", &Dropdown::options);
  schema.Field("rows", &Dropdown::rows_);
  schema.Field("listColor", &Dropdown::listColor_);
  schema.Field("markColor", &Dropdown::markColor_);
}

void Dropdown::OnValidate(Validation& validation) const {
  validation.Require(GetObject().Find<Text>(), "a dropdown needs a text on its object");
}

void Dropdown::Select(int index) {
  // With three options, 7 becomes 2. With none, the inner max keeps the upper bound at 0, so the
  // range stays valid and the index is 0.
  index = std::clamp(index, 0, std::max(0, static_cast<int>(options.size()) - 1));
  // `selected_` is already new when the handlers run, so they may read Selected().
  if (std::exchange(selected_, index) != index) OnSelected(index);
}

// The arrow is two strokes.
void Dropdown::OnCreate() {
  for (const float side : {-1.f, 1.f}) {
    Rect& stroke = AddRect(GetObject(), "Arrow", Box::Around({0, 0}, {30, 9}));
    stroke.SetAnchors({{1, 0.5f}, {1, 0.5f}}, Vec2(0.5f));
    stroke.SetAnchoredPosition({-56 + side * 7.5f, 2});
    stroke.GetObject().localAngle = side * 45;
    AddBox(stroke.GetObject(), GetObject().Get<Text>().color, 5);
  }
}

void Dropdown::OnLateFrame() {
  // Written anew each late frame, so edits to `options` show without a call. An index past the end
  // of a shortened list gives an empty text.
  GetObject().Get<Text>().text = selected_ < static_cast<int>(options.size()) ? options[selected_] : "";
}

void Dropdown::OnDisable() {
  // This override replaces the button's, so the press has to be reset by an explicit call.
  Button::OnDisable();
  Close();
}

// Below the button, or above it where there is more room.
Box Dropdown::ListBox(const Object& canvas, float wantedHeight) const {
  // Brought into the canvas's space, where the screen box and the list's own box are measured.
  const Box button =
      canvas.WorldTransform().Inverse() * GetObject().WorldTransform() * Rect::AreaOf(GetObject());
  const Box screen = Rect::AreaOf(canvas);
  const float below = button.min.y - kRim - screen.min.y - kScreenMargin;
  const float above = screen.max.y - kScreenMargin - button.max.y - kRim;
  // The list drops if it fits below, or if below has at least 60% of the room above. For a wanted
  // height of 1000 with 500 below and 800 above, the limit is min(1000, 480), so it drops although
  // above is larger.
  const bool drops = below >= std::min(wantedHeight, above * 0.6f);
  const float room = drops ? below : above;
  // A list that must scroll ends in half a row, to show that there is more.
  const float rows = std::round((room - 2 * kRim) / kRowHeight) - 0.5f;
  // A room of 500 holds (500 - 28) / 96 = 4.9 rows, which rounds to 5 and gives 4.5 rows, a height
  // of 460. Rounding and then taking off a half never exceeds the exact count, so the list stays
  // within the room.
  const float height = wantedHeight <= room ? wantedHeight : rows * kRowHeight + 2 * kRim;
  const float bottom = drops ? button.min.y - kRim - height : button.max.y + kRim;
  return {{button.min.x, bottom}, {button.max.x, bottom + height}};
}

void Dropdown::OnTap() {
  const Canvas* canvas = GetObject().FindAbove<Canvas>();
  if (!interactable || options.empty() || list_) return;
  Button::OnTap();

  Object& top = canvas->GetObject();
  list_ = top.CreateChild("DropdownList");
  // The order is relative to the canvas, so its total is taken off to put the list 100 above this
  // dropdown.
  list_->order = TotalOrder(GetObject()) - TotalOrder(top) + kListOrder;
  list_->Add<Backdrop>().OnTapped = Bind(this, &Dropdown::Close);

  // Five options ask for 5 * 96 + 28 = 508.
  const Box box = ListBox(top, kRowHeight * std::min(rows_, static_cast<float>(options.size())) + 2 * kRim);
  AddBox(AddRect(*list_, "Outline", {box.min - Vec2(5, 12), box.max + 5.f}).GetObject(), Darker(markColor_),
         kRadius + 5);
  AddBox(AddRect(*list_, "Sheet", box).GetObject(), listColor_, kRadius);

  Rect& window = AddRect(*list_, "Window", {box.min + kRim, box.max - kRim});
  Rect& rows = window.GetObject().CreateChild("Rows").Add<Rect>();
  rows.SetAnchors({{0, 1}, {1, 1}}, {0.5f, 1});
  for (int index = 0; index < static_cast<int>(options.size()); ++index) AddRow(rows.GetObject(), index);
  Grid& grid = rows.GetObject().Add<Grid>();
  grid.cell = {window.Size().x, kRowHeight};
  // Arranged now, not at the grid's first frame, because Reveal below needs the rows in their
  // places.
  grid.Arrange();

  ScrollList& scroll = window.GetObject().Add<ScrollList>();
  scroll.content = rows;
  // `selected_` may lie past the end if the options were shortened, so it is capped at the last
  // row.
  scroll.Reveal(*rows.GetObject().Children()[std::min<size_t>(selected_, options.size() - 1)]);
}

void Dropdown::AddRow(Object& rows, int index) {
  Object& row = AddRect(rows, options[index], {}).GetObject();
  // The mark sits one rim inside the sheet, so a radius smaller by the rim keeps the corners
  // parallel.
  if (index == selected_) AddBox(row, markColor_, kRadius - kRim);
  Text& label = row.Add<Text>();
  label.text = options[index];
  label.style = GetObject().Get<Text>().style;
  label.padding = {2 * kRim, 0};
  row.Add<Button>().OnClick = Bind(this, [this, index] {
    // Closed before selecting, so that OnSelected handlers run with no list open.
    Close();
    Select(index);
  });
}

void Dropdown::Close() {
  // `list_` is emptied first, so a nested call finds nothing to close. With no list open this does
  // nothing.
  if (Object* list = std::exchange(list_, {}).Get()) {
    list->SetActive(false);
    list->Destroy();
  }
}

}  // namespace Engine
