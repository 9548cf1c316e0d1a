/*
 * Reads the walkthroughs of a content document into Walkthrough and Step values. One Reader is
 * handed down through the levels of the document, so a fault in one step does not stop the reading
 * of the next, and all faults are thrown together at the end. Step::Parse splits a step into words
 * and compares them with a row of patterns; the first that fits decides the kind.
 */
#include "tools/walk/walkthrough.h"

#include <fmt/core.h>

namespace Tools {

using namespace Engine;

namespace {

constexpr std::string_view kOptional = " (optional)";
constexpr float kSwipeLength = 2, kRubSeconds = 3;

// Split at spaces; a text in quotes is one word, and keeps them.
std::vector<std::string> WordsOf(std::string_view text) {
  std::vector<std::string> words;
  for (size_t start = 0; (start = text.find_first_not_of(' ', start)) != text.npos;) {
    // In `tap "Play again"` the search for a space starts at the closing quote, so the space
    // inside is passed over. If that quote is missing, the rest of the text is one word.
    const size_t end = text.find(' ', text[start] == '"' ? text.find('"', start + 1) : start);
    words.emplace_back(text.substr(start, end - start));
    start = end;
  }
  return words;
}

Vec2 Direction(const Value& word) {
  const std::pair<std::string_view, Vec2> directions[] = {
      {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};
  for (const auto& [name, direction] : directions) {
    if (word.text == name) return direction;
  }
  word.Fail(fmt::format("'{}' is not left, right, up or down", word.text));
}

Walkthrough ReadWalkthrough(const Value& written, Reader& reader) {
  written.AllowOnly({"name", "outcome", "hints", "steps"});
  Walkthrough walkthrough{written.At("name").Text(), ReadAs<Outcome>(written.At("outcome"), reader)};
  if (const Value* hints = written.Find("hints")) Read(*hints, walkthrough.hasHints, reader);
  for (const Value& step : written.At("steps").List()) {
    // Each step has its own Try, so a bad one is left out and noted while those after it are still
    // read.
    reader.Try(step, [&] { walkthrough.steps.push_back(Step::Parse(step)); });
  }
  return walkthrough;
}

}  // namespace

EnumNames<Outcome> NamesOf(Outcome) { return {{"win", Outcome::Win}, {"lose", Outcome::Lose}}; }

Step Step::Parse(const Value& written) {
  Step step{written.Text()};
  // The ending goes before the text is split, so "tap Door (optional)" fits "tap _". The scrambled
  // replay tells moves apart by this text, so an optional step and a needed one of the same
  // wording are one move there.
  step.isOptional = step.text.ends_with(kOptional);
  if (step.isOptional) step.text.resize(step.text.size() - kOptional.size());

  const std::vector<std::string> words = WordsOf(step.text);
  // "_" stands for any one word, and the number of words must agree too: "rub _ on _" does not
  // accept a step that goes on with "for 5".
  const auto reads = [&](std::string_view form) {
    return std::ranges::equal(words, WordsOf(form), [](const auto& word, const auto& wanted) {
      return wanted == "_" || word == wanted;
    });
  };
  const auto number = [&](size_t index) { return written.Scalar(words[index]).Number(); };
  const auto become = [&](Kind kind, std::string subject = {}, std::string destination = {}) {
    step.kind = kind;
    step.subject = std::move(subject);
    step.destination = std::move(destination);
  };

  if (reads("tap _")) {
    become(Kind::Tap, words[1]);
  } else if (reads("drag _ to _")) {
    become(Kind::Drag, words[1], words[3]);
  } else if (reads("drag _ by _ _")) {
    become(Kind::Drag, words[1]);
    step.offset = {number(3), number(4)};
  } else if (reads("swipe _ _")) {
    become(Kind::Swipe, words[1]);
    // "swipe Box left" gives {-1, 0} times 2, which is {-2, 0}.
    step.offset = Direction(written.Scalar(words[2])) * kSwipeLength;
  } else if (reads("rub _ on _") || reads("rub _ on _ for _")) {
    become(Kind::Rub, words[1], words[3]);
    // Four words mean that no time was written, so it is 3 seconds; in "rub A on B for 5" the
    // number is word 5, counted from 0.
    step.seconds = words.size() > 4 ? number(5) : kRubSeconds;
  } else if (reads("pan to _")) {
    become(Kind::Pan, {}, words[2]);
  } else if (reads("pan by _ _")) {
    become(Kind::Pan);
    step.offset = {number(2), number(3)};
  } else if (reads("wait _")) {
    // The kind is left alone, since a new step is a Wait already.
    step.seconds = number(1);
  } else {
    written.Fail(fmt::format("'{}' is no step; docs/walkthroughs.md lists them", written.text));
  }
  return step;
}

std::vector<Walkthrough> LoadWalkthroughs(const std::string& name) {
  const std::shared_ptr<const Value> document = LoadDocument(name);
  std::vector<Walkthrough> all;
  Reader reader;
  for (const Value& written : document->List()) {
    reader.Try(written, [&] { all.push_back(ReadWalkthrough(written, reader)); });
  }
  reader.ThrowIfFaulty();
  return all;
}

}  // namespace Tools
