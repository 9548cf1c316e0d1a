// The part of the content check that concerns the level catalogue.
#pragma once

#include <string_view>

namespace Tools {

inline constexpr std::string_view kCatalogue = "config/levels";

// Throws a ContentError unless the indices run from 0 without a gap and each entry's template is a level. The
// templates are built, dormant, in the active scene.
void CheckCatalogue();

}  // namespace Tools
