#include "engine/graphics/text_layout.h"

#include <unicode/brkiter.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

// In multiples of the font size.
constexpr float kLineHeight = 1.2f;
constexpr float kThaiLineGap = 0.2f;  // for marks stacked above and below
constexpr float kBaseline = 0.95f;    // below the top of a line; it centres the capitals
constexpr float kOverhang = 0.35f;

constexpr float kShrinkStep = 0.02f;

// What stays together on a line, with the spaces that follow it. Lengths are multiples of the font size.
struct Word {
  std::string text;
  float length, lengthWithSpaces;
  bool endsLine;
};

std::string_view Trimmed(std::string_view text) { return text.substr(0, text.find_last_not_of(" \r\n") + 1); }

icu::BreakIterator& LineBreaker() {
  static std::map<std::string, std::unique_ptr<icu::BreakIterator>> breakers;
  auto& breaker = breakers[TextLanguage()];
  if (!breaker) {
    const std::string locale = TextLanguage() == "ja" ? "ja@lb=strict;lw=phrase" : TextLanguage();
    UErrorCode status = U_ZERO_ERROR;
    breaker.reset(icu::BreakIterator::createLineInstance(locale.c_str(), status));
    if (U_FAILURE(status)) throw std::runtime_error("No rules for breaking lines in " + locale);
  }
  return *breaker;
}

// Korean may break between any two syllables, but reads far better broken at its spaces.
bool InsideKoreanWord(const icu::UnicodeString& text, int position) {
  return position < text.length() && text[position - 1] != ' ' &&
         uscript_hasScript(text.char32At(position), USCRIPT_HANGUL);
}

std::vector<Word> SplitIntoWords(std::string_view text, FontWeight weight) {
  const auto wide = icu::UnicodeString::fromUTF8(text);
  icu::BreakIterator& breaker = LineBreaker();
  breaker.setText(wide);
  const float space = Fonts::Measure(" ", weight);
  std::vector<Word> words;
  for (int start = 0, end = breaker.next(); end != icu::BreakIterator::DONE; end = breaker.next()) {
    const bool endsLine = breaker.getRuleStatus() >= UBRK_LINE_HARD;
    if (!endsLine && InsideKoreanWord(wide, end)) continue;
    std::string word;
    wide.tempSubStringBetween(start, end).toUTF8String(word);
    // Shaping is most of the cost of a layout, so the spaces after a word are added rather than shaped
    // with it; nothing kerns against a space.
    const std::string_view trimmed = Trimmed(word);
    const float length = Fonts::Measure(trimmed, weight);
    const auto spaces = std::ranges::count(std::string_view(word).substr(trimmed.size()), ' ');
    words.push_back({word, length, length + static_cast<float>(spaces) * space, endsLine});
    start = end;
  }
  return words;
}

// A text is often laid out again in other boxes (a banner grows until its notice fits, a rectangle moves),
// and splitting it is most of the work, so the words of the last few are kept.
const std::vector<Word>& WordsOf(std::string_view text, FontWeight weight) {
  constexpr size_t kTextsKept = 16;
  struct Split {
    std::string language;
    FontWeight weight;
    std::string text;
    std::vector<Word> words;
  };
  static std::deque<Split> kept;  // the latest first
  const std::string& language = TextLanguage();
  const auto same = std::ranges::find_if(kept, [&](const Split& split) {
    return split.text == text && split.weight == weight && split.language == language;
  });
  if (same != kept.end()) return same->words;
  if (kept.size() == kTextsKept) kept.pop_back();
  kept.push_front({language, weight, std::string(text), SplitIntoWords(text, weight)});
  return kept.front().words;
}

struct Paragraph {
  std::vector<std::string> lines;
  std::vector<float> lengths;  // of each line, without the spaces at its end
  float longest = 0;
};

