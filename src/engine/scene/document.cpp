// Turns YAML text into Values. The parser's events are used directly, which is faster than its own tree.
#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/run_local.h"
#include "engine/scene/content.h"
#include "engine/scene/value.h"

namespace Engine {
namespace {

// Far above any real file; they stop a few nested aliases from filling the memory or the stack.
constexpr size_t kMostAliasedValues = 200'000;
constexpr size_t kDeepestNesting = 100;

// Counts the value and everything below it. A map of a: 1 and b: [2, 3] gives 5: the map, the 1,
// the list and its two numbers.
size_t CountValues(const Value& value) {
  size_t count = 1;
  for (const Value& item : value.items) count += CountValues(item);
  return count;
}

// Builds one tree from the parser's events. Maps and lists that have begun but not ended lie on
// the stack open_, the innermost last. A finished value goes through Place into the innermost one,
// or becomes the root when none is open.
class TreeBuilder final : public YAML::EventHandler {
 public:
  explicit TreeBuilder(std::string_view file) : file_(file) { root.file = file; }

  Value root;

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    Place(At(mark, Value::Kind::Null), anchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                const std::string& text) override {
    // Tags are ignored and the text is kept as written, quoted or not; whoever reads the field
    // decides on its type.
    Place(At(mark, Value::Kind::Null).Scalar(text), anchor);
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    const auto anchored = anchors_.find(anchor);
    // An anchor is recorded only when its value is complete, so an alias inside that value finds
    // nothing.
    if (anchored == anchors_.end()) At(mark, Value::Kind::Null).Fail("an alias stands inside its own anchor");
    // An alias copies the whole tree, so sizes multiply. If one list has 9 scalars and a second
    // holds 9 aliases of it, those add 90; 9 aliases of the second add 819 more. The total is
    // checked before the copy is made.
    aliasedValues_ += CountValues(anchored->second);
    if (aliasedValues_ > kMostAliasedValues) At(mark, Value::Kind::Null).Fail("too many aliased values");
    Place(anchored->second, YAML::NullAnchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    Open(At(mark, Value::Kind::List), anchor);
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    Open(At(mark, Value::Kind::Map), anchor);
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

 private:
  struct Unfinished {
    Value value;
    YAML::anchor_t anchor;
    std::optional<Value> key;  // read, and waiting for its value
  };

  Value At(const YAML::Mark& mark, Value::Kind kind) const {
    // The parser counts lines from 0.
    return {kind, {}, {}, {}, file_, mark.line + 1};
  }

  void Open(Value value, YAML::anchor_t anchor) {
    if (open_.size() >= kDeepestNesting) value.Fail("nested too deeply");
    open_.push_back({std::move(value), anchor, {}});
  }

  // Finishes the innermost map or list and hands it to the one around it. A "<<" entry serves as
  // the base and the map's own entries go over it, wherever "<<" stood: a base of a: 1, b: 2 with
  // an own b: 3 gives a: 1, b: 3.
  void Close() {
    Unfinished closed = std::move(open_.back());
    open_.pop_back();
    if (const Value* base = closed.value.Find("<<")) {
      // Copied first, because `base` points into the items that the next line erases from.
      Value merged = *base;
      std::erase_if(closed.value.items, [](const Value& entry) { return entry.key == "<<"; });
      if (!merged.IsMap()) merged.Fail("'<<' expects a map");
      merged.Merge(closed.value);
      closed.value = std::move(merged);
    }
    Place(std::move(closed.value), closed.anchor);
  }

  void Place(Value value, YAML::anchor_t anchor) {
    // A map merged in Close began as a copy of its "<<" entry and brings that key along.
    value.key.clear();
    // Stored before a key is set below, so an alias can place the value under another key.
    if (anchor != YAML::NullAnchor) anchors_[anchor] = value;
    if (open_.empty()) {
      root = std::move(value);
      return;
    }
    Unfinished& holder = open_.back();
    if (holder.value.IsMap()) {
      // In a map the values arrive by turns as key and content. The first is held back, after a
      // check that the map does not have it yet.
      if (!holder.key) {
        if (holder.value.Find(value.Text())) value.Fail(fmt::format("'{}' is given twice", value.text));
        holder.key = std::move(value);
        return;
      }
      value.key = std::move(holder.key->text);
      // Errors then point to the key's line, even when its content starts further down.
      value.line = holder.key->line;
      // Without this the next key would be taken for content.
      holder.key.reset();
    }
    holder.value.items.push_back(std::move(value));
  }

  std::string_view file_;
  std::vector<Unfinished> open_;
  std::map<YAML::anchor_t, Value> anchors_;
  size_t aliasedValues_ = 0;
};

Value Parse(const std::string& path) {
  // The builder keeps only a view of the name. A set never moves its elements, and this one lasts
  // until the program ends, so the view stays valid.
  static std::set<std::string> fileNames;
  TreeBuilder builder(*fileNames.insert(path).first);
  std::istringstream text(Content::Read(path));
  try {
    // Reads the first document of the text only. Empty text leaves the root as it was made.
    YAML::Parser(text).HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    throw ContentError({fmt::format("{}:{}: {}", path, error.mark.line + 1, error.msg)});
  }
  return std::move(builder.root);
}

// Kept per run; the comparison lets a string_view be looked up without making a string.
struct Documents {
  std::map<std::string, std::shared_ptr<const Value>, std::less<>> byName;
};

}  // namespace

// Parses a file once and then shares the same tree. A failure throws before anything is stored, so
// the next call tries again. The cache does not look at Content::Revision(); changed files show
// only after ForgetDocuments.
std::shared_ptr<const Value> LoadDocument(std::string_view name) {
  auto& documents = RunLocal<Documents>().byName;
  if (const auto known = documents.find(name); known != documents.end()) return known->second;
  auto document = std::make_shared<const Value>(Parse(std::string(name) + ".yaml"));
  documents.emplace(name, document);
  return document;
}

// Trees still held elsewhere live on through their shared_ptr.
void ForgetDocuments() { RunLocal<Documents>().byName.clear(); }

}  // namespace Engine
