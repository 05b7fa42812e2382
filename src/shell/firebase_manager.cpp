/*
 * Holds analytics events behind two flags that a start-up check sets. The check reports through a
 * callback, which starts the service before marking it available. Until then, and after a failure,
 * an event leaves only a log line.
 */
#include "shell/firebase_manager.h"

#include "core/brelix.h"
#include "platform/runtime/services.h"
#include "platform/services/analytics_service.h"

namespace zerrow {

void FirebaseManager::LogEvent(const std::string& name,
                               const std::vector<FirebaseManagerParameter>& parameters) {
  if (!*IsFirebaseInitialized) {
    Brelix::Log("Event " + name + " not sent: analytics is not initialised");
  } else if (!*IsFirebaseAvailable) {
    Brelix::Log("Event " + name + " not sent: analytics is not available");
  } else {
    EventParameters converted;
    for (const auto& [pName, pValue] : parameters) converted.emplace_back(pName, pValue);
    services().analytics->LogEvent(name, converted);
    Brelix::Log("Event " + name + " sent");
  }
}

void CrashlyticsInit::Start() {
  if (*FirebaseManager::IsFirebaseInitialized) return;
  Brelix::Log("Checking the dependencies of analytics...");
  services().analytics->CheckAndFixDependencies([](bool available, const std::string& status) {
    if (available) {
      services().analytics->Start();
      FirebaseManager::IsFirebaseAvailable = true;
    } else {
      Brelix::LogError("Could not resolve the dependencies of analytics: " + status);
    }
    // Set after a failure too: it says that the check is over, and the other flag says how it
    // ended.
    FirebaseManager::IsFirebaseInitialized = true;
  });
}

}  // namespace zerrow
