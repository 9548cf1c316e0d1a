// A library opened while the program runs, for the functions that are asked of it by name. It is never
// closed: what it brings may keep threads and handlers of its own until the program ends.
#pragma once

#include <dlfcn.h>
#include <fmt/core.h>

#include <string>
#include <utility>

namespace Engine {

class SharedLibrary {
 public:
  // `file` as the loader finds it, such as "libcurl.so.4"; `title` names it in the failure.
  SharedLibrary(const char* file, std::string title)
      : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)), title_(std::move(title)) {
    if (!handle_) failure_ = dlerror();
  }

  // Leaves `function` null where the library is not open or lacks it.
  template <class Function>
  void Find(Function& function, const char* name) {
    function = handle_ ? reinterpret_cast<Function>(dlsym(handle_, name)) : nullptr;
    if (!function && failure_.empty()) failure_ = fmt::format("{} has no {}", title_, name);
  }

  // Why it cannot serve: it did not open, or the first function that it lacks. Empty while all is well.
  const std::string& Failure() const { return failure_; }

 private:
  void* handle_;
  std::string title_;
  std::string failure_;
};

}  // namespace Engine
