#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace zerrow {

// Something with an identity that a `Ref` can watch: a node, a component, or any class that owns
// listeners or tweens.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *_alive = false; }

 protected:
  // Makes every reference read as null ahead of the destructor.
  void Expire() { *_alive = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// A weak reference, which reads as null once its target has been destroyed. `T` needs to be
// complete only where the reference is set.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target) {
    if (target) _alive = static_cast<const Object*>(target)->_alive;
  }
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(static_cast<T*>(&target)) {}

  T* get() const { return _alive && *_alive ? _target : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* _target = nullptr;
  std::shared_ptr<const bool> _alive;
};

}  // namespace zerrow
