/*
 * Imitates a network in memory. Get only queues a request, and DeliverResponses completes it by
 * the reachability and `answer` of that later moment, while GetAndWait uses those of the call.
 */
#include "engine/platform/network.h"

#include <utility>

namespace Engine {

std::shared_ptr<const WebRequest> SimulatedNetwork::Get(std::string url, double) {
  requested.push_back(url);
  return pending_.emplace_back(std::make_shared<WebRequest>(WebRequest{std::move(url)}));
}

WebResponse SimulatedNetwork::GetAndWait(std::string url, double) {
  requested.push_back(url);
  return Answer(url);
}

void SimulatedNetwork::DeliverResponses() {
  // The queue is emptied before the loop, so a Get made from within `answer` waits for the next
  // delivery and does not disturb this one.
  for (const auto& request : std::exchange(pending_, {})) {
    request->response = Answer(request->url);
    request->done = true;
  }
}

WebResponse SimulatedNetwork::Answer(const std::string& url) const {
  return reachability == Reachability::None ? WebResponse{.error = "the network is unreachable"}
                                            : answer(url);
}

}  // namespace Engine
