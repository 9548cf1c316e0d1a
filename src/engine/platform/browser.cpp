#include "engine/platform/browser.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/core/log.h"

namespace Engine {

void Browser::Open(const std::string& url) {
  if (url.starts_with("https://") || url.starts_with("http://")) {
    Show(url);
  } else {
    Log::Error("not a web address: {}", url);
  }
}

void SystemBrowser::Show(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open {}: {}", url, SDL_GetError());
}

}  // namespace Engine
