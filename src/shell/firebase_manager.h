#pragma once

#include <string>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/run_scoped.h"

namespace zerrow {

struct FirebaseManagerParameter {
  std::string pName;
  std::string pValue;
};

// Sends analytics events. Those logged before CrashlyticsInit has found the service available are
// dropped, not queued.
class FirebaseManager {
 public:
  static inline RunScoped<bool> IsFirebaseInitialized{false};
  static inline RunScoped<bool> IsFirebaseAvailable{false};

  static void LogEvent(const std::string& name,
                       const std::vector<FirebaseManagerParameter>& parameters = {});
};

// Checks, once a run, whether the analytics and crash-reporting service can work on this device.
class CrashlyticsInit final : public Component {
 private:
  void Start() override;
};

}  // namespace zerrow
