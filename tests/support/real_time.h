#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/services/pollable.h"

namespace zerrow {

// Polls a service that runs on real time until the condition holds; false when it never does.
inline bool PollUntil(Pollable& service, const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    service.Poll();
  }
  return true;
}

}  // namespace zerrow
