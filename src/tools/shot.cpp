/*
 * Renders whatever is named on the command line into one PNG. Shot reads the options into a
 * Request, Shoot finds out for each name whether it is a document, a sheet or a single picture,
 * and the results gather in one ContactSheet, which is composed and written at the end. Documents
 * are played in a Studio and photographed; art is painted by Portrait.
 */
#include "tools/shot.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/graphics/art/sheet.h"
#include "engine/graphics/offscreen.h"
#include "engine/graphics/screen.h"
#include "engine/scene/content.h"
#include "tools/contact_sheet.h"
#include "tools/portrait.h"
#include "tools/studio.h"

namespace Tools {

using namespace Engine;

namespace {

constexpr Vec2 kCellOfSheet{220, 220};

struct Request {
  // A width of 0 means that no size was asked for, and the usual one depends on what is drawn.
  Vec2 SizeOr(Vec2 usual) const { return size.x > 0 ? size : usual; }

  Vec2 size{0};
  std::vector<std::string> times, skins, animations;
  std::string language = "English";
};

double ParseSeconds(const std::string& text) {
  char* end = nullptr;
  const double seconds = std::strtod(text.c_str(), &end);
  // Text left over after the number, as in "2s", is refused. The comparison is written the
  // negative way round so that it refuses "nan" as well.
  if (*end != '\0' || !(seconds >= 0)) throw std::runtime_error(fmt::format("--time: '{}' is no time", text));
  return seconds;
}

void ShootObjects(const std::string& name, const Request& request, ContactSheet& grid) {
  Screen::Resize(request.SizeOr(Screen::kDefaultSize));
  // Each animation starts in a fresh Studio, while the times within it go on from one another and
  // so have to rise. Two animations at three times give six pictures.
  for (const std::string& animation : request.animations) {
    Studio studio(request.language);
    studio.Show(name, {request.skins, animation});
    for (const std::string& time : request.times) {
      studio.RunUntil(ParseSeconds(time));
      const std::string& subject = animation.empty() ? name : animation;
      grid.Add(Photograph(), request.times.size() > 1 ? fmt::format("{} at {} s", subject, time) : subject);
    }
  }
}

void Shoot(const std::string& name, const Request& request, ContactSheet& grid) {
  // The first document that exists wins: the name as given, then a scene, then a rig. A document
  // therefore hides a sheet or picture of the same name.
  for (const std::string& document : {name, "scenes/" + name, "rigs/" + name}) {
    if (Content::Exists(document + ".yaml")) return ShootObjects(document, request, grid);
  }
  const std::shared_ptr<const Sheet> sheet = Sheet::Find(name);
  if (!sheet) return grid.Add(Portrait(Picture::Load(name), request.SizeOr(Screen::kDefaultSize)), name);
  for (const Symbol& symbol : sheet->Symbols()) {
    grid.Add(Portrait(Picture::Load(symbol.name), request.SizeOr(kCellOfSheet)),
             std::string(symbol.tag["id"]));
  }
}

}  // namespace

int Shot(CommandLine& line) {
  std::vector<std::string> names;
  std::string output = "shot.png", folder = Content::Folder();
  int columns = 0;
  Request request;
  line.Option("names", names,
              "Scenes, templates, skeletons, pictures or sheets; several make a labelled grid");
  line.Option("-o,--output", output, "The PNG to write");
  line.Option("--size", request.size, "Of each picture: 540x960, and 220x220 for those of a sheet");
  line.Option("--columns", columns, "Of the grid");
  line.Option("--time", request.times, "Seconds to play first; repeat it, rising, for several pictures");
  line.Option("--language", request.language, "Its English name, such as Thai");
  line.Option("--wear", request.skins, "A skin for a skeleton; repeat it to combine several");
  line.Option("--play", request.animations, "An animation for a skeleton; repeat it for several pictures");
  line.Folder("--content", folder, "The content folder");
  if (!line.Parse()) return 0;
  if (names.empty()) throw std::runtime_error("shot needs the name of something to render");
  // The loops in ShootObjects take one picture per animation and time, so an empty list would give
  // none. An empty animation name stands for none chosen.
  if (request.times.empty()) request.times = {"0"};
  if (request.animations.empty()) request.animations = {""};
  // Has to come before the first Shoot, which looks names up in this folder.
  Content::SetFolder(folder);

  ContactSheet grid;
  for (const std::string& name : names) Shoot(name, request, grid);
  WritePng(grid.Compose(columns), output);
  return 0;
}

}  // namespace Tools
