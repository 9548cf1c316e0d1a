// Web requests through libcurl. Name look-ups and TLS handshakes take longer than a frame, so one worker
// thread, started by the first request, does all the transfers.
//
// The library is opened by the first request, not linked: with the TLS, Kerberos and LDAP libraries that it
// brings, it would take some six megabytes from the start, and a game played without ads never asks the
// web for anything.
#include <curl/curl.h>

#include <fmt/core.h>

#include <chrono>
#include <future>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/shared_library.h"
#include "engine/platform/network.h"
#include "engine/platform/network_interfaces.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

// 8,388,608 bytes, counted after curl has undone any compression.
constexpr size_t kLargestBody = 8 << 20;
// A long, because curl reads this variadic option as one.
constexpr long kMostRedirects = 5;
constexpr auto kReachabilityLifetime = 1s;

// The functions of libcurl that are used here, found once.
struct Curl {
  // decltype takes each signature from the header without using the symbol, so nothing has to be
  // linked.
  decltype(&curl_global_init) globalInit;
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_multi_poll) multiPoll;
  decltype(&curl_multi_wakeup) multiWakeup;
  decltype(&curl_multi_cleanup) multiCleanup;
  decltype(&curl_url) url;
  decltype(&curl_url_set) urlSet;
  decltype(&curl_url_get) urlGet;
  decltype(&curl_url_cleanup) urlCleanup;
  decltype(&curl_free) free;

  // Null, with the reason in `why`, where the library or one of its functions is missing. It stays open
  // until the program ends, as curl keeps threads and handlers of its own.
  static const Curl* Open(std::string& why) {
    // Both statics are filled once, by the first call, so a library that failed to open is not
    // tried again and later calls give the same reason.
    static std::string failure;
    static const std::optional<Curl> curl = []() -> std::optional<Curl> {
      SharedLibrary library("libcurl.so.4", "libcurl");
      Curl found{};
      library.Find(found.globalInit, "curl_global_init");
      library.Find(found.easyInit, "curl_easy_init");
      library.Find(found.easySetopt, "curl_easy_setopt");
      library.Find(found.easyGetinfo, "curl_easy_getinfo");
      library.Find(found.easyStrerror, "curl_easy_strerror");
      library.Find(found.easyCleanup, "curl_easy_cleanup");
      library.Find(found.multiInit, "curl_multi_init");
      library.Find(found.multiAddHandle, "curl_multi_add_handle");
      library.Find(found.multiRemoveHandle, "curl_multi_remove_handle");
      library.Find(found.multiPerform, "curl_multi_perform");
      library.Find(found.multiInfoRead, "curl_multi_info_read");
      library.Find(found.multiPoll, "curl_multi_poll");
      library.Find(found.multiWakeup, "curl_multi_wakeup");
      library.Find(found.multiCleanup, "curl_multi_cleanup");
      library.Find(found.url, "curl_url");
      library.Find(found.urlSet, "curl_url_set");
      library.Find(found.urlGet, "curl_url_get");
      library.Find(found.urlCleanup, "curl_url_cleanup");
      library.Find(found.free, "curl_free");
      failure = library.Failure();
      if (!failure.empty()) return std::nullopt;
      found.globalInit(CURL_GLOBAL_DEFAULT);
      return found;
    }();
    why = failure;
    return curl ? &*curl : nullptr;
  }
};

