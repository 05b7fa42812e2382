#pragma once

#include <memory>

#include "platform/runtime/audio_output.h"

namespace zerrow {

// The sound card, or null when there is none. Each sound is synthesised when it is first played.
std::unique_ptr<AudioOutput> OpenMixerOutput();

}  // namespace zerrow
