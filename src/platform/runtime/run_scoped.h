#pragma once

#include <functional>
#include <utility>

namespace zerrow {

// Calls `reset` each time a runtime shuts down.
void OnEveryShutdown(std::function<void()> reset);

// A static variable that goes back to its first value when the runtime shuts down, so that one
// process can run the game many times: `static inline RunScoped<bool> canLog{true};`.
template <class T>
class RunScoped {
 public:
  explicit RunScoped(T first = {}) : _value(first) {
    OnEveryShutdown([this, first] { _value = first; });
  }
  RunScoped(const RunScoped&) = delete;

  RunScoped& operator=(T value) {
    _value = std::move(value);
    return *this;
  }
  T& operator*() { return _value; }
  T* operator->() { return &_value; }

 private:
  T _value;
};

}  // namespace zerrow
