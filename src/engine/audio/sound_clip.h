// A recording in an Ogg Vorbis file. A clip only names it; the sound output decodes it when it is played.
#pragma once

#include <string>

namespace Engine {

struct Value;

struct SoundClip {
  // Throws if the content has no such file, or it is not Ogg Vorbis.
  static SoundClip Open(std::string name);

  explicit operator bool() const { return !file.empty(); }

  std::string name;  // as content calls it: "audio/click"
  std::string file;
  double seconds = 0;
};

void ReadPlain(const Value& value, SoundClip& out);

}  // namespace Engine
