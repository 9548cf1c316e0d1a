/*
 * Keeps one callback for each action type, and files its text among the stored values.
 */
#include "game/flow/popup_parameter.h"

#include <array>

namespace Parameters {

PopupParameter& PopupParameter::AddAction(Utilities::ActionType type, Callback<> action,
                                          const std::string& text) {
  // In the order of ActionType, whose value is the index: QuitOption is 2 and takes the third
  // name. A new type needs its name here, or at() throws.
  static constexpr std::array kNames{"YesOption", "NoOption",      "QuitOption",      "InfoOption",
                                     "BuyOption", "MessageOption", "TransitionOption"};
  SaveObject(kNames.at(static_cast<size_t>(type)), text);
  actionDic[type] = std::move(action);
  return *this;
}

Callback<> PopupParameter::GetAction(Utilities::ActionType type) const {
  const auto found = actionDic.find(type);
  return found == actionDic.end() ? nullptr : found->second;
}

}  // namespace Parameters
