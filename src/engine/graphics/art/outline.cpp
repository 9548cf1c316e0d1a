/*
 * Turns shapes into runs of points along which dashes can be measured. OutlinesOf picks a builder
 * by the tag's name, and the curves come down to AddArc or AddCubic, which append chords without
 * the starting point, so that must already be in the list. PathData reads path data in one pass:
 * Read finds the commands and Step carries them out, keeping the current point, the start of the
 * outline and the last control point for commands that build on them.
 */
#include "engine/graphics/art/outline.h"

#include <fmt/core.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Of a chord along a curve, in the art's units: at most a thirtieth of a unit from the curve at usual radii.
constexpr float kChord = 2;
constexpr int kMostChords = 512;

// Lengths of 3, 10 and 5000 give 4, 5 and 512 chords: small curves keep their form and huge ones
// stay bounded.
int Chords(float length) { return std::clamp(static_cast<int>(std::ceil(length / kChord)), 4, kMostChords); }

// Points along the ellipse about `centre`, turned by `angle`, from `from` through `sweep` radians; the
// first is left out, as it is where the outline already stands.
void AddArc(Vec2 centre, Vec2 radii, float angle, float from, float sweep, std::vector<Vec2>& points) {
  const float cos = std::cos(angle), sin = std::sin(angle);
  const int count = Chords(std::abs(sweep) * std::max(radii.x, radii.y));
  for (int step = 1; step <= count; step++) {
    const float at = from + sweep * static_cast<float>(step) / static_cast<float>(count);
    const Vec2 point(radii.x * std::cos(at), radii.y * std::sin(at));
    points.push_back(centre + Vec2(cos * point.x - sin * point.y, sin * point.x + cos * point.y));
  }
}

// Signed, from -pi to pi, and positive when turning from the x axis towards the y axis.
float Angle(Vec2 from, Vec2 to) { return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)); }

// An arc of path data, from its end points to its centre.
void AddEndPointArc(Vec2 start, Vec2 radii, float degrees, bool large, bool sweep, Vec2 end,
                    std::vector<Vec2>& points) {
  radii = glm::abs(radii);
  // With a radius of 0 the arc is a straight line. Equal ends must leave here as well, since they
  // would make the share below 0 and divide 0 by 0.
  if (radii.x == 0 || radii.y == 0 || start == end) {
    points.push_back(end);
    return;
  }
  const float angle = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(angle), sin = std::sin(angle);
  const Vec2 half = (start - end) / 2.f;
  const Vec2 turned(cos * half.x + sin * half.y, -sin * half.x + cos * half.y);
  const float reach = glm::dot(turned / radii, turned / radii);
  // Radii too small to span the ends grow until they just do: with radii of 5 and ends 20 apart
  // the reach is 4, so they become 10. The spare is then 0 but for rounding, and max keeps a
  // negative rest out of the root.
  if (reach > 1) radii *= std::sqrt(reach);
  const Vec2 squares = radii * radii, turnedSquares = turned * turned;
  const float spare = squares.x * squares.y - squares.x * turnedSquares.y - squares.y * turnedSquares.x;
  const float share = squares.x * turnedSquares.y + squares.y * turnedSquares.x;
  // Two centres fit the same ends and radii; the sign chooses between them by the two flags.
  const float root = std::sqrt(std::max(0.f, spare / share)) * (large == sweep ? -1.f : 1.f);
  const Vec2 turnedCentre(root * radii.x * turned.y / radii.y, -root * radii.y * turned.x / radii.x);
  const Vec2 centre =
      Vec2(cos * turnedCentre.x - sin * turnedCentre.y, sin * turnedCentre.x + cos * turnedCentre.y) +
      (start + end) / 2.f;
  const Vec2 from = (turned - turnedCentre) / radii, to = (-turned - turnedCentre) / radii;
  float through = Angle(from, to);
  // Angle gives the shorter way round, so a full turn corrects it where it runs against the sweep
  // flag: a quarter turn forwards with the flag off becomes three quarters backwards.
  if (!sweep && through > 0) through -= 2 * std::numbers::pi_v<float>;
  if (sweep && through < 0) through += 2 * std::numbers::pi_v<float>;
  AddArc(centre, radii, angle, Angle({1, 0}, from), through, points);
  // Rounding can leave the last chord slightly off, while the next segment starts from exactly
  // this end.
  points.back() = end;
}

void AddCubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, std::vector<Vec2>& points) {
  const int count = Chords(Distance(a, b) + Distance(b, c) + Distance(c, d));
  for (int step = 1; step <= count; step++) {
    const float t = static_cast<float>(step) / static_cast<float>(count), u = 1 - t;
    points.push_back(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
  }
}

void AddQuadratic(Vec2 a, Vec2 b, Vec2 c, std::vector<Vec2>& points) {
  // The same curve as a cubic, whose controls lie two thirds of the way from each end to b: (0,0),
  // (3,3), (6,0) gives (2,2) and (4,2).
  AddCubic(a, a + (b - a) * (2.f / 3), c + (b - c) * (2.f / 3), c, points);
}

class PathData {
 public:
  PathData(const Markup& source, const Tag& tag) : source_(source), tag_(tag), text_(tag["d"]) {}

  std::vector<Outline> Read() {
    char command = 0;
    while (Skip(), at_ < text_.size()) {
      if (std::isalpha(static_cast<unsigned char>(text_[at_]))) {
        command = text_[at_++];
      } else if (command == 0 || command == 'z' || command == 'Z') {
        // A close takes no numbers, so repeating it would consume nothing and the loop would never
        // end.
        Fail();
      }
      Step(command);
      // Numbers that follow a move are lines.
      if (command == 'M') command = 'L';
      if (command == 'm') command = 'l';
    }
    End();
    return std::move(outlines_);
  }

 private:
  void Step(char command) {
    const bool relative = std::islower(static_cast<unsigned char>(command));
    const Vec2 base = relative ? at : Vec2(0);
    // The braces make x be read before y. The base is fixed for the whole step, so all points of a
    // relative curve count from where it starts.
    const auto point = [&] { return base + Vec2{Number(), Number()}; };
    Vec2 control = at;
    switch (std::toupper(static_cast<unsigned char>(command))) {
      case 'M':
        End();
        at = start = point();
        outlines_.push_back({{at}});
        ended_ = false;
        break;
      case 'L':
        // Current runs before its argument changes the point, so an outline that it opens after a
        // close begins at the old point.
        Current().push_back(at = point());
        break;
      case 'H':
        Current().push_back(at = {Number() + (relative ? at.x : 0), at.y});
        break;
      case 'V':
        Current().push_back(at = {at.x, Number() + (relative ? at.y : 0)});
        break;
      case 'C': {
        const Vec2 b = point();
        control = point();
        const Vec2 end = point();
        AddCubic(at, b, control, end, Current());
        at = end;
        break;
      }
      case 'S': {
        // Mirrors the last control point about the current one: (8,3) about (10,0) gives (12,-3).
        // After anything but a cubic it is the current point itself.
        const Vec2 b = last_ == 'C' ? 2.f * at - control_ : at;
        control = point();
        const Vec2 end = point();
        AddCubic(at, b, control, end, Current());
        at = end;
        break;
      }
      case 'Q':
      case 'T': {
        control = std::toupper(command) == 'Q' ? point() : last_ == 'Q' ? 2.f * at - control_ : at;
        const Vec2 end = point();
        AddQuadratic(at, control, end, Current());
        at = end;
        break;
      }
      case 'A': {
        const Vec2 radii{Number(), Number()};
        const float angle = Number();
        const bool large = Flag(), sweep = Flag();
        const Vec2 end = point();
        AddEndPointArc(at, radii, angle, large, sweep, end, Current());
        at = end;
        break;
      }
      case 'Z':
        if (!outlines_.empty()) outlines_.back().closed = true;
        End();
        at = start;
        break;
      default:
        Fail();
    }
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    // Files S under C and T under Q, so that a chain of shorthand curves keeps mirroring.
    last_ = kind == 'S' ? 'C' : kind == 'T' ? 'Q' : kind;
    control_ = control;
  }

  // The outline being drawn; a line after a close starts a new one where the last began.
  std::vector<Vec2>& Current() {
    if (outlines_.empty() || ended_) {
      outlines_.push_back({{at}});
      ended_ = false;
    }
    return outlines_.back().points;
  }
  void End() { ended_ = true; }

  void Skip() {
    while (at_ < text_.size() && (std::isspace(static_cast<unsigned char>(text_[at_])) || text_[at_] == ','))
      at_++;
  }
  float Number() {
    Skip();
    // from_chars takes no plus sign. It stops where a number can't go on, so "1.5.5-2" reads as
    // 1.5, 0.5 and -2.
    if (at_ < text_.size() && text_[at_] == '+') at_++;
    float number = 0;
    const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + text_.size(), number);
    if (error != std::errc() || !std::isfinite(number)) Fail();
    at_ = end - text_.data();
    return number;
  }
  bool Flag() {
    Skip();
    if (at_ >= text_.size() || (text_[at_] != '0' && text_[at_] != '1')) Fail();
    // Takes a single character, as flags may be packed: "0110" is 0, 1 and then the number 10.
    return text_[at_++] == '1';
  }
  [[noreturn]] void Fail() const {
    source_.Fail(tag_.begin, fmt::format("the path data is malformed near '{}'", text_.substr(at_, 12)));
  }

  const Markup& source_;
  const Tag& tag_;
  std::string_view text_;
  std::size_t at_ = 0;
  // The first is the current point in the art, not to be confused with at_, the offset in the
  // text.
  Vec2 at{0}, start{0}, control_{0};
  char last_ = 0;
  bool ended_ = true;
  std::vector<Outline> outlines_;
};

