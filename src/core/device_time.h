#pragma once

#include <cstdint>
#include <string>

#include "platform/services/clock.h"

// The device's clock, which goes on in the background and which the player can set.
namespace zerrow {

DateTime DeviceNow();
// Negative when the clock has been set back.
double SecondsSince(DateTime start);

// A time left as 04:05:09. The hours are not limited to a day.
std::string ClockText(std::int64_t seconds);

}  // namespace zerrow
