/*
 * Logs a player tag, then sends it to the push service under that tag's key.
 */
#include "shell/one_signal_manager.h"

#include <fmt/core.h>

#include "core/brelix.h"
#include "platform/runtime/services.h"
#include "platform/services/push_service.h"

namespace zerrow {

void OneSignalManager::SetOneSignalTag(TAG tag, const std::string& value) {
  // The tag's value is the row index, so rows must follow the order of TAG; with two rows swapped,
  // values would go out under each other's keys.
  constexpr struct {
    const char* name;
    const char* key;
  } kTags[] = {{"GAME_VERSION", GAME_VERSION_TAG},
               {"UUID", UUID_TAG},
               {"CODE", CODE_TAG},
               {"HAS_PELLARO_SLOTS", HAS_PELLARO_SLOTS_TAG}};

  const auto index = static_cast<std::size_t>(tag);
  // A tag beyond the table is logged by its number and not sent.
  const bool isKnown = index < std::size(kTags);
  const std::string name = isKnown ? kTags[index].name : std::to_string(static_cast<int>(tag));
  Brelix::Log(fmt::format("SendTag {0}: {1}", name, value));
  if (tag == TAG::CODE) Brelix::Log("Code: code:::" + value);
  if (isKnown) services().push->SendTag(kTags[index].key, value);
}

}  // namespace zerrow
