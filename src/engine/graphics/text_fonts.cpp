#include "engine/graphics/text_fonts.h"

#include <SDL2/SDL_ttf.h>
#include <fmt/core.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/run_local.h"
#include "engine/platform/files.h"

#include "engine/scene/content.h"

namespace Engine {
namespace {

// Lines are measured at one size, so that they break alike on every screen.
constexpr float kMeasuringSize = 256;
// Font sizes are whole points; at this resolution a point is an eighth of a pixel.
constexpr int kPointsPerPixel = 8;
constexpr int kResolution = 72 / kPointsPerPixel;

class Face {
 public:
  Face(std::string file, int index, const char* script)
      : file_(std::move(file)), index_(index), script_(script) {}

  bool Has(UChar32 character) { return TTF_GlyphIsProvided32(Measuring(), character) != 0; }

  float Measure(const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(Measuring(), text.c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
  }

  void Draw(const std::string& text, float size, int x, int baseline, Coverage& target) {
    if (!drawing_) drawing_ = Open(TTF_HINTING_LIGHT_SUBPIXEL);
    Resize(drawing_.get(), size);
    // The shaded form is one byte a pixel, and that byte is the coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> run(
        TTF_RenderUTF8_Shaded(drawing_.get(), text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}),
        SDL_FreeSurface);
    if (!run) return;  // nothing but characters without width
    const int top = baseline - TTF_FontAscent(drawing_.get());
    for (int row = std::max(0, -top); row < std::min(run->h, target.height - top); ++row) {
      const auto* source = static_cast<const std::uint8_t*>(run->pixels) + row * run->pitch;
      for (int column = std::max(0, -x); column < std::min(run->w, target.width - x); ++column) {
        std::uint8_t& ink = target.ink[(top + row) * target.width + x + column];
        ink = std::max(ink, source[column]);
      }
    }
  }

 private:
  using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  static void Resize(TTF_Font* font, float size) {
    const int points = std::max<int>(kPointsPerPixel, std::lround(size * kPointsPerPixel));
    TTF_SetFontSizeDPI(font, points, kResolution, kResolution);
  }

  Font Open(int hinting) {
    if (!TTF_WasInit()) TTF_Init();
    // A small face is read whole, so that loading a glyph is not a seek and a read of the file; the
    // collection of Han faces is far too large for that, and is read as it is needed.
    constexpr std::uintmax_t kReadWholeUpTo = 4 << 20;
    std::error_code unknown;
    if (bytes_.empty() && std::filesystem::file_size(file_, unknown) <= kReadWholeUpTo && !unknown)
      bytes_ = ReadFile(file_);
    SDL_RWops* source = bytes_.empty() ? SDL_RWFromFile(file_.c_str(), "rb")
                                       : SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    Font font(source ? TTF_OpenFontIndexRW(source, 1, 16, index_) : nullptr, TTF_CloseFont);
    if (!font) throw std::runtime_error(fmt::format("Cannot open the font {}: {}", file_, TTF_GetError()));
    TTF_SetFontHinting(font.get(), hinting);
    TTF_SetFontScriptName(font.get(), script_);
    return font;
  }

  TTF_Font* Measuring() {
    if (!measuring_) {
      measuring_ = Open(TTF_HINTING_NONE);
      Resize(measuring_.get(), kMeasuringSize);
    }
    return measuring_.get();
  }

  std::string file_;
  int index_;
  const char* script_;
  std::string bytes_;  // of the file, when it is read whole; before the fonts, which read from it
  Font measuring_{nullptr, TTF_CloseFont}, drawing_{nullptr, TTF_CloseFont};
};

struct Library {
  Face bold{SharedFile("fonts/bold.ttf"), 0, "Latn"};
  Face extraBold{SharedFile("fonts/extra-bold.ttf"), 0, "Latn"};
  Face thai{SharedFile("fonts/thai.ttf"), 0, "Thai"};
  Face japanese{SharedFile("fonts/cjk.ttc"), 0, "Hani"};
  Face korean{SharedFile("fonts/cjk.ttc"), 1, "Hang"};
  Face chinese{SharedFile("fonts/cjk.ttc"), 2, "Hani"};
};

struct Language {
  std::string code = "en";
};

Library& TheLibrary() {
  static Library library;
  return library;
}

// Null when no font has the character.
Face* FaceFor(UChar32 character, FontWeight weight) {
  Library& fonts = TheLibrary();
  Face* main = weight == FontWeight::Bold ? &fonts.bold : &fonts.extraBold;
  const std::string& language = TextLanguage();
  Face* han = language == "ja" ? &fonts.japanese : language == "ko" ? &fonts.korean : &fonts.chinese;
  for (Face* face : {main, &fonts.thai, han}) {
    if (face->Has(character)) return face;
  }
  return nullptr;
}

// Calls `visit` with each character that takes part in drawing, and its bytes.
template <class Visitor>
void ForEachCharacter(std::string_view text, Visitor visit) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t end = 0; end < length;) {
    const std::int32_t start = end;
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(bytes, end, length, character);
    if (u_iscntrl(character)) continue;
    visit(character, text.substr(start, end - start));
  }
}

// A stretch of a line that one face draws.
struct Run {
  Face* face;
  std::string text;
};

std::vector<Run> SplitIntoRuns(std::string_view line, FontWeight weight) {
  std::vector<Run> runs;
  ForEachCharacter(line, [&](UChar32 character, std::string_view bytes) {
    Face* face = FaceFor(character, weight);
    if (!face) face = &TheLibrary().bold;  // which draws its empty box
    if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
    runs.back().text += bytes;
  });
  return runs;
}

}  // namespace

void SetTextLanguage(std::string_view code) { RunLocal<Language>().code = code.substr(0, code.find('-')); }

const std::string& TextLanguage() {
  static const Language outsideARun;
  return (RunScope::IsOpen() ? RunLocal<Language>() : outsideARun).code;
}

// Every layout measures each of its words and lines, and a text is laid out again whenever its rectangle
// or its words change, so the lengths are kept. They hang on the faces chosen, so on the language too.
float Fonts::Measure(std::string_view line, FontWeight weight) {
  constexpr size_t kLengthsKept = 4096;
  static std::unordered_map<std::string, float> lengths;
  std::string key = fmt::format("{}/{}/", TextLanguage(), static_cast<int>(weight));
  key += line;
  if (const auto known = lengths.find(key); known != lengths.end()) return known->second;
  float length = 0;
  for (const Run& run : SplitIntoRuns(line, weight)) length += run.face->Measure(run.text);
  if (lengths.size() >= kLengthsKept) lengths.clear();
  lengths.emplace(std::move(key), length);
  return length;
}

bool Fonts::HaveGlyphsFor(std::string_view text) {
  bool all = true;
  ForEachCharacter(text, [&](UChar32 character, std::string_view) {
    all = all && FaceFor(character, FontWeight::Bold) != nullptr;
  });
  return all;
}

void Fonts::Draw(std::string_view line, FontWeight weight, float size, float x, int baseline,
                 Coverage& target) {
  for (const Run& run : SplitIntoRuns(line, weight)) {
    run.face->Draw(run.text, size, static_cast<int>(std::lround(x)), baseline, target);
    x += run.face->Measure(run.text) * size;
  }
}

}  // namespace Engine
