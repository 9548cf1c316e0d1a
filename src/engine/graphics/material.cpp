/*
 * Keeps one speed, set by name from content or code, and adds up the distance scrolled frame by
 * frame.
 */
#include "engine/graphics/material.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/scene/schema.h"

namespace Engine {
namespace {

constexpr char kSpeed[] = "_Dir";

void RequireKnown(std::string_view name) {
  if (name != kSpeed) throw std::invalid_argument("A material has no property '" + std::string(name) + "'");
}

}  // namespace

void Material::Describe(Schema<Material>& schema) {
  schema.Field(kSpeed, &Material::speed_);
  schema.Action("SetFloat", &Material::SetFloat,
                [](Material&, const std::string& name, float) { RequireKnown(name); });
}

void Material::SetFloat(std::string_view name, float value) {
  RequireKnown(name);
  speed_ = value;
}

float Material::GetFloat(std::string_view name) const {
  RequireKnown(name);
  return speed_;
}

// Summed in steps rather than computed from the total time, so a new speed continues from the
// present place without a jump. At speed 0.5, a frame of 0.1 seconds adds 0.05.
void Material::OnAnimate() { scrolled_ += speed_ * Time::Delta(); }

}  // namespace Engine
