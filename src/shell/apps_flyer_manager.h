#pragma once

#include <string>

#include "platform/runtime/single_instance.h"

namespace zerrow {

// What the game tells the install-attribution service, and when.
class AppsFlyerManager final : public SingleInstance<AppsFlyerManager> {
 public:
  static constexpr char kTemplate[] = "PrefabsBrelix/AppsFlyerManager";

  // The developer key, which the template takes from the configuration, and the app's id in a store
  // that this build is not made for.
  std::string APPS_FLYER_KEY;
  static constexpr char IOS_APP_ID[] = "";
  bool tokenSent = false;  // The service has been given an uninstall token.

  // Call it once the user is known: the user code becomes the customer id.
  void InitAppsFlyer();

  void AF_Login(int visits);
  void AF_Play(const std::string& playID);
  void AF_Purchase(const std::string& transactionID, const std::string& productId,
                   double productPrice, int purhasesCount, const std::string& currency);

 private:
  void Awake() override { Register(); }
  void Start() override;
};

}  // namespace zerrow
