/*
 * Finds how long an Ogg Vorbis file plays without decoding it. Open reads only a piece from each
 * end of the file, picks the sample rate and count out of the bytes with NumberAfter, and divides.
 * ReadPlain makes a clip from a content value by the same way.
 */
#include "engine/audio/sound_clip.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "engine/scene/content.h"
#include "engine/scene/value.h"

namespace Engine {
namespace {

using namespace std::string_view_literals;

// The little-endian number `offset` bytes after the start of the last `mark` in `bytes`, or 0.
uint64_t NumberAfter(std::string_view mark, std::string_view bytes, size_t offset, size_t size) {
  const size_t at = bytes.rfind(mark);
  if (at == std::string_view::npos || at + offset + size > bytes.size()) return 0;
  // Goes from the last byte to the first: 44 AC 00 00 in hex gives 0xAC44, or 44100.
  uint64_t number = 0;
  while (size--) number = number << 8 | static_cast<unsigned char>(bytes[at + offset + size]);
  return number;
}

std::string ReadRange(std::ifstream& stream, std::streamoff from, std::streamoff to) {
  std::string bytes(static_cast<size_t>(to - from), '\0');
  stream.seekg(from).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

}  // namespace

// The first page of the file gives the sample rate, and the last one the number of samples.
SoundClip SoundClip::Open(std::string name) {
  std::string file = Content::Folder() + "/" + name + ".ogg";
  constexpr std::streamoff kFirstPage = 58, kLargestPage = 65'307;
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  if (!stream) throw std::runtime_error("unknown sound '" + name + "'");
  const std::streamoff size = stream.tellg();
  const std::string head = ReadRange(stream, 0, std::min(size, kFirstPage));
  // A tail of the largest page's length holds the start of the last page; a shorter file is read
  // whole.
  const std::string tail = ReadRange(stream, size - std::min(size, kLargestPage), size);
  const uint64_t rate = NumberAfter("\1vorbis", head, 12, 4);
  // The sv suffix keeps the zero byte in the mark, where a plain literal would end before it.
  const uint64_t samples = NumberAfter("OggS\0"sv, tail, 6, 8);
  if (rate == 0 || samples == 0) throw std::runtime_error("sound '" + name + "' is not Ogg Vorbis");
  return {std::move(name), std::move(file), static_cast<double>(samples) / static_cast<double>(rate)};
}

void ReadPlain(const Value& value, SoundClip& out) {
  out = value.IsNull() ? SoundClip() : SoundClip::Open(value.Text());
}

}  // namespace Engine
