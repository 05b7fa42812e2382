#pragma once

#include <functional>
#include <string>

#include "platform/services/event_parameters.h"
#include "platform/services/pollable.h"

namespace zerrow {

// The analytics and crash-reporting service.
class AnalyticsService : public Pollable {
 public:
  // `status` says, for the log, why the service is not available.
  using CheckCallback = std::function<void(bool available, const std::string& status)>;

  virtual void CheckAndFixDependencies(CheckCallback onChecked) = 0;
  // Obtains the service's default app instance; only once the dependencies are there.
  virtual void Start() = 0;
  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

}  // namespace zerrow
