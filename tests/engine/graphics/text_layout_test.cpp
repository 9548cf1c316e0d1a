/*
 * Lays out text in a box at size 50 and checks line breaks, shrinking, missing glyphs, weights and
 * the drawn coverage. `LayOut` gives the lines, bounds and fit, and `Ink` goes a step further and
 * rasterises them. The language set by `SetTextLanguage` affects breaks and glyph forms, so the
 * tests that depend on it set it before laying out.
 */
#include "engine/graphics/text_layout.h"

#include <gmock/gmock.h>

#include "engine/core/run_local.h"
#include "engine/graphics/text_fonts.h"

namespace Engine {
namespace {

class TextLayoutTest : public testing::Test {
 protected:
  RunScope run;

  static TextLayout LayOut(std::string_view text, Vec2 room) {
    return LayOutText(text, {.size = 50}, Box::Around({0, 0}, room));
  }
  static std::vector<std::uint8_t> Ink(std::string_view text) {
    return RasteriseText(LayOut(text, {500, 100}), 1).coverage.ink;
  }
};

TEST_F(TextLayoutTest, BreaksLinesWhereEachLanguageAllows) {
  const struct {
    const char *language, *text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"en", "Get them out of the house on time", 720, {"Get them out of", "the house on time"}},
      {"en", "One\n\nTwo", 900, {"One", "", "Two"}},
      {"th", "แมวอยู่ที่ไหน", 200, {"แมวอยู่", "ที่ไหน"}},
      {"ja", "だれか鍵を見なかった？", 420, {"だれか鍵を", "見なかった？"}},
      {"zh", "钥匙在哪？", 210, {"钥匙在", "哪？"}},
      {"ko", "내 고양이들을 찾아요", 330, {"내 고양이들을", "찾아요"}},
  };
  for (const auto& [language, text, width, expected] : cases) {
    SetTextLanguage(language);
    std::vector<std::string> lines;
    for (const auto& line : LayOut(text, {width, 900}).lines) lines.push_back(line.text);
    EXPECT_EQ(lines, expected);
  }
}

TEST_F(TextLayoutTest, ShrinksToFitAndReportsWhatCannot) {
  EXPECT_EQ(LayOut("Next", {300, 70}).fit.scale, 1);

  const TextLayout shrunk = LayOut("Alle Level freischalten", {400, 70});
  EXPECT_LT(shrunk.fit.scale, 0.9f);
  EXPECT_FALSE(shrunk.fit.overflowed);
  // Shrinking has to stop close below the 400 available: a width under 380 would mean text smaller
  // than it need be.
  EXPECT_THAT(shrunk.bounds.Size().x, testing::AllOf(testing::Gt(380), testing::Le(400)));

  const TextFit hopeless = LayOut("Donaudampfschifffahrt", {100, 70}).fit;
  EXPECT_TRUE(hopeless.overflowed);
  // The scale goes no lower than half here, and what still does not fit is reported, not shrunk
  // further.
  EXPECT_EQ(hopeless.scale, 0.5f);
}

TEST_F(TextLayoutTest, FindsAFontForEveryScriptOfTheGameAndTellsWhenThereIsNone) {
  EXPECT_FALSE(LayOut("Đường\nёж ด่าน 12 猫 ねこ 고양이…", {900, 900}).fit.missingGlyph);
  EXPECT_TRUE(LayOut("cat \U0001F408", {900, 900}).fit.missingGlyph);
}

TEST_F(TextLayoutTest, DrawsHanCharactersInTheFormOfTheLanguage) {
  SetTextLanguage("ja");
  // Both languages use the same code point, so only the choice of glyph can make the ink differ.
  const auto japanese = Ink("直");
  SetTextLanguage("zh-CN");
  EXPECT_NE(Ink("直"), japanese);
}

TEST_F(TextLayoutTest, MeasuresEachWeightInItsOwnFont) {
  const float bold = Fonts::Measure("Wallpaper", FontWeight::Bold);
  const float extraBold = Fonts::Measure("Wallpaper", FontWeight::ExtraBold);
  EXPECT_GT(extraBold, bold);
  // Asked again after the other weight, the first answer must still hold; mixing up the two would
  // show here.
  EXPECT_EQ(Fonts::Measure("Wallpaper", FontWeight::Bold), bold);
  EXPECT_EQ(Fonts::Measure("Wallpaper", FontWeight::ExtraBold), extraBold);
}

// Lines are measured word by word, with the spaces added; drawn, each is shaped whole. The two must agree, or
// centred lines would stand off centre and a line that was found to fit would not.
TEST_F(TextLayoutTest, ALineIsAsLongAsItsWordsShapedWhole) {
  const std::pair<const char*, const char*> cases[] = {
      {"en", "WAVE to Tom, AVA and Lya at the Yacht Club"},
      {"ru", "Тётя Валя уже в пути"},
      {"th", "แมวอยู่ที่ไหนนะ ไปหากัน"},
      {"ja", "だれか鍵を見なかった？"},
  };
  for (const auto& [language, text] : cases) {
    SetTextLanguage(language);
    for (const auto& line : LayOut(text, {400, 900}).lines) {
      // `Measure` answers for size 1, so its result is multiplied by the size of 50; the two
      // lengths may differ by 1.5 pixels.
      EXPECT_NEAR(line.length, Fonts::Measure(line.text, FontWeight::Bold) * 50, 1.5f) << line.text;
    }
  }
}

TEST_F(TextLayoutTest, SurvivesEmptyAndMalformedText) {
  EXPECT_THAT(Ink(""), testing::Each(0));
  // Neither byte after the a forms valid UTF-8, yet the text must still leave full ink somewhere.
  EXPECT_THAT(Ink("a\xFF\xC3"), testing::Contains(255));
}

}  // namespace
}  // namespace Engine
