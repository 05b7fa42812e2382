#pragma once

#include <string>

#include "platform/services/event_parameters.h"

namespace zerrow {

// The install-attribution service. It takes events before it is initialised too.
class AttributionService {
 public:
  virtual ~AttributionService() = default;

  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual void SetDeveloperKey(const std::string& key) = 0;
  virtual void SetDebug(bool enabled) = 0;
  virtual void SetAppId(const std::string& appId) = 0;
  // `callbackObject` names the scene object that receives the service's callbacks.
  virtual void Initialize(const std::string& developerKey, const std::string& callbackObject) = 0;
  virtual void TrackEvent(const std::string& name, const EventParameters& values) = 0;
  virtual void SetUninstallToken(const std::string& token) = 0;
};

}  // namespace zerrow
