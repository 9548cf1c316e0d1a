/*
 * Finds objects by name as seen from the object being read, and gathers faults so that reading can
 * go on past them. Try stores what a step throws, and postponed steps pass through it too.
 * ThrowIfFaulty throws everything gathered as one ContentError, so it has to come after
 * RunPostponed, or the faults of postponed steps are missed.
 */
#include "engine/scene/reader.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/run_local.h"

namespace Engine {
namespace {

// Whether the names of `path` are found above the object in that order, not necessarily next to each other.
bool LiesBelow(const Object& object, std::string_view path) {
  // For an object under House > Floor > Hall, the path `House/Hall` first loses Hall, passes Floor
  // by, then loses House; nothing is left, so it matches.
  for (const Object* above = object.Parent(); above && !path.empty(); above = above->Parent()) {
    const size_t slash = path.rfind('/');
    if (above->name == path.substr(slash + 1))
      path = path.substr(0, slash == std::string_view::npos ? 0 : slash);
  }
  return path.empty();
}

}  // namespace

void Reader::AddObject(Object& object) {
  objects_.push_back(&object);
  byName_.emplace(object.name, &object);
}

Object& Reader::FindObject(const Value& name) const {
  const std::string_view path = name.Text();
  if (self && path == "self") return *self;
  if (self && path == "parent" && self->Parent()) return *self->Parent();

  const size_t slash = path.rfind('/');
  std::vector<Object*> matches;
  for (auto [entry, end] = byName_.equal_range(path.substr(slash + 1)); entry != end; ++entry) {
    if (slash == std::string_view::npos || LiesBelow(*entry->second, path.substr(0, slash))) {
      matches.push_back(entry->second);
    }
  }
  if (matches.empty()) name.Fail(fmt::format("unknown object '{}'", path));

  // Climbs from `self` to the first scope that holds a match and drops the matches outside it: a
  // Door in the same room wins over one next door. If two remain, the name is ambiguous.
  for (const Object* scope = self; scope; scope = scope->Parent()) {
    const auto isOutside = [scope](const Object* match) { return !match->IsWithin(*scope); };
    if (std::ranges::all_of(matches, isOutside)) continue;
    std::erase_if(matches, isOutside);
    break;
  }
  if (matches.size() > 1) {
    name.Fail(fmt::format("'{}' may be {} or {}", path, matches[0]->Path(), matches[1]->Path()));
  }
  return *matches.front();
}

void Reader::Try(const Value& where, const std::function<void()>& step) {
  try {
    step();
  } catch (const ContentError& error) {
    faults_.insert(faults_.end(), error.faults.begin(), error.faults.end());
  } catch (const std::exception& error) {
    faults_.emplace_back(ContentError(where, error.what()).what());
  }
}

void Reader::Later(const Value& where, std::function<void()> step) {
  // `self` is stored because it will have moved on by the time the step runs.
  postponed_.push_back({where.Scalar({}), self, std::move(step)});
}

void Reader::RunPostponed() {
  while (!postponed_.empty()) {
    // The batch is taken out first, since a step may call Later and grow the queue; the outer loop
    // then runs those additions.
    for (const Postponed& postponed : std::exchange(postponed_, {})) {
      self = postponed.self;
      Try(postponed.where, postponed.step);
    }
  }
}

void Reader::ThrowIfFaulty() {
  if (!faults_.empty()) throw ContentError(std::move(faults_));
}

void NoteTranslatable(const std::string& text, const Value& where) {
  if (!text.empty()) RunLocal<TextListener>().OnText(text, where);
}

void Validation::Require(bool condition, std::string_view message) {
  if (!condition) reader_.Try(where_, [&] { where_.Fail(message); });
}

}  // namespace Engine
