// Many pictures side by side, each with a caption: how a sheet of art or a played level is looked over.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace Tools {

class ContactSheet {
 public:
  void Add(Engine::Bitmap picture, std::string caption);
  bool IsEmpty() const { return cells_.empty(); }
  // Every cell is as large as the largest picture. With no `columns` the sheet comes out about 4:3. A
  // single picture is given as it is.
  Engine::Bitmap Compose(int columns = 0) const;

 private:
  struct Cell {
    std::shared_ptr<const Engine::Bitmap> picture;
    std::string caption;
  };

  std::vector<Cell> cells_;
};

}  // namespace Tools
