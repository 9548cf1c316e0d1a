// Sets of layers, one bit for each.
#pragma once

#include <cstdint>

namespace MaskExtentions {

// The layer's number counts modulo 32.
inline bool LayerInMask(std::uint32_t mask, int layer) { return (mask >> (layer & 31) & 1) != 0; }

}  // namespace MaskExtentions
