/*
 * Cuts outlines into dashes and writes them as path data, one M and its L commands for each dash.
 * The pattern is checked first; then each outline is walked with the pattern started afresh from
 * the same offset, even parts drawn and odd parts left out. No value means that the pattern cannot
 * be used, while an empty string means that there is nothing to draw.
 */
#include "engine/graphics/art/dashes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine {
namespace {

// More dashes than this on one shape is a pattern too fine to see, drawn solid.
constexpr int kMostDashes = 20000;

}  // namespace

std::optional<std::string> Dashes(const std::vector<Outline>& outlines, std::vector<float> pattern,
                                  float offset) {
  // An odd pattern is doubled so that even parts are dashes throughout: 5 3 2 becomes 5 3 2 5 3 2,
  // where the second 5 is a gap. The copy is needed because a vector cannot insert its own range.
  if (pattern.size() % 2) {
    const std::vector<float> once = pattern;
    pattern.insert(pattern.end(), once.begin(), once.end());
  }
  const float period = std::reduce(pattern.begin(), pattern.end());
  // With a period of zero the loops below would never end; written as !(period > 0), the test also
  // turns away NaN.
  if (pattern.empty() || std::ranges::any_of(pattern, [](float length) { return length < 0; }) ||
      !(period > 0))
    return std::nullopt;
  float length = 0;
  for (const Outline& outline : outlines) {
    for (std::size_t i = 1; i < outline.points.size(); i++)
      length += Distance(outline.points[i - 1], outline.points[i]);
    if (outline.closed && !outline.points.empty())
      length += Distance(outline.points.back(), outline.points.front());
  }
  // Counts gaps as well as dashes: a length of 1000 with the pattern 2 2 makes 500 parts.
  if (length / period * static_cast<float>(pattern.size()) > kMostDashes) return std::nullopt;
  // fmod keeps the sign, so -3 with a period of 10 stays -3 and is raised to 7.
  offset = std::fmod(offset, period);
  if (offset < 0) offset += period;

  std::string data;
  std::vector<Vec2> dash;
  const auto finish = [&] {
    float drawn = 0;
    for (std::size_t i = 1; i < dash.size(); i++) drawn += Distance(dash[i - 1], dash[i]);
    // Drops dashes without length, such as those from a zero in the pattern.
    if (drawn > 0) {
      data += fmt::format("M{:.2f} {:.2f}", dash[0].x, dash[0].y);
      for (std::size_t i = 1; i < dash.size(); i++)
        data += fmt::format("L{:.2f} {:.2f}", dash[i].x, dash[i].y);
    }
    dash.clear();
  };
  for (const Outline& outline : outlines) {
    std::vector<Vec2> points = outline.points;
    if (points.empty()) continue;
    if (outline.closed) points.push_back(points.front());
    // Where in the pattern the outline starts.
    std::size_t part = 0;
    // With the pattern 5 3 and an offset of 6, the 5 is used up and 1 is left, so the outline
    // starts in the gap with 2 to go.
    float left = offset;
    while (left >= pattern[part]) left -= pattern[part], part = (part + 1) % pattern.size();
    float rest = pattern[part] - left;
    if (part % 2 == 0) dash = {points[0]};
    for (std::size_t i = 1; i < points.size(); i++) {
      const Vec2 from = points[i - 1], to = points[i];
      const float span = Distance(from, to);
      float done = 0;
      // Steps through the part ends on this segment: for the pattern 4 2 and a span of 10, a dash
      // ends at 4, the next starts at 6 and ends at 10.
      while (span - done >= rest) {
        done += rest;
        const Vec2 point = span > 0 ? from + (to - from) * (done / span) : to;
        if (part % 2 == 0) {
          dash.push_back(point);
          finish();
        } else {
          dash = {point};
        }
        part = (part + 1) % pattern.size();
        rest = pattern[part];
      }
      // The remainder of the segment is charged to the current part, so a dash runs on round the
      // corner.
      rest -= span - done;
      if (part % 2 == 0) dash.push_back(to);
    }
    if (part % 2 == 0) finish();
    dash.clear();
  }
  return data;
}

}  // namespace Engine
