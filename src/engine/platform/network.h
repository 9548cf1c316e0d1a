// The way to the internet: whether there is one, and web requests that never hold up a frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class Reachability { None = 0, Carrier = 1, LocalNetwork = 2 };

struct WebResponse {
  int status = 0;  // 0 when no whole answer came
  std::string body;
  std::string error;  // why no whole answer came: no route, a bad certificate, the time limit...

  bool Succeeded() const { return status >= 200 && status < 400; }
};

// Shared by the asker and the network. It is completed on the main thread, at the start of a frame.
struct WebRequest {
  std::string url;
  bool done = false;
  WebResponse response;
};

class Network {
 public:
  static constexpr double kUsualTimeLimit = 10;  // seconds

  virtual ~Network() = default;

  // Cheap enough to ask every frame.
  virtual Reachability Reach() = 0;
  // Starts an HTTP or HTTPS GET, which follows redirects. A routine keeps the result and waits until `done`.
  virtual std::shared_ptr<const WebRequest> Get(std::string url, double timeLimit = kUsualTimeLimit) = 0;
  // The same, but holds up the caller until the answer is there.
  virtual WebResponse GetAndWait(std::string url, double timeLimit = kUsualTimeLimit) = 0;
  // Completes the requests whose answers have come. The runtime calls this.
  virtual void DeliverResponses() = 0;
};

// Sends nothing anywhere. While it is reachable, `answer` replies to each request in the next frame.
class SimulatedNetwork : public Network {
 public:
  Reachability Reach() override { return reachability; }
  std::shared_ptr<const WebRequest> Get(std::string url, double timeLimit = kUsualTimeLimit) override;
  WebResponse GetAndWait(std::string url, double timeLimit = kUsualTimeLimit) override;
  void DeliverResponses() override;

  Reachability reachability = Reachability::LocalNetwork;
  std::function<WebResponse(const std::string& url)> answer = [](const std::string&) {
    return WebResponse{200};
  };
  std::vector<std::string> requested;

 private:
  WebResponse Answer(const std::string& url) const;

  std::vector<std::shared_ptr<WebRequest>> pending_;
};

// Makes any text fit to be one value of a query.
std::string EscapeForUrl(std::string_view text);

// A web address as the machine's network reads it: the scheme and host in lower case, and the host of an IPv6
// address in brackets.
struct WebAddress {
  std::string scheme, host;
};
// Nothing for one that it cannot read or that names no host.
std::optional<WebAddress> ReadWebAddress(const std::string& url);

// The machine's own network. Certificates are checked.
std::unique_ptr<Network> OpenSystemNetwork();

}  // namespace Engine
