// What the machine can do. The defaults are those of a middling phone.
#pragma once

namespace Engine {

struct Device {
  // The graphics figures are those of the window's renderer: zero before it is open, and in software.
  static Device OfThisMachine();

  int systemMemoryMb = 4096;
  int processorCount = 8;
  // Ten times the version of the shading language: 32 for 3.20.
  int shaderLevel = 32;
  int graphicsMemoryMb = 1024;
};

// Grows with every release: 10203 for version 1.2.3.
int VersionCode();

}  // namespace Engine
