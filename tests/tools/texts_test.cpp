/*
 * Checks that the levels' texts fit their labels, have all their glyphs and stay large enough in
 * every language. It first collects pairs of label and text, from the listener while the levels
 * load and from the AutoText labels in the built levels. It then switches through the languages
 * and measures each pair.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/unicode.h"
#include "engine/graphics/screen.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/localization/auto_text.h"
#include "game/localization/language_manager.h"
#include "game/services/game_level_data.h"
#include "tools/walk/attempt.h"

namespace Tools {
namespace {

using Localization::LanguageManager;

// In pixels of the 1080-wide layout: 15 on a small phone.
constexpr float kSmallestReadable = 30;

void ExpectReadable(Text& label, const std::string& key) {
  // The label keeps this text after the check; the next pair for the same label overwrites it.
  label.text = LanguageManager::Instance()->GetMeaning(key);
  const TextFit fit = label.Fit();
  EXPECT_FALSE(fit.overflowed || fit.missingGlyph) << label.GetObject().Path() << ": " << label.text;
  // Fit may shrink a text: size 40 at scale 0.75 is 30 and passes, at 0.7 it is 28 and fails.
  EXPECT_GE(fit.scale * label.style.size, kSmallestReadable)
      << label.GetObject().Path() << ": " << label.text;
}

// The name of the game screen's label that shows what was written under that key.
const char* LabelFor(const std::string& key) {
  if (key == "gameDetails") return "LevelDetails";
  // The case of the key does not matter here: "objectHint" and "hint" both go to HintText, "noti"
  // goes to Notification.
  return ToLower(key).find("hint") != std::string::npos ? "HintText" : "Notification";
}

struct Texts : testing::TestWithParam<float> {
  ~Texts() override { Screen::Resize(Screen::kDefaultSize); }
};

TEST_P(Texts, OfEveryLevelCanBeReadInEveryLanguage) {
  // The parameter is the height: 540 by 960 is 9x16, 540 by 1200 is 9x20. It is set before
  // anything is built for the screen.
  Screen::Resize({540, GetParam()});
  Attempt attempt({});
  // Being a set, it tests a text that recurs in the same label once. The labels are plain
  // pointers, so their objects must live until the last loop ends.
  std::set<std::pair<Text*, std::string>> shown;
  // Set before the catalogue is loaded, so that texts read from then on are heard.
  RunLocal<TextListener>().OnText = Unowned([&](const std::string& text, const Value& where) {
    attempt.GameScreen().Visit([&](Object& object) {
      if (object.name == LabelFor(where.key)) shown.emplace(&object.Get<Text>(), text);
    });
  });
  const auto catalogue = LoadAsset<Game::Scripts::Data::GameLevelData>("config/levels");
  for (const auto& level : catalogue->LevelDatas()) {
    for (const AutoText* own : level.PrefabData().Build().FindAllBelow<AutoText>()) {
      Text& label = own->GetObject().Get<Text>();
      // An AutoText label's own text is the key that it is translated by.
      shown.emplace(&label, label.text);
    }
  }
  // Without this the loops below would pass on an empty set, for instance if the listener heard
  // nothing.
  ASSERT_GT(shown.size(), catalogue->LevelDatas().size());

  for (const auto& [name, language] : NamesOf(Languages{})) {
    LanguageManager::Instance()->ChangeLang(static_cast<int>(language));
    for (const auto& [label, key] : shown) ExpectReadable(*label, key);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, Texts, testing::Values(960.f, 1200.f),
                         [](const auto& run) { return run.index == 0 ? "9x16" : "9x20"; });

}  // namespace
}  // namespace Tools
