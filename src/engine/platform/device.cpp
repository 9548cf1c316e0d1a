#include "engine/platform/device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <cstdio>
#include <cstring>

namespace Engine {
namespace {

int ShaderLevel() {
  if (!SDL_GL_GetCurrentContext()) return 0;
  const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const auto* version =
      reinterpret_cast<const char*>(getString ? getString(GL_SHADING_LANGUAGE_VERSION) : nullptr);
  if (!version) return 0;
  // "4.50", on phones after some words.
  int major = 0, minor = 0;
  std::sscanf(version + std::strcspn(version, "0123456789"), "%d.%1d", &major, &minor);
  return major * 10 + minor;
}

}  // namespace

Device Device::OfThisMachine() {
  Device device{SDL_GetSystemRAM(), SDL_GetCPUCount(), ShaderLevel(), 0};
  // No portable call tells the graphics memory. A phone's is a share of the system's, so this is an estimate.
  if (device.shaderLevel > 0) device.graphicsMemoryMb = device.systemMemoryMb / 4;
  return device;
}

int VersionCode() { return MUDDLES_VERSION_CODE; }

}  // namespace Engine
