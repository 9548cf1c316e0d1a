#include "engine/graphics/art/props.h"

#include <fmt/core.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/graphics/art/sheet.h"
#include "engine/scene/content.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// A missing or malformed file gives a value that contains nothing.
Json ReadJson(const std::string& path) { return Json::parse(std::ifstream(path), nullptr, false); }

// Null if there is none. An alias is its parent with its own properties on top.
Json FindIcon(const std::string& name) {
  if (Json icon = ReadJson(SharedFile(fmt::format("props/{}.json", name))); icon.contains("body")) {
    return icon;
  }
  // Read anew for each such prop rather than kept: parsed, the package is larger than everything else
  // that a level holds, and only props added since the last build come here.
  const Json package = ReadJson(SharedFile("prop-package.json"));
  if (!package.contains("icons")) return nullptr;
  const Json alias = package.at("aliases").value(name, Json::object());
  Json icon = package.at("icons").value(alias.value("parent", name), Json());
  if (!icon.is_null()) icon.update(alias);
  return icon;
}

}  // namespace

std::shared_ptr<const Sheet> MakePropSheet(std::string_view name) {
  const Json icon = FindIcon(std::string(name));
  if (icon.is_null()) throw std::runtime_error(fmt::format("unknown picture 'props/{}': no such prop", name));
  const std::string body = icon.at("body");
  for (const char* feature : {"clipPath", "filter", "mask"}) {
    if (body.find(fmt::format("<{}", feature)) == std::string::npos) continue;
    throw std::runtime_error(
        fmt::format("'props/{}' cannot be drawn, as it needs a {}: choose another prop", name, feature));
  }
  const Vec2 size(icon.value("width", 32.f), icon.value("height", 32.f));
  const float scale = kSvgUnitsPerUnit / std::max(size.x, size.y);
  std::string text = fmt::format(
      R"svg(<svg><symbol id="{}" viewBox="-50 -50 100 100"><g transform="scale({} {}) translate({} {})">)svg"
      "{}</g></symbol></svg>",
      name, icon.value("hFlip", false) ? -scale : scale, scale, -size.x / 2, -size.y / 2, body);
  return std::make_shared<const Sheet>("props", Markup{fmt::format("props/{}", name), std::move(text)});
}

}  // namespace Engine
