/*
 * Plays the LanguageTest scene as a user would: tap the word field, type, pick a language, look up
 * and read the meaning.
 */
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/input/finger.h"
#include "engine/input/input.h"
#include "engine/scene/scene_stack.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "support/stage.h"

namespace Engine {

TEST(LanguagePanel, ShowsWhatIsTypedInThePickedLanguage) {
  Testing::Stage stage;
  stage.content.files["LanguageDB/LanguageDatabase.json"] = R"({"sourceLanguage": "English",
    "successfullDownloaded": 0, "data": [], "database": [{"word": "key", "English": "Key", "French": "Clé"}]})";
  SceneStack::Current().LoadNow("LanguageTest");
  Finger finger([&] { stage.Step(); });
  // The position is worked out after the wait, so the tap goes where the object is by then.
  const auto tap = [&](const char* name) {
    stage.Run(0.3);
    const Object& object = stage[name];
    finger.Tap(Camera::WorldToScreen(object.WorldTransform() * Rect::AreaOf(object).Centre()));
  };

  tap("Word");
  // Typed in capitals although the entry is "key", so the lookup must ignore case.
  Input::Current().TypeText("KEY");
  for (const char* name : {"Languages", "French", "LookUp"}) tap(name);
  EXPECT_EQ(stage.Get<Text>("Meaning").text, "Clé");
}

}  // namespace Engine
