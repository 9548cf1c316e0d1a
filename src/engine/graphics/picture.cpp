#include "engine/graphics/picture.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/graphics/art/flatten.h"
#include "engine/graphics/art/sheet.h"
#include "engine/graphics/bitmap.h"
#include "engine/scene/value.h"

namespace Engine {

struct Picture::Look {
  std::shared_ptr<const Symbol> symbol;  // null for a bitmap
  Paints paints;
  std::shared_ptr<const Bitmap> bitmap;
};

// What is known of a symbol that has pictures: the paints that it uses, found by flattening it once, which
// is also the check that it can be drawn, and its looks, so that pictures of the same paints share one.
// Pictures are made on the main thread only.
struct Picture::Interned {
  // Tells a symbol from one that comes later at the same address.
  std::weak_ptr<const Symbol> symbol;
  PaintNames paints;
  // Keeps the sheets that its art is copied from, so that rasterising it never reads a sheet again.
  std::vector<std::shared_ptr<const Symbol>> borrowed;
  std::vector<std::weak_ptr<const Look>> looks;

  static std::unordered_map<const Symbol*, Interned>& All() {
    static std::unordered_map<const Symbol*, Interned> all;
    return all;
  }

  static Interned& Of(const std::shared_ptr<const Symbol>& symbol) {
    auto found = All().find(symbol.get());
    if (found == All().end() || found->second.symbol.expired()) {
      FlatArt art = Flatten(*symbol, {});
      Interned fresh{symbol, std::move(art.paints), std::move(art.borrowed), {}};
      found = All().insert_or_assign(symbol.get(), std::move(fresh)).first;
    }
    return found->second;
  }
};

Picture::Picture(std::shared_ptr<const Symbol> symbol, Paints paints) {
  Interned& interned = Interned::Of(symbol);
  std::erase_if(paints, [&](const auto& paint) { return !interned.paints.contains(paint.first); });

  auto& looks = interned.looks;
  std::erase_if(looks, [](const auto& look) { return look.expired(); });
  const auto same = std::find_if(looks.begin(), looks.end(),
                                 [&](const auto& look) { return look.lock()->paints == paints; });
  if (same != looks.end()) {
    look_ = same->lock();
  } else {
    look_ = std::make_shared<Look>(Look{std::move(symbol), std::move(paints)});
    looks.push_back(look_);
  }
}

void Picture::ForgetUnused() {
  auto& all = Interned::All();
  for (auto entry = all.begin(); entry != all.end();) {
    std::erase_if(entry->second.looks, [](const auto& look) { return look.expired(); });
    entry = entry->second.looks.empty() ? all.erase(entry) : std::next(entry);
  }
  Sheet::ForgetUnused();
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
  for (const std::string& name : Interned::Of(look_->symbol).paints) {
    if (const auto given = paints.find(name); given != paints.end()) {
      chosen.emplace(name, given->second);
    } else if (const auto own = look_->paints.find(name); own != look_->paints.end()) {
      chosen.emplace(*own);
    }
  }
  if (chosen == look_->paints) return *this;
  return Picture(look_->symbol, std::move(chosen));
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
