#include "platform/runtime/component.h"

#include "platform/runtime/runtime.h"

namespace zerrow {

// Normally the world has stopped the routines already; this covers one started while dying.
Component::~Component() { StopAllRoutines(); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (enabled && _awake) Runtime::Get().world().OnActivated(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  _ownsRoutines = true;
  return Runtime::Get().scheduler().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(_ownsRoutines, false)) Runtime::Get().scheduler().StopAllOf(*this);
}

}  // namespace zerrow
