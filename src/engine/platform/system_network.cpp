// Web requests through libcurl. Name look-ups and TLS handshakes take longer than a frame, so one worker
// thread, started by the first request, does all the transfers.
#include <curl/curl.h>

#include <chrono>
#include <future>
#include <list>
#include <mutex>
#include <thread>

#include "engine/platform/network.h"
#include "engine/platform/network_interfaces.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

constexpr size_t kLargestBody = 8 << 20;
constexpr long kMostRedirects = 5;
constexpr auto kReachabilityLifetime = 1s;

// One GET under way. It stays where it was made, since curl points into it.
class Transfer {
 public:
  Transfer(const std::string& url, double timeLimit) {
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeLimit * 1000)));
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // never wait for a name look-up that was given up
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body_);
  }
  ~Transfer() { curl_easy_cleanup(handle); }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.set_value(result == CURLE_OK ? WebResponse{static_cast<int>(status), std::move(body_)}
                                          : WebResponse{.error = curl_easy_strerror(result)});
  }

  CURL* const handle = curl_easy_init();
  std::promise<WebResponse> response;

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
  }

  std::string body_;
};

class Worker {
 public:
  Worker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    pool_ = curl_multi_init();
    thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
  }
  ~Worker() {
    thread_.request_stop();
    curl_multi_wakeup(pool_);
    thread_.join();
    curl_multi_cleanup(pool_);
  }

  std::future<WebResponse> Start(const std::string& url, double timeLimit) {
    const std::lock_guard lock(mutex_);
    auto response = waiting_.emplace_back(url, timeLimit).response.get_future();
    curl_multi_wakeup(pool_);
    return response;
  }

 private:
  void Run(std::stop_token stop) {
    std::list<Transfer> running;
    while (!stop.stop_requested()) {
      {
        const std::lock_guard lock(mutex_);
        for (Transfer& transfer : waiting_) curl_multi_add_handle(pool_, transfer.handle);
        running.splice(running.end(), waiting_);
      }
      int count = 0;
      curl_multi_perform(pool_, &count);
      while (const CURLMsg* ended = curl_multi_info_read(pool_, &count)) {
        auto transfer = running.begin();
        while (transfer->handle != ended->easy_handle) ++transfer;
        transfer->Finish(ended->data.result);
        curl_multi_remove_handle(pool_, transfer->handle);
        running.erase(transfer);
      }
      constexpr int kLongestSleepMs = 60'000;
      curl_multi_poll(pool_, nullptr, 0, kLongestSleepMs, nullptr);
    }
    for (Transfer& transfer : running) curl_multi_remove_handle(pool_, transfer.handle);
  }

  CURLM* pool_;
  std::mutex mutex_;
  std::list<Transfer> waiting_;  // guarded by mutex_
  std::jthread thread_;
};

class SystemNetwork : public Network {
 public:
  Reachability Reach() override {
    if (const auto now = std::chrono::steady_clock::now(); now >= reachExpires_) {
      reach_ = ReachabilityOfThisMachine();
      reachExpires_ = now + kReachabilityLifetime;
    }
    return reach_;
  }

  std::shared_ptr<const WebRequest> Get(std::string url, double timeLimit) override {
    pending_.push_back({std::make_shared<WebRequest>(WebRequest{url}), Start(url, timeLimit)});
    return pending_.back().request;
  }

  WebResponse GetAndWait(std::string url, double timeLimit) override { return Start(url, timeLimit).get(); }

  void DeliverResponses() override {
    pending_.remove_if([](Pending& each) {
      if (each.response.wait_for(0s) != std::future_status::ready) return false;
      each.request->response = each.response.get();
      each.request->done = true;
      return true;
    });
  }

 private:
  struct Pending {
    std::shared_ptr<WebRequest> request;
    std::future<WebResponse> response;
  };

  std::future<WebResponse> Start(const std::string& url, double timeLimit) {
    if (!worker_) worker_ = std::make_unique<Worker>();
    return worker_->Start(url, timeLimit);
  }

  std::unique_ptr<Worker> worker_;
  std::list<Pending> pending_;
  Reachability reach_ = Reachability::None;
  std::chrono::steady_clock::time_point reachExpires_;
};

}  // namespace

std::string EscapeForUrl(std::string_view text) {
  if (text.empty()) return "";  // the library takes a length of 0 for "up to the terminator"
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  if (!escaped) throw std::bad_alloc();
  return escaped.get();
}

std::unique_ptr<Network> OpenSystemNetwork() { return std::make_unique<SystemNetwork>(); }

}  // namespace Engine
