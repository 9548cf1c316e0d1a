// A web server on a free port of this machine, for as long as the object lives.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class LoopbackServer {
 public:
  struct Request {
    std::string target;                        // the path and query as they were sent
    std::map<std::string, std::string> query;  // decoded
  };
  struct Reply {
    int status = 200;
    std::string body;
    std::string location;  // for redirects
  };
  enum class Security { None, SelfSignedCertificate };

  // `answer` runs on the server's own threads.
  explicit LoopbackServer(std::function<Reply(const Request&)> answer, Security security = Security::None);
  ~LoopbackServer();

  std::string Url(const std::string& path = "") const;
  // Those of the requests so far, in order.
  std::vector<std::string> Targets() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
