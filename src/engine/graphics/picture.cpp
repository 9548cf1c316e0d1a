#include "engine/graphics/picture.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/graphics/art/flatten.h"
#include "engine/graphics/bitmap.h"
#include "engine/scene/value.h"

namespace Engine {

struct Picture::Look {
  const Symbol* symbol;  // null for a bitmap
  Paints paints;
  std::shared_ptr<const Bitmap> bitmap;
};

namespace {

// Also the check that the symbol can be drawn, made once.
const PaintNames& PaintsOf(const Symbol& symbol) {
  static std::unordered_map<const Symbol*, PaintNames> known;
  auto found = known.find(&symbol);
  if (found == known.end()) found = known.emplace(&symbol, Flatten(symbol, {}).paints).first;
  return found->second;
}

}  // namespace

Picture::Picture(const Symbol& symbol, Paints paints) {
  const PaintNames& used = PaintsOf(symbol);
  std::erase_if(paints, [&](const auto& paint) { return !used.contains(paint.first); });

  static std::unordered_map<const Symbol*, std::vector<std::weak_ptr<const Look>>> alive;
  auto& looks = alive[&symbol];
  std::erase_if(looks, [](const auto& look) { return look.expired(); });
  const auto same = std::find_if(looks.begin(), looks.end(),
                                 [&](const auto& look) { return look.lock()->paints == paints; });
  if (same != looks.end()) {
    look_ = same->lock();
  } else {
    look_ = std::make_shared<Look>(Look{&symbol, std::move(paints)});
    looks.push_back(look_);
  }
}

Picture Picture::Load(std::string_view name, std::string_view fromFolder, const Paints& paints) {
  return Picture(FindSymbol(name, fromFolder), paints);
}

Picture Picture::FromBitmap(std::shared_ptr<const Bitmap> bitmap) {
  Picture picture;
  if (!bitmap || bitmap->pixels.empty()) return picture;
  picture.look_ = std::make_shared<Look>(Look{.bitmap = std::move(bitmap)});
  return picture;
}

const Bitmap* Picture::Pixels() const { return look_ ? look_->bitmap.get() : nullptr; }

Picture Picture::Painted(const Paints& paints) const {
  if (!look_ || Pixels() || paints.empty()) return *this;
  // A figure's paints are many and a picture uses a few: only those are looked up.
  Paints chosen;
  for (const std::string& name : PaintsOf(*look_->symbol)) {
    if (const auto given = paints.find(name); given != paints.end()) {
      chosen.emplace(name, given->second);
    } else if (const auto own = look_->paints.find(name); own != look_->paints.end()) {
      chosen.emplace(*own);
    }
  }
  if (chosen == look_->paints) return *this;
  return Picture(*look_->symbol, std::move(chosen));
}

const std::string& Picture::Name() const {
  static const std::string none;
  return look_ && !Pixels() ? look_->symbol->name : none;
}

Box Picture::Bounds() const {
  if (!look_) return {};
  if (Pixels()) return {Vec2(0), Pixels()->Size() / kSvgUnitsPerUnit};
  const Box& box = look_->symbol->viewBox;
  return {Vec2(box.min.x, -box.max.y) / kSvgUnitsPerUnit, Vec2(box.max.x, -box.min.y) / kSvgUnitsPerUnit};
}

std::vector<std::string> Picture::ToSvg(int width, int height, int rows) const {
  const Box& box = look_->symbol->viewBox;
  const Vec2 scale = Vec2(width, height) / box.Size();
  const std::string body = Flatten(*look_->symbol, look_->paints).body;
  std::vector<std::string> documents;
  for (int top = 0; top < height; top += rows) {
    documents.push_back(fmt::format(
        R"svg(<svg width="{}" height="{}"><g transform="translate(0 {}) scale({} {}) translate({} {})">{}</g></svg>)svg",
        width, std::min(rows, height - top), -top, scale.x, scale.y, -box.min.x, -box.min.y, body));
  }
  return documents;
}

void ReadPlain(const Value& value, Picture& out) {
  Paints paints;
  if (value.IsMap()) value.AllowOnly({"picture", "paint"});
  if (const Value* paint = value.Find("paint")) ReadPlain(*paint, paints);
  const Value& name = value.IsMap() ? value.At("picture") : value;
  try {
    out = name.IsNull() ? Picture() : Picture::Load(name.Text(), name.Folder(), paints);
  } catch (const ContentError&) {
    throw;
  } catch (const std::runtime_error& unknown) {
    name.Fail(unknown.what());
  }
}

}  // namespace Engine
