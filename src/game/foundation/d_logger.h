// Writes log lines that start with a coloured tag: "<color=#FFD700>[Net]</color> Ready".
#pragma once

#include <string_view>

#include "game/foundation/prelude.h"

namespace Halcyra::Scripts::Utilities {

namespace LogColors {

// The names and values in this list are those of the CSS colour keywords. Each string goes into
// the color tag as it stands, so it needs the '#' and two hex digits each for red, green and blue.
inline constexpr std::string_view White = "#FFFFFF";
inline constexpr std::string_view Aqua = "#00FFFF";
inline constexpr std::string_view Aquamarine = "#7FFFD4";
inline constexpr std::string_view Turquoise = "#40E0D0";
inline constexpr std::string_view PaleGreen = "#98FB98";
inline constexpr std::string_view YellowGreen = "#9ACD32";
// Pure green; the CSS name "green" stands for a darker shade.
inline constexpr std::string_view Lime = "#00FF00";
inline constexpr std::string_view Chartreuse = "#7FFF00";
// Lighter than YellowGreen, whose name differs only in word order.
inline constexpr std::string_view GreenYellow = "#ADFF2F";
inline constexpr std::string_view LimeGreen = "#32CD32";
inline constexpr std::string_view Gold = "#FFD700";
inline constexpr std::string_view Orange = "#FFA500";
inline constexpr std::string_view OrangeRed = "#FF4500";
inline constexpr std::string_view Tomato = "#FF6347";
inline constexpr std::string_view Coral = "#FF7F50";
inline constexpr std::string_view DarkOrange = "#FF8C00";
inline constexpr std::string_view DeepPink = "#FF1493";
inline constexpr std::string_view Magenta = "#FF00FF";
inline constexpr std::string_view Violet = "#EE82EE";
inline constexpr std::string_view BlueViolet = "#8A2BE2";
inline constexpr std::string_view Orchid = "#DA70D6";
inline constexpr std::string_view MediumOrchid = "#BA55D3";

}  // namespace LogColors

namespace DLogger {

// With no tag or colour given, "Ready" is written as "<color=#FFFFFF>[Muddles]</color> Ready".
inline constexpr std::string_view kDefaultTag = "Muddles";

// The tag comes before the colour, so a caller who wants another colour has to name the tag too.
void Log(std::string_view message, std::string_view tag = kDefaultTag,
         std::string_view color = LogColors::White);
// The colour defaults to white here as well: the level does not change how the tag looks.
void LogWarning(std::string_view message, std::string_view tag = kDefaultTag,
                std::string_view color = LogColors::White);
void LogError(std::string_view message, std::string_view tag = kDefaultTag,
              std::string_view color = LogColors::White);

}  // namespace DLogger

}  // namespace Halcyra::Scripts::Utilities
