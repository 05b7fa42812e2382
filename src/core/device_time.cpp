/*
 * Reads the device's clock through the runtime services and writes seconds as clock text, so that
 * 3,725 seconds become 01:02:05.
 */
#include "core/device_time.h"

#include "core/brelix.h"
#include "platform/runtime/services.h"

namespace zerrow {

DateTime DeviceNow() { return services().clock->Now(); }

double SecondsSince(DateTime start) { return ToSeconds(DeviceNow() - start); }

std::string ClockText(std::int64_t seconds) {
  const auto field = [](std::int64_t n) { return Brelix::DisplayLeadingZero(static_cast<int>(n)); };
  return field(seconds / 3600) + ":" + field(seconds / 60 % 60) + ":" + field(seconds % 60);
}

}  // namespace zerrow
