// Makes the sprites of its object and of those below it scroll sideways, each repeating within its own
// extent.
#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace Engine {

class Material : public Component {
 public:
  static void Describe(Schema<Material>& schema);

  // The one property is "_Dir": picture widths a second, leftwards. Any other name throws.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  // How far the pictures have moved, in their own widths.
  double Scrolled() const { return scrolled_; }

 protected:
  void OnAnimate() override;

 private:
  float speed_ = 0;
  double scrolled_ = 0;
};

}  // namespace Engine
