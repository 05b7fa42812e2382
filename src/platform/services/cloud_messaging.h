#pragma once

#include <functional>
#include <string>

#include "platform/services/pollable.h"

namespace zerrow {

// The source of the device's messaging token.
class CloudMessaging : public Pollable {
 public:
  using TokenCallback = std::function<void(const std::string& token)>;

  // The listener gets the current token and every later one.
  virtual void SubscribeToToken(TokenCallback onToken) = 0;
};

}  // namespace zerrow
