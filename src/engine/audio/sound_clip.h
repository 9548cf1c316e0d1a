// A recording in an Ogg Vorbis file. A clip only names it; the sound output decodes it when it is played.
#pragma once

#include <string>

namespace Engine {

struct SoundClip {
  // Throws if the file is missing or is not Ogg Vorbis.
  static SoundClip Open(std::string name, std::string file);

  explicit operator bool() const { return !file.empty(); }

  std::string name;  // as content calls it: "audio/click"
  std::string file;
  double seconds = 0;
};

}  // namespace Engine
