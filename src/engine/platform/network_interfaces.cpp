#include "engine/platform/network_interfaces.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <string_view>

namespace Engine {
namespace {

// A link-local address is what an interface gives itself when nobody answers it.
bool IsRoutable(const sockaddr* address) {
  if (!address) return false;
  if (address->sa_family == AF_INET) {
    constexpr uint32_t kLinkLocalPrefix = 0xA9FE;  // 169.254
    return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) >> 16 != kLinkLocalPrefix;
  }
  return address->sa_family == AF_INET6 &&
         !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
}

bool IsMobileModem(std::string_view name) {
  return name.starts_with("ww") || name.starts_with("rmnet") || name.starts_with("ccmni");
}

}  // namespace

Reachability ReachabilityOf(const ifaddrs* interfaces) {
  constexpr unsigned kConnected = IFF_UP | IFF_RUNNING;
  auto reach = Reachability::None;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    if ((each->ifa_flags & (kConnected | IFF_LOOPBACK)) != kConnected || !IsRoutable(each->ifa_addr))
      continue;
    if (!IsMobileModem(each->ifa_name)) return Reachability::LocalNetwork;
    reach = Reachability::Carrier;
  }
  return reach;
}

Reachability ReachabilityOfThisMachine() {
  ifaddrs* interfaces = nullptr;
  // A sandbox may hide the interfaces, which is no reason to tell the player that the connection is lost.
  if (getifaddrs(&interfaces) != 0) return Reachability::LocalNetwork;
  const Reachability reach = ReachabilityOf(interfaces);
  freeifaddrs(interfaces);
  return reach;
}

}  // namespace Engine
