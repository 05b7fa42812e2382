#pragma once

#include <optional>
#include <string>

#include "platform/runtime/component.h"

namespace zerrow {

struct KeyChainID {
  std::string osUserId;
  std::string advertisingId;
  std::string vendorId;
  bool isUUIDAdvertising = false;
};

// Starts the push service and obtains its player id, for which the start-up chain waits.
class UserLogin final : public Component {
 public:
  std::string osUserId;
  std::optional<KeyChainID> keychainId;  // Never filled.

 private:
  void Start() override;
  void OnIdsAvailable(const std::string& playerId);
};

}  // namespace zerrow
