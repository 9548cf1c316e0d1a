/*
 * Checks the parameter bag that popups share: it is filled in one scene and read after that scene
 * has closed and another has taken its place.
 */
#include "game/flow/popup_parameter.h"

#include <gtest/gtest.h>

#include "game/flow/popup_helpers.h"
#include "support/stage.h"

namespace {

using Utilities::ActionType;
using Utilities::PopupHelpers;

TEST(PopupParameter, KeepsTheLatestValuesAndCallbacksBeyondItsScene) {
  Testing::Stage stage;
  Scene& first = stage.Load("[]");
  // A value that was not saved reads as zero.
  EXPECT_EQ(PopupHelpers::PassParamPopup().GetObject<int>("levelIndex"), 0);
  std::string calls;
  PopupHelpers::PassParamPopup()
      .SaveObject("levelIndex", 3)
      .SaveObject("levelIndex", 7)
      .AddAction(ActionType::QuitOption, Unowned([&] { calls += "old"; }))
      .AddAction(ActionType::QuitOption, Unowned([&] { calls += "new"; }), "say \"bye\"");
  stage.Step();
  stage.Load("[]");
  PopupHelpers::Close(first);
  stage.Step();

  const Parameters::PopupParameter& bag = PopupHelpers::PassParamPopup();
  EXPECT_EQ(bag.GetObject<int>("levelIndex"), 7);
  // The text given with an action is stored as a value under the action's name.
  EXPECT_EQ(bag.GetObject<std::string>("QuitOption"), "say \"bye\"");
  bag.GetAction(ActionType::QuitOption)();
  EXPECT_EQ(calls, "new");
  // An action that was not added comes back as an empty function, which tests false.
  EXPECT_FALSE(bag.GetAction(ActionType::YesOption));
}

}  // namespace
