#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace zerrow {

// Holds a service's answers until its next poll.
class CallbackQueue {
 public:
  void Post(std::function<void()> callback) { _waiting.push_back(std::move(callback)); }

  // What a callback posts waits for the next run.
  void Run() {
    for (const auto& callback : std::exchange(_waiting, {})) callback();
  }

 private:
  std::vector<std::function<void()>> _waiting;
};

}  // namespace zerrow