Outline Ellipse(Vec2 centre, Vec2 radii) {
  Outline outline{{centre + Vec2(radii.x, 0)}, true};
  AddArc(centre, radii, 0, 0, 2 * std::numbers::pi_v<float>, outline.points);
  // The full turn comes back to the first point, and a closed outline needs no repeat. A radius of
  // 10 gives 32 chords and so 32 points.
  outline.points.pop_back();
  return outline;
}

Outline Rectangle(const Markup& source, const Tag& tag) {
  const Vec2 corner(source.Number(tag, "x", 0), source.Number(tag, "y", 0));
  const Vec2 size(source.Number(tag, "width", 0), source.Number(tag, "height", 0));
  // A negative radius counts as not given and follows the other; with neither, both are 0. An "rx"
  // of 8 alone on a rectangle of 10 by 40 becomes 5 by 8 once capped at half the size.
  Vec2 round(source.Number(tag, "rx", -1), source.Number(tag, "ry", -1));
  if (round.x < 0) round.x = std::max(round.y, 0.f);
  if (round.y < 0) round.y = round.x;
  round = glm::min(round, size / 2.f);
  Outline outline{{corner + Vec2(round.x, 0)}, true};
  const Vec2 far = corner + size;
  const float quarter = std::numbers::pi_v<float> / 2;
  const Vec2 centres[] = {{far.x - round.x, corner.y + round.y},
                          {far.x - round.x, far.y - round.y},
                          {corner.x + round.x, far.y - round.y},
                          {corner.x + round.x, corner.y + round.y}};
  for (int side = 0; side < 4; side++) {
    const Vec2 centre = centres[side];
    // Starts at the top right corner, a quarter turn further each time. Each round adds the end of
    // a straight edge and then the arc about the corner, and the last one arrives back at the
    // starting point.
    const float from = -quarter + quarter * static_cast<float>(side);
    outline.points.push_back(centre + round * Vec2(std::cos(from), std::sin(from)));
    if (round.x > 0 && round.y > 0) AddArc(centre, round, 0, from, quarter, outline.points);
  }
  return outline;
}

Outline Points(const Markup& source, const Tag& tag) {
  const std::vector<float> numbers = source.NumberList(tag, "points");
  Outline outline{{}, tag.name == "polygon"};
  // A last number without a partner is left out.
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
    outline.points.emplace_back(numbers[i], numbers[i + 1]);
  return outline;
}

}  // namespace

std::vector<Outline> OutlinesOf(const Markup& source, const Tag& tag) {
  const auto number = [&](std::string_view name) { return source.Number(tag, name, 0); };
  if (tag.name == "path") return PathData(source, tag).Read();
  if (tag.name == "rect") return {Rectangle(source, tag)};
  if (tag.name == "circle") return {Ellipse({number("cx"), number("cy")}, Vec2(number("r")))};
  if (tag.name == "ellipse") return {Ellipse({number("cx"), number("cy")}, {number("rx"), number("ry")})};
  if (tag.name == "line") return {{{{number("x1"), number("y1")}, {number("x2"), number("y2")}}}};
  return {Points(source, tag)};
}

}  // namespace Engine
