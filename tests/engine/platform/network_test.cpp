/*
 * Runs the system network against a server on the loopback interface, and checks URL escaping and
 * the judging of network interfaces by plain calls. A request started with Get is completed by
 * DeliverResponses, so a test has to keep calling that until done is set, while GetAndWait returns
 * the response itself. A failed request has status 0 and an error text; an HTTP error such as 404
 * is still a response, with its body and no error.
 */
#include "engine/platform/network.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/platform/network_interfaces.h"
#include "support/loopback_server.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;

LoopbackServer::Reply Pages(const LoopbackServer::Request& request) {
  if (request.target == "/page") return {200, "hello"};
  if (request.target == "/moved") return {302, "", "/page"};
  if (request.target == "/circle") return {302, "", "/circle"};
  if (request.target == "/to-disk") return {302, "", "file:///etc/passwd"};
  if (request.target == "/huge") return {200, std::string(9 << 20, 'x')};
  return {404, "lost"};
}

// Sleeps 1 ms per try, so it gives up after 15 seconds at the earliest. The fatal assertion leaves
// just this helper; the calling test goes on.
void AwaitDelivery(Network& network, const WebRequest& request) {
  for (int tries = 0; tries < 15'000 && !request.done; ++tries) {
    std::this_thread::sleep_for(1ms);
    network.DeliverResponses();
  }
  ASSERT_TRUE(request.done) << request.url;
}

TEST(SystemNetwork, GivesTheStatusAndBodyOrTheReasonForNone) {
  const LoopbackServer server(Pages);
  const auto network = OpenSystemNetwork();
  // Cases without a body expect an empty one, so the oversized page of 9 MiB must not leave a part
  // of itself behind. A redirect is followed to another page, but neither in a circle nor to a
  // file. The last case counts on nothing listening on port 1.
  const struct {
    std::string url;
    int status;
    std::string body;
  } cases[] = {{server.Url("/page"), 200, "hello"}, {server.Url("/moved"), 200, "hello"},
               {server.Url("/other"), 404, "lost"}, {server.Url("/circle"), 0},
               {server.Url("/to-disk"), 0},         {server.Url("/huge"), 0},
               {"file:///etc/passwd", 0},           {"http://127.0.0.1:1/", 0}};
  for (const auto& [url, status, body] : cases) {
    SCOPED_TRACE(url);
    const auto request = network->Get(url);
    AwaitDelivery(*network, *request);
    EXPECT_EQ(request->response.status, status);
    EXPECT_EQ(request->response.body, body);
    EXPECT_EQ(request->response.error.empty(), status != 0);
    EXPECT_EQ(request->response.Succeeded(), status == 200);
  }
}

TEST(SystemNetwork, RefusesAnUntrustedCertificate) {
  const LoopbackServer server(Pages, LoopbackServer::Security::SelfSignedCertificate);
  EXPECT_THAT(OpenSystemNetwork()->GetAndWait(server.Url("/page")).error, HasSubstr("certificate"));
  // The server saw no target, so the connection was dropped before the request was sent, not after
  // the answer came.
  EXPECT_THAT(server.Targets(), IsEmpty());
}

TEST(SystemNetwork, ASilentServerHoldsUpNeitherOtherRequestsNorTheExit) {
  std::promise<void> release;
  // Shared, because both silent requests wait on the same release. The 20 seconds bound the wait,
  // so that the server can end even if the test stops early.
  const LoopbackServer server([released = release.get_future().share()](const auto& request) {
    if (request.target == "/silent") released.wait_for(20s);
    return Pages(request);
  });
  const auto start = std::chrono::steady_clock::now();
  {
    const auto network = OpenSystemNetwork();
    const auto patient = network->Get(server.Url("/silent"), 60);
    const auto hasty = network->Get(server.Url("/silent"), 0.05);
    EXPECT_EQ(network->GetAndWait(server.Url("/page")).body, "hello");
    // The 0.05 seconds may be over by now, but GetAndWait has not delivered the outcome of other
    // requests.
    EXPECT_FALSE(hasty->done) << "only a delivery completes a request";
    AwaitDelivery(*network, *hasty);
    EXPECT_THAT(hasty->response.error, HasSubstr("Timeout"));
    EXPECT_FALSE(patient->done);
  }
  // The network was destroyed with the patient request still open. Ten seconds is less than both
  // the server's 20 and the request's 60, and the release comes after the measurement, so none of
  // these can have ended the wait.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  release.set_value();
}

TEST(EscapeForUrl, KeepsOnlyTheUnreservedCharacters) {
  EXPECT_EQ(EscapeForUrl(""), "");
  EXPECT_EQ(EscapeForUrl("Az09-._~"), "Az09-._~");
  EXPECT_EQ(EscapeForUrl("a b&c=d/e?f#g+h%"), "a%20b%26c%3Dd%2Fe%3Ff%23g%2Bh%25");
  // Escaping goes by UTF-8 byte: â is two bytes and gives %C3%A2, 猫 is three and gives three
  // escapes.
  EXPECT_EQ(EscapeForUrl("gâteau 猫"), "g%C3%A2teau%20%E7%8C%AB");
  EXPECT_EQ(EscapeForUrl(std::string_view("a\0b", 3)), "a%00b");
}

TEST(NetworkInterfaces, OnlyAConnectedOneWithARoutableAddressCounts) {
  constexpr unsigned kConnected = IFF_UP | IFF_RUNNING;
  struct {
    std::string name;
    unsigned flags;
    const char* address;
    Reachability expected;
  } cases[] = {{"lo", kConnected | IFF_LOOPBACK, "127.0.0.1", Reachability::None},
               {"eth0", IFF_UP, "192.0.2.4", Reachability::None},
               {"eth0", kConnected, "169.254.3.4", Reachability::None},
               {"eth0", kConnected, "fe80::1", Reachability::None},
               {"wwan0", kConnected, "192.0.2.4", Reachability::Carrier},
               {"wlan0", kConnected, "192.0.2.4", Reachability::LocalNetwork},
               {"wlan0", kConnected, "2001:db8::1", Reachability::LocalNetwork}};
  for (auto& [name, flags, text, expected] : cases) {
    sockaddr_in four{.sin_family = AF_INET};
    sockaddr_in6 six{.sin6_family = AF_INET6};
    inet_pton(AF_INET, text, &four.sin_addr);
    // The text is tried as IPv6 first; if that fails, the IPv4 address parsed above is used.
    auto* address = inet_pton(AF_INET6, text, &six.sin6_addr) ? reinterpret_cast<sockaddr*>(&six)
                                                              : reinterpret_cast<sockaddr*>(&four);
    ifaddrs entry{.ifa_name = name.data(), .ifa_flags = flags, .ifa_addr = address};
    // Heads the list with a connected entry that has a null address, as getifaddrs may return. It
    // must be passed over without being read and without counting as a connection itself.
    const ifaddrs withoutAddress{.ifa_next = &entry, .ifa_name = name.data(), .ifa_flags = kConnected};
    EXPECT_EQ(ReachabilityOf(&withoutAddress), expected) << name << " " << text;
  }
}

}  // namespace
}  // namespace Engine
