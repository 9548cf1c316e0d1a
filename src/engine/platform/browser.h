// Shows web pages to the player.
#pragma once

#include <string>
#include <vector>

namespace Engine {

class Browser {
 public:
  virtual ~Browser() = default;

  // Anything but an http or https address is refused with an error.
  void Open(const std::string& url);

 private:
  virtual void Show(const std::string& url) = 0;
};

// The desktop's own browser, started without a shell.
class SystemBrowser : public Browser {
  void Show(const std::string& url) override;
};

class SimulatedBrowser : public Browser {
 public:
  std::vector<std::string> opened;

 private:
  void Show(const std::string& url) override { opened.push_back(url); }
};

}  // namespace Engine
