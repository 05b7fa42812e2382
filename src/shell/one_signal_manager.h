/*
 * Declares the sender of player tags, with an enumerator to choose a tag and a key string for
 * each.
 */
#pragma once

#include <string>

#include "platform/runtime/single_instance.h"

namespace zerrow {

// Tags the player in the push service.
class OneSignalManager final : public SingleInstance<OneSignalManager> {
 public:
  static constexpr char kTemplate[] = "PrefabsBrelix/OneSignalManager";

  enum class TAG { GAME_VERSION, UUID, CODE, HAS_PELLARO_SLOTS };

  // The push service receives these strings, while the log shows the enumerator's name, so
  // renaming an enumerator leaves the sent key unchanged.
  static constexpr char GAME_VERSION_TAG[] = "gameVersion";
  static constexpr char UUID_TAG[] = "uuid";
  static constexpr char CODE_TAG[] = "code";
  static constexpr char HAS_PELLARO_SLOTS_TAG[] = "hasPellaroSlots";

  void SetOneSignalTag(TAG tag, const std::string& value);

 private:
  void Awake() override { Register(); }
};

}  // namespace zerrow
