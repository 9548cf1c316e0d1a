// Whether the camera sees something.
#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "game/foundation/prelude.h"

namespace Corvel::Utils::RendererExtensions {

// Goes by its extent alone: it may still be hidden or covered.
inline bool IsVisibleFrom(const Drawable& renderer, const Box& cameraView = Camera::View()) {
  const std::optional<Box> extent = renderer.Extent();
  return extent && !(renderer.GetObject().WorldTransform() * *extent).Intersection(cameraView).Empty();
}

}  // namespace Corvel::Utils::RendererExtensions
