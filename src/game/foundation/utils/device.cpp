/*
 * Cuts screenshots out of the screen's pixels, writes bitmaps to disk and answers questions about
 * the device through Platform. A screenshot waits first, then copies the rectangle row by row, and
 * its callback receives the outcome.
 */
#include "game/foundation/utils/device.h"

#include <algorithm>

#include "engine/graphics/offscreen.h"
#include "engine/graphics/screen.h"
#include "engine/platform/platform.h"

namespace Corvel::Utils::Utils {
namespace {

Texture Capture(const Box& rect) {
  const Vec2 size = rect.Size();
  Log::Info("Capture rec (x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", rect.min.x, rect.min.y, size.x,
            size.y);
  // Comparing the intersection with the rectangle itself also rejects one that is partly off the
  // screen. The row copies below depend on this, as they do no bounds checks.
  if (size.x < 1 || size.y < 1 || rect.Intersection({Vec2(0), Screen::Size()}) != rect) {
    throw std::out_of_range("the rectangle is empty or not on the screen");
  }
  const Bitmap screen = Photograph();
  auto texture = std::make_shared<Bitmap>(static_cast<int>(size.x), static_cast<int>(size.y));
  // The rectangle is measured from the bottom and rows from the top: on a screen 720 high, a
  // rectangle at y 100 with height 200 starts at row 420.
  const int top = screen.height - static_cast<int>(rect.min.y) - texture->height;
  for (int y = 0; y < texture->height; ++y) {
    std::copy_n(screen.Row(top + y) + static_cast<int>(rect.min.x), texture->width, texture->Row(y));
  }
  return texture;
}

}  // namespace

// The parameters are taken by value because the routine outlives the call that starts it.
Routine TakeScreenShotToTexture(Box rect, Callback<Texture> callback) {
  co_await Seconds(1);
  co_await EndOfFrame();
  Texture texture;
  try {
    texture = Capture(rect);
  } catch (const std::exception& error) {
    Log::Error("TakeScreenShotToTexture ERROR {}", error.what());
  }
  // Outside the try block, so a failed capture still reports back, with null, and the callback's
  // own exceptions are not logged as capture errors.
  callback(texture);
}

void SaveToFile(const Bitmap& texture, const std::string& filename) {
  const std::string path = fmt::format("{}/{}.png", Platform::Current().dataFolder, filename);
  WritePng(texture, path);
  Log::Info("Finish save file to {}", path);
}

bool IsLowPerformanceDevice() { return Platform::Current().measureDevice().systemMemoryMb < 1500; }

std::string GetBundleVersionCode() { return fmt::format(".{}", VersionCode()); }

bool CheckNetworkConnection(const std::string& address) {
  const int status = Platform::Current().network->GetAndWait(address).status;
  return status >= 200 && status < 299;
}

}  // namespace Corvel::Utils::Utils
