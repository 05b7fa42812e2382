#pragma once

#include <string>

#include "platform/runtime/single_instance.h"

namespace zerrow {

// What the game tells the install-attribution service, and when.
class AppsFlyerManager final : public SingleInstance<AppsFlyerManager> {
 public:
  static constexpr char kTemplate[] = "PrefabsBrelix/AppsFlyerManager";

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
