#pragma once

#include <string>
#include <utility>

#include "tools/playtest/in_process_http.h"

namespace zerrow {

// A hub that takes every handshake and then answers each poll and reconnect with `refusal`.
inline InProcessHttp::Interceptor RefusingPolls(Interference refusal) {
  return [refusal = std::move(refusal)](const HttpRequest& request) {
    const bool polls = request.url.find("/poll?") != std::string::npos ||
                       request.url.find("/reconnect?") != std::string::npos;
    return polls ? refusal : Interference{};
  };
}

// A hub behind a failing gateway, which keeps each poll and reconnect open this long and then
// answers 502.
inline InProcessHttp::Interceptor FailingSlowly(double seconds) {
  Interference refusal = Interference::Reply(502);
  refusal.delaySeconds = seconds;
  return RefusingPolls(std::move(refusal));
}

}  // namespace zerrow
