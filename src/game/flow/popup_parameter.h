// The parameter bag: how scenes, which never call each other, hand over values and callbacks. There is one
// for the run, in memory only, reached through PopupHelpers::PassParamPopup.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "game/foundation/prelude.h"

namespace Utilities {

enum class ActionType {
  YesOption,
  NoOption,
  QuitOption,
  InfoOption,
  BuyOption,
  MessageOption,
  TransitionOption
};

}  // namespace Utilities

namespace Parameters {

// The record in which a value is stored, since not every value is a JSON object by itself.
template <class T>
struct ObjectToSave {
  T Object{};

  NLOHMANN_DEFINE_TYPE_INTRUSIVE(ObjectToSave, Object)
};

class PopupParameter : public Component {
 public:
  template <class T>
  PopupParameter& SaveObject(const std::string& key, const T& value) {
    storage[key] = nlohmann::json(ObjectToSave<T>{value}).dump();
    return *this;
  }
  // T's default for a key that was never stored.
  template <class T>
  T GetObject(const std::string& key) const {
    const auto found = storage.find(key);
    return found == storage.end() ? T{} : nlohmann::json::parse(found->second).get<ObjectToSave<T>>().Object;
  }
  using Component::GetObject;

  // Replaces the callback of that type. The text is stored under the type's name, such as "QuitOption".
  PopupParameter& AddAction(Utilities::ActionType type, Callback<> action, const std::string& text = {});
  // Empty for a type that has none.
  Callback<> GetAction(Utilities::ActionType type) const;

  Callback<int, int> OnBuyItem;

 protected:
  void OnFirstFrame() override { GetObject().KeepAcrossScenes(); }

 private:
  std::map<Utilities::ActionType, Callback<>> actionDic;
  std::map<std::string, std::string> storage;
};

}  // namespace Parameters
