// Strict reading of whole numbers.
#pragma once

#include <string_view>

// Blanks may stand around the number. Throws std::invalid_argument for anything else, and for one out of
// range.
int ParseInt(std::string_view text, int base = 10);
