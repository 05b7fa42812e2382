#pragma once

#include <string>

#include "platform/animation/tween.h"

namespace zerrow {

class Label;

// Floats a warning up from the foot of the screen and fades it out, in place of any that the label
// is still showing. The tween plays until the warning has gone.
Tween ShowRisingBanner(Label& label, std::string text);

}  // namespace zerrow
