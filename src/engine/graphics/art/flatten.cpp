/*
 * Walks a symbol's tags recursively and writes them out again as plain SVG. Element sends each tag
 * to Children, Shape or Use, while a Place, made anew for each level, carries the palette in
 * force, the product of the opacities so far and the nesting depth. Groups are written without
 * their opacity and each shape with the whole product. Gradients collect in a string of their own,
 * which Finish puts ahead of the body. Flatten takes the body first and only then moves the
 * borrowed symbols out of the Writer.
 */
#include "engine/graphics/art/flatten.h"

#include <fmt/core.h>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "engine/graphics/art/dashes.h"
#include "engine/graphics/bitmap.h"
#include "engine/scene/value.h"

namespace Engine {
namespace {

// Counts groups as well as uses. A symbol used directly by another costs three levels, two for the
// use and one for its own group, so a symbol that uses itself soon passes the limit and fails
// instead of recursing without end.
constexpr int kDeepestNesting = 60;

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsGradient(const Tag& tag) { return IsOneOf(tag.name, {"linearGradient", "radialGradient"}); }

bool IsShape(const Tag& tag) {
  return IsOneOf(tag.name, {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"});
}

// Which of a shape's attributes are written. Dashes never reach the rasteriser.
enum class Part { Whole, Fill, Stroke };

// The stroke part loses the geometry because it goes onto a path with its own "d". A "transform"
// stays in both parts, so that the dashes land where the shape is.
bool Keeps(Part part, std::string_view name) {
  if (name.starts_with("stroke-dash")) return false;
  if (part == Part::Fill) return !name.starts_with("stroke");
  if (part == Part::Whole) return true;
  return !name.starts_with("fill") &&
         !IsOneOf(name, {"d", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "x1", "y1", "x2",
                         "y2", "points", "pathLength"});
}

// Where in the picture a tag is being written.
struct Place {
  const Symbol& Owner() const { return palette.Owner(); }
  const Markup& Source() const { return Owner().sheet->Source(); }
  Place Below(const Tag& tag) const {
    return {palette, opacity * Source().Number(tag, "opacity", 1), depth + 1};
  }

  // Held by reference: the palette must outlive this place and those that Below makes from it.
  const Palette& palette;
  float opacity = 1;
  int depth = 0;
};

class Writer {
 public:
  std::string Finish() const { return gradients_ + body_; }
  std::vector<std::shared_ptr<const Symbol>> Borrowed() && { return std::move(borrowed_); }

  // Writes a tag as a group, or as the shape that it is. Returns the offset behind its end tag.
  std::size_t Element(const Tag& tag, const Place& place) {
    if (place.depth > kDeepestNesting) place.Source().Fail(tag.begin, "this picture is drawn inside itself");
    // The second test compares addresses. A symbol's tag counts as a group only when it comes from
    // the Symbol itself, as Flatten and Use pass it; Children passes copies, so a symbol tag met
    // among them is refused below.
    if (tag.name == "g" || &tag == &place.Owner().tag) {
      body_ += fmt::format("<g{}>", Presentation(tag, place));
      const std::size_t end = Children(tag, place.Below(tag));
      body_ += "</g>";
      return end;
    }
    if (tag.name == "use") {
      Use(tag, place);
    } else if (IsShape(tag)) {
      Shape(tag, place);
    } else if (!IsGradient(tag) && !IsOneOf(tag.name, {"defs", "title", "desc"})) {
      place.Source().Fail(tag.begin, fmt::format("<{}> cannot be drawn", tag.name));
    }
    return place.Source().EndOf(tag);
  }

 private:
  // Goes from sibling to sibling by offset: Element returns the offset behind what it wrote, and
  // the loop stops at the first end tag, which is the parent's.
  std::size_t Children(const Tag& parent, const Place& place) {
    if (parent.closes) return parent.end;
    Tag tag = *place.Source().TagAt(parent.end);
    while (tag.opens) tag = *place.Source().TagAt(Element(tag, place));
    return tag.end;
  }

  // A dashed shape becomes its fill and a solid stroke of its dashes.
  void Shape(const Tag& tag, const Place& place) {
    const float opacity = place.Below(tag).opacity;
    const std::string_view pattern = tag["stroke-dasharray"];
    std::optional<std::string> dashes;
    if (!pattern.empty() && pattern != "none") {
      const Markup& source = place.Source();
      dashes = Dashes(OutlinesOf(source, tag), source.NumberList(tag, "stroke-dasharray"),
                      source.Number(tag, "stroke-dashoffset", 0));
    }
    if (!dashes) {
      body_ +=
          fmt::format(R"(<{}{} opacity="{:f}"/>)", tag.name, Presentation(tag, place, Part::Whole), opacity);
      return;
    }
    if (tag["fill"] != "none") {
      // The stroke must be switched off explicitly, as the shape could inherit one from a group
      // around it. The path of dashes below switches off its fill likewise.
      body_ += fmt::format(R"(<{}{} stroke="none" opacity="{:f}"/>)", tag.name,
                           Presentation(tag, place, Part::Fill), opacity);
    }
    if (!dashes->empty()) {
      body_ += fmt::format(R"(<path d="{}"{} fill="none" opacity="{:f}"/>)", *dashes,
                           Presentation(tag, place, Part::Stroke), opacity);
    }
  }

  void Use(const Tag& use, const Place& place) {
    const Markup& source = place.Source();
    const std::string_view href = use["href"];
    // Symbols of the sheet come first. If none has this id, the pointer stays null and Referenced
    // looks for a plain element below.
    const Symbol* symbol = href.starts_with('#') ? place.Owner().sheet->FindSymbol(href.substr(1)) : nullptr;
    if (!href.starts_with('#')) {
      try {
        std::shared_ptr<const Symbol> elsewhere = FindSymbol(href);
        symbol = elsewhere.get();
        Borrow(std::move(elsewhere));
      } catch (const ContentError&) {
        throw;
      } catch (const std::runtime_error& error) {
        source.Fail(use.begin, error.what());
      }
    }
    Vec2 offset(source.Number(use, "x", 0), source.Number(use, "y", 0));
    float scale = 1;
    // Fits the view box into the given size undistorted and centred. With x 10, width 40, height
    // 20 and a view box of 10 by 10 at the origin, the ratios are 4 and 2, so the scale is 2 and
    // the offset in x is 10 + 20 - 5 * 2 = 20: the art spans 20 to 40 within 10 to 50. Giving just
    // one of width and height throws.
    if (symbol && !(use["width"].empty() && use["height"].empty())) {
      const Vec2 size(source.Numbers(use, "width", 1)[0], source.Numbers(use, "height", 1)[0]);
      const Vec2 ratio = size / symbol->viewBox.Size();
      scale = std::min(ratio.x, ratio.y);
      offset += size / 2.f - symbol->viewBox.Centre() * scale;
    }
    // Two groups, as the use may have a transform of its own, which has to apply outside this
    // placing.
    body_ += fmt::format(R"svg(<g{}><g transform="translate({} {}) scale({})">)svg", Presentation(use, place),
                         offset.x, offset.y, scale);
    const Palette palette = place.palette.Inside(use, symbol ? *symbol : place.Owner());
    const Place inside{palette, place.Below(use).opacity, place.depth + 2};
    if (symbol) {
      Element(symbol->tag, inside);
    } else {
      Element(Referenced(href.substr(1), use, place), inside);
    }
    body_ += "</g></g>";
  }

  static Tag Referenced(std::string_view id, const Tag& from, const Place& place) {
    std::optional<Tag> tag = place.Owner().sheet->FindElement(id, place.Owner());
    if (!tag) place.Source().Fail(from.begin, fmt::format("nothing in this sheet has the id '{}'", id));
    return *tag;
  }

  void Borrow(std::shared_ptr<const Symbol> symbol) {
    const auto same = [&](const auto& known) { return known->sheet == symbol->sheet; };
    if (std::none_of(borrowed_.begin(), borrowed_.end(), same)) borrowed_.push_back(std::move(symbol));
  }

  // Each use of a gradient gets a copy, as its paints may differ. Returns the copy's id.
  std::string Gradient(std::string_view id, const Tag& from, const Place& place) {
    const Markup& source = place.Source();
    const Tag tag = Referenced(id, from, place);
    if (!IsGradient(tag) || tag.closes)
      source.Fail(from.begin, fmt::format("'{}' is no gradient with stops", id));
    // The text grows with each copy, so its length makes an id that does not repeat.
    std::string copy = fmt::format("g{}", gradients_.size());
    gradients_ += fmt::format(R"(<{} id="{}")", tag.name, copy);
    for (const auto& [name, value] : tag.attributes) {
      // The rasteriser takes a share of the shape's box only as a percentage.
      if (tag["gradientUnits"] != "userSpaceOnUse" && !value.ends_with('%') &&
          IsOneOf(name, {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"})) {
        gradients_ += fmt::format(R"( {}="{}%")", name, source.Number(tag, name, 0) * 100);
      } else if (name != "id") {
        gradients_ += fmt::format(R"( {}="{}")", name, value);
      }
    }
    gradients_ += ">";
    for (Tag stop = *source.TagAt(tag.end); stop.opens; stop = *source.TagAt(source.EndOf(stop))) {
      gradients_ += fmt::format("<stop{}/>", Presentation(stop, place));
    }
    gradients_ += fmt::format("</{}>", tag.name);
    return copy;
  }

  std::string Presentation(const Tag& tag, const Place& place, Part part = Part::Whole) {
    std::string text, opacities;
    for (const auto& [name, value] : tag.attributes) {
      // Tested before Keeps, which would drop the attribute silently. Shape reads dashes from the
      // shape alone, so a group's would be lost.
      if (name.starts_with("stroke-dash") && !IsShape(tag))
        place.Source().Fail(tag.begin, fmt::format("'{}' can be set only on a shape", name));
      if (!Keeps(part, name)) continue;
      if (IsOneOf(name, {"clip-path", "mask", "filter"})) {
        place.Source().Fail(tag.begin, fmt::format("'{}' cannot be drawn", name));
      } else if (name.starts_with("--")) {
        // Palette looks for paints on these tags and the sheet's root, so one set elsewhere would
        // have no effect.
        if (!IsOneOf(tag.name, {"symbol", "use"})) {
          place.Source().Fail(tag.begin,
                              fmt::format("'{}' can be set only on the sheet, a symbol or a use", name));
        }
      } else if (value.starts_with("url(#") && IsOneOf(name, {"fill", "stroke"}) && tag.name != "stop") {
        text +=
            fmt::format(" {}=\"url(#{})\"", name, Gradient(value.substr(5, value.size() - 6), tag, place));
      } else if (value.starts_with("var(") || (value.starts_with('#') && name != "href")) {
        const Color color = place.palette.Evaluate(value, tag);
        // The alpha moves to an attribute named after what stands before the first dash:
        // "stop-color" gives "stop-opacity", "fill" gives "fill-opacity". An alpha of 128/255 with
        // a "fill-opacity" of 0.5 comes to about 0.251.
        text += fmt::format(R"( {}="#{:06x}")", name, ToPixel(color.WithAlpha(1)) & 0xFFFFFF);
        if (color.a == 1) continue;
        const std::string opacity = fmt::format("{}-opacity", name.substr(0, name.find('-')));
        opacities += fmt::format(R"( {}="{:f}")", opacity, color.a * place.Source().Number(tag, opacity, 1));
      } else if (!IsOneOf(name, {"id", "href", "opacity", "viewBox"})) {
        text += fmt::format(R"( {}="{}")", name, value);
      }
    }
    return text + opacities;
  }

  std::string gradients_, body_;
  std::vector<std::shared_ptr<const Symbol>> borrowed_;
};

}  // namespace

FlatArt Flatten(const Symbol& symbol, const Paints& paints) {
  FlatArt art;
  // Keeps the address of art.paints and adds names while the writer runs, so the set is complete
  // only after Element returns.
  const Palette palette(symbol, paints, art.paints);
  Writer writer;
  writer.Element(symbol.tag, Place{palette});
  art.body = writer.Finish();
  art.borrowed = std::move(writer).Borrowed();
  return art;
}

}  // namespace Engine
