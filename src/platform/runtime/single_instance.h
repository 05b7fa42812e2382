#pragma once

#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/resources.h"

namespace zerrow {

// A component of which there is one for the whole run, created on first use from the template
// `T::kTemplate`. Its `Awake` begins with `if (!Register()) return;`.
template <class T, class Base = Component>
class SingleInstance : public Base {
 public:
  static T& instance() {
    if (!_instance) Template::Load(T::kTemplate).Instantiate();
    return *_instance;
  }
  static bool IsInstanceNull() { return !_instance; }

 protected:
  // The first one becomes the instance and survives scene loads; a later copy destroys its node
  // and gets false.
  bool Register() {
    if (_instance) {
      Destroy(this->node());
      return false;
    }
    _instance = static_cast<T*>(this);
    DontDestroyOnLoad(this->node());
    return true;
  }

  static inline Ref<T> _instance;
};

}  // namespace zerrow
