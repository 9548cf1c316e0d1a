// A button that offers a list to choose from, and shows the choice in the Text of the same object. While the
// list is open its rows are objects named after their options.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace Engine {

class Dropdown : public Button {
 public:
  static void Describe(Schema<Dropdown>& schema);
  void OnValidate(Validation& validation) const override;

  // The index of the chosen option.
  int Selected() const { return selected_; }
  // Takes the nearest option there is, and raises OnSelected if that is a change.
  void Select(int index);

  std::vector<std::string> options;
  Callback<int> OnSelected;

 private:
  void OnCreate() override;
  void OnTap() override;
  void OnLateFrame() override;
  void OnDisable() override;

  Box ListBox(const Object& canvas, float wantedHeight) const;
  void AddRow(Object& rows, int index);
  void Close();

  int selected_ = 0;
  float rows_ = 20;  // the most that show at once; half a row tells that there are more
  Color listColor_;
  Color markColor_{0.92f, 0.9f, 1};  // behind the chosen row
  Ref<Object> list_;
};

}  // namespace Engine