// One GET under way. It stays where it was made, since curl points into it.
class Transfer {
 public:
  // An address beginning with https: may be redirected only to https. The time limit is at least 1
  // ms, since curl takes 0 to mean no limit, and 0.0004 seconds would otherwise become 0. Signals
  // are off because the transfer runs on a worker thread.
  Transfer(const Curl& curl, const std::string& url, double timeLimit)
      : handle(curl.easyInit()), curl_(curl) {
    const auto set = curl_.easySetopt;
    set(handle, CURLOPT_URL, url.c_str());
    set(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    set(handle, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    set(handle, CURLOPT_FOLLOWLOCATION, 1L);
    set(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    set(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    set(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    set(handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeLimit * 1000)));
    set(handle, CURLOPT_ACCEPT_ENCODING, "");
    set(handle, CURLOPT_NOSIGNAL, 1L);
    set(handle, CURLOPT_QUICK_EXIT, 1L);  // never wait for a name look-up that was given up
    set(handle, CURLOPT_WRITEFUNCTION, &Receive);
    set(handle, CURLOPT_WRITEDATA, &body_);
  }
  ~Transfer() { curl_.easyCleanup(handle); }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Any completed HTTP exchange counts as success, so a 404 arrives with its status and body and
  // no error; a failed transfer gives only the error, and its partial body is dropped. Call it
  // once, as a promise takes a single value.
  void Finish(CURLcode result) {
    long status = 0;
    curl_.easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.set_value(result == CURLE_OK ? WebResponse{static_cast<int>(status), std::move(body_)}
                                          : WebResponse{.error = curl_.easyStrerror(result)});
  }

  CURL* const handle;
  std::promise<WebResponse> response;

 private:
  // Taking fewer bytes than offered makes curl end the transfer with a write error. With 8,388,000
  // bytes held, another 1,000 would pass the limit and are refused. Curl passes 1 as the second
  // argument, so the count alone is the size.
  static size_t Receive(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
  }

  const Curl& curl_;
  std::string body_;
};

// Start puts transfers in waiting_ under the lock, and Run moves them to a list of its own. While
// the thread runs, it alone drives pool_; others call only multiWakeup on it, which curl allows
// from any thread.
class Worker {
 public:
  explicit Worker(const Curl& curl) : curl_(curl), pool_(curl.multiInit()) {
    thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
  }
  ~Worker() {
    // The order matters: without the wake-up, join could wait out a sleep of up to a minute, and
    // the pool may go only when the thread has left it.
    thread_.request_stop();
    curl_.multiWakeup(pool_);
    thread_.join();
    curl_.multiCleanup(pool_);
  }

  std::future<WebResponse> Start(const std::string& url, double timeLimit) {
    const std::lock_guard lock(mutex_);
    // The future is taken under the lock, since the worker may finish and destroy the transfer
    // once the lock is free. A wake-up sent while the worker is not polling makes its next poll
    // return at once, so the request is not overlooked.
    auto response = waiting_.emplace_back(curl_, url, timeLimit).response.get_future();
    curl_.multiWakeup(pool_);
    return response;
  }

 private:
  void Run(std::stop_token stop) {
    std::list<Transfer> running;
    while (!stop.stop_requested()) {
      {
        const std::lock_guard lock(mutex_);
        for (Transfer& transfer : waiting_) curl_.multiAddHandle(pool_, transfer.handle);
        // Splicing relinks the nodes without moving them, so the pointers that curl holds stay
        // good.
        running.splice(running.end(), waiting_);
      }
      int count = 0;
      curl_.multiPerform(pool_, &count);
      while (const CURLMsg* ended = curl_.multiInfoRead(pool_, &count)) {
        auto transfer = running.begin();
        while (transfer->handle != ended->easy_handle) ++transfer;
        // Finish needs the handle and the message, so it comes before the removal, which
        // invalidates the message; the erase comes last because it cleans up the handle.
        transfer->Finish(ended->data.result);
        curl_.multiRemoveHandle(pool_, transfer->handle);
        running.erase(transfer);
      }
      constexpr int kLongestSleepMs = 60'000;
      curl_.multiPoll(pool_, nullptr, 0, kLongestSleepMs, nullptr);
    }
    // Taken off the pool before the list is destroyed and cleans up the handles.
    for (Transfer& transfer : running) curl_.multiRemoveHandle(pool_, transfer.handle);
  }

  const Curl& curl_;
  CURLM* pool_;
  std::mutex mutex_;
  std::list<Transfer> waiting_;  // guarded by mutex_
  std::jthread thread_;
};

class SystemNetwork : public Network {
 public:
  Reachability Reach() override {
    // reachExpires_ starts at the clock's zero, so the first call asks the machine; later ones
    // reuse the answer for a second.
    if (const auto now = std::chrono::steady_clock::now(); now >= reachExpires_) {
      reach_ = ReachabilityOfThisMachine();
      reachExpires_ = now + kReachabilityLifetime;
    }
    return reach_;
  }

  std::shared_ptr<const WebRequest> Get(std::string url, double timeLimit) override {
    // The caller sees the request change only in DeliverResponses, not at the moment the worker
    // finishes.
    pending_.push_back({std::make_shared<WebRequest>(WebRequest{url}), Start(url, timeLimit)});
    return pending_.back().request;
  }

  WebResponse GetAndWait(std::string url, double timeLimit) override { return Start(url, timeLimit).get(); }

  void DeliverResponses() override {
    pending_.remove_if([](Pending& each) {
      if (each.response.wait_for(0s) != std::future_status::ready) return false;
      // get leaves the future empty, so the entry has to leave the list in the same pass.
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

  // Without the library the future is ready at once with the error, so callers treat it like a
  // failed transfer. worker_ has no lock, so requests must come from one thread.
  std::future<WebResponse> Start(const std::string& url, double timeLimit) {
    if (!worker_) {
      std::string why;
      const Curl* curl = Curl::Open(why);
      if (!curl) {
        std::promise<WebResponse> failed;
        failed.set_value({.error = "no web library: " + why});
        return failed.get_future();
      }
      worker_ = std::make_unique<Worker>(*curl);
    }
    return worker_->Start(url, timeLimit);
  }

  // Declared before pending_ and so destroyed after it: the waiting futures are gone when the
  // worker drops unfinished transfers.
  std::unique_ptr<Worker> worker_;
  std::list<Pending> pending_;
  Reachability reach_ = Reachability::None;
  std::chrono::steady_clock::time_point reachExpires_;
};

}  // namespace

std::string EscapeForUrl(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char each : text) {
    const bool letter = (each | 0x20) >= 'a' && (each | 0x20) <= 'z';
    if (letter || (each >= '0' && each <= '9') || each == '-' || each == '.' || each == '_' || each == '~') {
      escaped += each;
    } else {
      // A space becomes %20. The cast keeps bytes above 0x7F from being formatted as negative
      // numbers. A slash is escaped as well, so pass one part of an address, not the whole.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(each));
    }
  }
  return escaped;
}

// A missing library throws, while text that cannot be parsed, lacks a scheme or lacks a host gives
// nullopt.
std::optional<WebAddress> ReadWebAddress(const std::string& url) {
  std::string why;
  const Curl* curl = Curl::Open(why);
  if (!curl) throw std::runtime_error("no web library: " + why);
  const std::unique_ptr<CURLU, decltype(curl->urlCleanup)> parsed(curl->url(), curl->urlCleanup);
  if (!parsed || curl->urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  const auto part = [&](CURLUPart which) -> std::optional<std::string> {
    char* text = nullptr;
    if (curl->urlGet(parsed.get(), which, &text, 0) != CURLUE_OK || !text) return std::nullopt;
    // The text was allocated by curl, so it is copied and then released with curl's own free.
    std::string copy = text;
    curl->free(text);
    return copy;
  };
  const std::optional<std::string> scheme = part(CURLUPART_SCHEME), host = part(CURLUPART_HOST);
  if (!scheme || !host || host->empty()) return std::nullopt;
  return WebAddress{*scheme, *host};
}

std::unique_ptr<Network> OpenSystemNetwork() { return std::make_unique<SystemNetwork>(); }

}  // namespace Engine
