// How a change is spread over its time.
#pragma once

namespace Engine {

enum class Ease { Linear, OutQuad, InOutSine, OutBack };

// Takes 0 to 0 and 1 to 1.
float Eased(Ease ease, float t);

}  // namespace Engine
