#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/runtime/object.h"

namespace zerrow {

// A list of listeners, called in the order they were added. Each belongs to an owner, and is
// dropped when that owner is destroyed.
template <class... Args>
class Event {
 public:
  void AddListener(const Object& owner, std::function<void(Args...)> call) {
    std::erase_if(_listeners, [](const Listener& listener) { return !listener.owner; });
    _listeners.push_back({&owner, std::move(call)});
  }

  // Calls `method` on `owner` with fixed arguments: `onClick.Bind(main, &Main::Nudge, 2)`.
  template <class Owner, class Method, class... Bound>
  void Bind(Owner& owner, Method method, Bound... bound) {
    AddListener(owner, [&owner, method, bound...](Args...) { (owner.*method)(bound...); });
  }

  void Invoke(Args... args) const {
    // A copy, since a listener may add others.
    for (const Listener& listener : std::vector(_listeners)) {
      if (listener.owner) listener.call(args...);
    }
  }

 private:
  struct Listener {
    Ref<const Object> owner;
    std::function<void(Args...)> call;
  };

  std::vector<Listener> _listeners;
};

}  // namespace zerrow
