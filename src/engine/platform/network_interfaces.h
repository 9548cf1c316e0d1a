// Reachability as the machine's network interfaces tell it, without sending anything.
#pragma once

#include "engine/platform/network.h"

struct ifaddrs;

namespace Engine {

// An interface counts when it is connected and has an address that can be routed.
Reachability ReachabilityOf(const ifaddrs* interfaces);
Reachability ReachabilityOfThisMachine();

}  // namespace Engine