Paragraph Wrap(const std::vector<Word>& words, float room) {
  Paragraph paragraph;
  float used = 0;
  bool lineIsOpen = false;
  for (const Word& word : words) {
    if (!lineIsOpen || used + word.length > room) {
      paragraph.lines.emplace_back();
      paragraph.lengths.emplace_back();
      used = 0;
    }
    paragraph.lines.back() += word.text;
    paragraph.lengths.back() = used + word.length;
    paragraph.longest = std::max(paragraph.longest, used + word.length);
    used += word.lengthWithSpaces;
    lineIsOpen = !word.endsLine;
  }
  return paragraph;
}

// Narrows the paragraph as far as it goes without another line, so that no word is left alone on the last.
Paragraph Balance(const std::vector<Word>& words, Paragraph paragraph) {
  while (paragraph.lines.size() > 1) {
    Paragraph narrower = Wrap(words, paragraph.longest - 0.01f);
    if (narrower.lines.size() > paragraph.lines.size() || narrower.longest >= paragraph.longest) break;
    paragraph = std::move(narrower);
  }
  return paragraph;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Box& box) {
  const std::vector<Word>& words = WordsOf(text, style.weight);
  const float pitch = kLineHeight + (TextLanguage() == "th" ? kThaiLineGap : 0);
  const Vec2 room = box.Size();

  TextLayout layout{.weight = style.weight};
  layout.fit.missingGlyph = !Fonts::HaveGlyphsFor(text);
  Paragraph paragraph;
  float height = 0;
  for (int step = 0;; ++step) {
    layout.fit.scale = std::max(style.smallest, 1 - static_cast<float>(step) * kShrinkStep);
    layout.size = style.size * layout.fit.scale;
    paragraph = Wrap(words, style.wrap ? room.x / layout.size : INFINITY);
    height = words.empty() ? 0 : (kLineHeight + pitch * (paragraph.lines.size() - 1)) * layout.size;
    layout.fit.overflowed = paragraph.longest * layout.size > room.x || height > room.y;
    if (!layout.fit.overflowed || layout.fit.scale <= style.smallest) break;
  }
  paragraph = Balance(words, std::move(paragraph));

  const Vec2 extent(paragraph.longest * layout.size, height);
  layout.bounds.min = box.min + (room - extent) * style.align;
  layout.bounds.max = layout.bounds.min + extent;
  float baseline = layout.bounds.max.y - kBaseline * layout.size;
  for (size_t index = 0; index < paragraph.lines.size(); ++index) {
    const float length = paragraph.lengths[index] * layout.size;
    const float left = box.min.x + (room.x - length) * style.align.x;
    layout.lines.push_back({std::string(Trimmed(paragraph.lines[index])), {left, baseline}, length});
    baseline -= pitch * layout.size;
  }
  return layout;
}

std::shared_ptr<const Bitmap> TextRaster::ToBitmap() const {
  auto bitmap = std::make_shared<Bitmap>(coverage.width, coverage.height);
  std::ranges::transform(coverage.ink, bitmap->pixels.begin(), [](Pixel ink) { return ink * 0x01010101u; });
  return bitmap;
}

TextRaster RasteriseText(const TextLayout& layout, float pixelsPerUnit) {
  const Vec2 margin(kOverhang * layout.size);
  const Vec2 topLeft(layout.bounds.min.x - margin.x, layout.bounds.max.y + margin.y);
  const Vec2 wanted = (layout.bounds.Size() + 2.f * margin) * pixelsPerUnit;

  Coverage coverage{static_cast<int>(std::ceil(wanted.x)), static_cast<int>(std::ceil(wanted.y))};
  coverage.ink.resize(coverage.width * coverage.height);
  for (const TextLayout::Line& line : layout.lines) {
    Fonts::Draw(line.text, layout.weight, layout.size * pixelsPerUnit,
                (line.start.x - topLeft.x) * pixelsPerUnit,
                static_cast<int>(std::lround((topLeft.y - line.start.y) * pixelsPerUnit)), coverage);
  }
  const Vec2 size = Vec2(coverage.width, coverage.height) / pixelsPerUnit;
  return {std::move(coverage), {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}}};
}

}  // namespace Engine
