#include "game/foundation/utils/text.h"

#include <gmock/gmock.h>

#include "game/foundation/bad_word_extension.h"
#include "game/foundation/d_logger.h"
#include "game/foundation/quality/quality_manager.h"
#include "game/foundation/utils/color.h"
#include "game/foundation/utils/diagnostics.h"
#include "game/foundation/utils/identifiers.h"
#include "support/stage.h"

namespace Corvel::Utils::Utils {

using namespace BadWordExtension;
using testing::ElementsAre;
using testing::MatchesRegex;

TEST(BadWords, AreFoundThroughPunctuationAndCaseAndTakenLiterally) {
  Testing::Stage stage;
  EXPECT_FALSE(IsContainBadwords("bad"));
  EXPECT_EQ(FilterBadwords("bad"), "bad");

  Init({"bad", "c++", "a(", "x.y", "đần", ""});
  Init({});
  const std::pair<std::string, std::string> cases[] = {{"so B.A.D.! yes", "so *beep* yes"},
                                                       {"badge abad ébad", "*beep*ge abad ébad"},
                                                       {"b[a]d", "b[a]d"},
                                                       {"c++ ccc", "*beep* ccc"},
                                                       {"a( a", "*beep* a"},
                                                       {"x.y xzy", "*beep* xzy"},
                                                       {"Đ-Ầ-N", "*beep*"},
                                                       {"", ""}};
  for (const auto& [text, filtered] : cases) {
    EXPECT_EQ(FilterBadwords(text), filtered);
    EXPECT_EQ(IsContainBadwords(text), text != filtered) << text;
  }
  EXPECT_EQ(AddRegex("+"), R"(\b(\+(["!#$%&'()*+,./:;<=>?@\^_`~-]*))\b?)");

  std::string handedOver;
  Object::Create("Host").Add<Component>().StartRoutine(
      DoFilterBadWords("too bad", Unowned([&](const std::string& text) { handedOver = text; })));
  EXPECT_EQ(handedOver, "too *beep*");
}

TEST(BadWords, AcceptedCharactersAreComparedWholeAndNotByByte) {
  for (const char* text : {"", "Xin chào các bạn 12"}) EXPECT_TRUE(IsMatchAcceptChars(text)) << text;
  // Both bytes of "ü" occur in accepted letters.
  for (const char* text : {"hi!", "a@b", "ü"}) EXPECT_FALSE(IsMatchAcceptChars(text)) << text;
}

TEST(TextUtils, CropsByCharactersAndOnlyWhereThatIsShorter) {
  EXPECT_EQ(CropString("0123456789", 7), "0123456789");
  EXPECT_EQ(CropString("0123456789", 6), "012345...");
  EXPECT_EQ(CropString("привет", 3), "привет");
  EXPECT_EQ(CropString("a😀bcdef", 2), "a😀...");
}

TEST(TextUtils, AnUnknownEnumNameGivesTheDefault) {
  LogCapture log;
  EXPECT_EQ(ToEnum("High", QualityLevel::Medium), QualityLevel::High);
  EXPECT_EQ(ToEnum("high", QualityLevel::Medium), QualityLevel::Medium);
  EXPECT_THAT(log.warnings, ElementsAre("Not defined enum: high"));
}

TEST(ColorUtils, ReadsShortAndPrefixedTextsAndRoundTrips) {
  EXPECT_EQ(HexToColor("#FF8000", 51), (Color{1, 128 / 255.f, 0, 0.2f}));
  EXPECT_EQ(ColorToInt(HexToColor("ff8000", 0)), 0xFF8000);
  EXPECT_EQ(ColorToInt(HexToColor("F80", 255)), 0x000F80);
  EXPECT_EQ(ColorToInt(HexToColor("12345", 255)), 0x012345);
  EXPECT_EQ(ColorToInt(IntToColor(0x01A2FE)), 0x01A2FE);
  EXPECT_EQ(ColorToInt({2, -1, 0.499f}), 0xFF007F);
  EXPECT_THROW(HexToColor("#FF80G0", 255), std::invalid_argument);
}

TEST(Identifiers, HaveTheirStandardForms) {
  EXPECT_EQ(MD5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_NE(GenerateUid(), CreatLongUID());
  for (int i = 0; i < 50; ++i) {
    ASSERT_THAT(GenerateUid(),
                MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    ASSERT_THAT(CreatShortUID(), MatchesRegex("[A-Za-z0-9_-]{22}"));
  }
}

TEST(ColouredLines, PutEachPieceInItsPlace) {
  using namespace Halcyra::Scripts::Utilities;
  LogCapture log;
  DLogger::LogWarning("Ready", "Net", LogColors::Gold);
  Assert(false, "door");
  EXPECT_THAT(log.warnings, ElementsAre("<color=#FFD700>[Net]</color> Ready"));
  EXPECT_THAT(log.infos,
              ElementsAre("<b><color=#0080ff>[ASSERT]</color></b> <i><color=#ffff00>door</color></i>: "
                          "<b><color=#ff5655>FAILED</color></b>"));
}

}  // namespace Corvel::Utils::Utils
