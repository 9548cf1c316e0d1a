// Tells what a YAML file of the content holds.
#pragma once

#include <string_view>

namespace Tools {

// Data is read by whatever names it: a catalogue, a list of sounds, a walkthrough.
enum class ContentKind { Scene, Template, Rig, Data };

// `name` has no extension. Throws if the file cannot be read.
ContentKind KindOf(std::string_view name);

}  // namespace Tools
