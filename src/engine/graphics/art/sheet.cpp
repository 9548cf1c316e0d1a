/*
 * Scans an SVG text once for its top-level symbols and keeps the resulting sheets in a cache. The
 * free FindSymbol splits a picture's name into sheet and id, fetches the sheet from one of two
 * maps and returns a pointer that keeps the whole sheet alive. Ordinary sheets are checked against
 * the content's revision, props are not. ForgetUnused judges by the reference counts, so a held
 * symbol protects its sheet.
 */
#include "engine/graphics/art/sheet.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "engine/graphics/art/props.h"
#include "engine/scene/content.h"

namespace Engine {

Sheet::Sheet(std::string name, Markup markup) : name_(std::move(name)), markup_(std::move(markup)) {
  root_ = markup_.TagAt(0).value_or(Tag{});
  if (root_.name != "svg" || root_.closes) markup_.Fail(0, "a sheet must be an <svg> with symbols");
  // EndOf steps over a whole element, so only the direct children of the root are seen here, and a
  // symbol nested in a group is not listed.
  for (std::size_t at = root_.end;;) {
    const std::optional<Tag> tag = markup_.TagAt(at);
    if (!tag) markup_.Fail(root_.begin, "<svg> is not closed");
    if (!tag->opens && tag->name == "svg") break;
    if (!tag->opens) markup_.Fail(tag->begin, fmt::format("</{}> closes nothing", tag->name));
    at = markup_.EndOf(*tag);
    if (tag->name != "symbol") continue;
    const std::string_view id = (*tag)["id"];
    if (id.empty()) markup_.Fail(tag->begin, "a symbol needs an id");
    // Only the symbols listed so far are searched, which is enough to catch a repeated id.
    if (FindSymbol(id)) markup_.Fail(tag->begin, fmt::format("a second symbol '{}'", id));
    const std::vector<float> box = markup_.Numbers(*tag, "viewBox", 4);
    const Box viewBox{{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
    if (viewBox.Empty()) markup_.Fail(tag->begin, fmt::format("the viewBox of '{}' is empty", id));
    // The symbol points back at this sheet, so a sheet must stay where it was built; that is why
    // it cannot be copied.
    symbols_.push_back({this, fmt::format("{}/{}", name_, id), *tag, viewBox});
  }
}

namespace {

struct Known {
  std::shared_ptr<const Sheet> sheet;
  // Stays -1 until a file has been read.
  int revision = -1;
};

struct Sheets {
  std::map<std::string, Known, std::less<>> byName;
  std::map<std::string, std::shared_ptr<const Sheet>, std::less<>> props;
};

// Sheets are read and forgotten on the main thread only.
Sheets& Cache() {
  static Sheets sheets;
  return sheets;
}

std::shared_ptr<const Sheet> PropSheet(std::string_view id) {
  auto& props = Cache().props;
  auto known = props.find(id);
  // MakePropSheet runs before the insertion, so a prop that throws leaves no entry behind and is
  // tried again next time.
  if (known == props.end()) known = props.emplace(id, MakePropSheet(id)).first;
  return known->second;
}

}  // namespace

std::shared_ptr<const Sheet> Sheet::Find(std::string_view name) {
  auto& byName = Cache().byName;
  auto entry = byName.find(name);
  if (entry == byName.end()) entry = byName.emplace(name, Known{}).first;
  Known& known = entry->second;
  if (known.revision == Content::Revision()) return known.sheet;
  for (const std::string& file : {fmt::format("{}.svg", name), fmt::format("art/{}.svg", name)}) {
    if (!Content::Exists(file)) continue;
    // If the text is malformed, the constructor throws before the old sheet or the revision is
    // replaced, so the next call reads the file again.
    Markup markup{file, Content::Read(file)};
    // A sheet that is replaced lives on in the pictures that hold it.
    if (!known.sheet || known.sheet->Source().text != markup.text) {
      known.sheet = std::make_shared<const Sheet>(std::string(name), std::move(markup));
    }
    // Set even when the text was the same, which spares further reads at this revision. A missing
    // sheet never gets here and is looked for on every call.
    known.revision = Content::Revision();
    return known.sheet;
  }
  return nullptr;
}

void Sheet::ForgetUnused() {
  Sheets& cache = Cache();
  // A name without a file has a null sheet with a count of 0, so it goes too.
  std::erase_if(cache.byName, [](const auto& entry) { return entry.second.sheet.use_count() <= 1; });
  std::erase_if(cache.props, [](const auto& entry) { return entry.second.use_count() == 1; });
}

const Symbol* Sheet::FindSymbol(std::string_view id) const {
  for (const Symbol& symbol : symbols_) {
    // Skips the sheet's name and the slash: 10 characters of "furniture/stool".
    if (std::string_view(symbol.name).substr(name_.size() + 1) == id) return &symbol;
  }
  return nullptr;
}

std::optional<Tag> Sheet::FindElement(std::string_view id, const Symbol& near) const {
  const std::pair<std::size_t, std::size_t> ranges[] = {{near.tag.end, markup_.EndOf(near.tag)},
                                                        {root_.end, markup_.text.size()}};
  for (const auto& [begin, end] : ranges) {
    // Goes from tag to tag, not from element to element, so nested ones are found as well. `near`
    // must belong to this sheet, as its offsets are used on this text.
    for (auto tag = markup_.TagAt(begin); tag && tag->begin < end; tag = markup_.TagAt(tag->end)) {
      if (!id.empty() && (*tag)["id"] == id) return tag;
    }
  }
  return std::nullopt;
}

std::shared_ptr<const Symbol> FindSymbol(std::string_view name, std::string_view fromFolder) {
  const std::size_t slash = name.rfind('/');
  // Without a slash, npos + 1 wraps to 0 and the whole name is the id. "levels/12-keys/art/door"
  // gives the sheet "levels/12-keys/art" and the id "door".
  const std::string_view id = name.substr(slash + 1);
  std::string sheetName = fromFolder.empty() ? "art" : fmt::format("{}/art", fromFolder);
  if (slash != std::string_view::npos) sheetName = name.substr(0, slash);
  const std::shared_ptr<const Sheet> sheet = sheetName == "props" ? PropSheet(id) : Sheet::Find(sheetName);
  // The pointer aims at the symbol but shares the count of the sheet.
  if (const Symbol* symbol = sheet ? sheet->FindSymbol(id) : nullptr) return {sheet, symbol};
  const std::string reason = sheet ? fmt::format("{} has no symbol '{}'", sheet->Source().file, id)
                                   : fmt::format("there is no sheet {}.svg", sheetName);
  throw std::runtime_error(fmt::format("unknown picture '{}': {}", name, reason));
}

}  // namespace Engine
