// The named colours with which a picture is repainted: `{{"seat", violet}}` fills `var(--seat)`.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/math.h"

namespace Engine {

struct Value;

using Paints = std::map<std::string, Color, std::less<>>;

void ReadPlain(const Value& value, Paints& out);

// The shade and the highlight that go with a colour: what `--name-dark` and `--name-light` are by default.
Color Darker(Color color);
Color Lighter(Color color);

}  // namespace Engine
