// Checks that report and never stop the game.
#pragma once

#include <cmath>
#include <string_view>

#include "game/foundation/prelude.h"

namespace Corvel::Utils::Utils {

inline bool IsEqualFloat(float a, float b, float diff) { return std::abs(a - b) < diff; }

// Writes one coloured information line, "OK" or "FAILED", headed by the type of `context`.
void Assert(bool expression, std::string_view msgLabel, const Entity* context = nullptr);

// These two are switched off: they neither compare nor write.
template <class T>
void AssertEquals(const T&, const T&, std::string_view /*msgLabel*/, const Entity* /*context*/ = nullptr) {}
template <class T>
void AssertNotEquals(const T&, const T&, std::string_view /*msgLabel*/, const Entity* /*context*/ = nullptr) {
}

}  // namespace Corvel::Utils::Utils
