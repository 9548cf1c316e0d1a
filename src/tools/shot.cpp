#include "tools/shot.h"

#include <stdexcept>

#include "engine/graphics/art/sheet.h"
#include "engine/graphics/offscreen.h"
#include "tools/contact_sheet.h"
#include "tools/portrait.h"

namespace Tools {

using namespace Engine;

int Shot(CommandLine& line) {
  std::vector<std::string> names;
  std::string output = "shot.png";
  Vec2 size(0);
  int columns = 0;
  line.Option("names", names, "What to render; several make a labelled grid");
  line.Option("-o,--output", output, "The PNG to write");
  line.Option("--size", size, "Of each picture");
  line.Option("--columns", columns, "Of the grid");
  if (!line.Parse()) return 0;
  if (names.empty()) throw std::runtime_error("shot needs the name of something to render");

  ContactSheet grid;
  for (const std::string& name : names) {
    if (const Sheet* sheet = Sheet::Find(name)) {
      for (const Symbol& symbol : sheet->Symbols()) {
        grid.Add(Portrait(Picture::Load(symbol.name), size.x ? size : Vec2(220)),
                 std::string(symbol.tag["id"]));
      }
    } else {
      grid.Add(Portrait(Picture::Load(name), size.x ? size : Vec2(540, 960)), name);
    }
  }
  WritePng(grid.Compose(columns), output);
  return 0;
}

}  // namespace Tools
