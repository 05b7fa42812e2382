/*
 * Passes the player's identity, the uninstall token and events for logins, plays and purchases to
 * the attribution service. The token comes through a callback subscribed in `Start`, independently
 * of `InitAppsFlyer`. Login and play events read the user code at the moment of the call, so the
 * user must be known by then.
 */
#include "shell/apps_flyer_manager.h"

#include <fmt/core.h>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "platform/runtime/services.h"
#include "platform/services/attribution_service.h"
#include "platform/services/cloud_messaging.h"

namespace zerrow {
namespace {

AttributionService& Attribution() { return *services().attribution; }

const std::string& UserCode() { return GameManager::instance().user.code; }

}  // namespace

void AppsFlyerManager::Start() {
  Brelix::Log("Waiting for the uninstall token...");
  // The callback can run after this component is gone, so it holds a `Ref` and gives up when that
  // is null.
  services().messaging->SubscribeToToken([self = Ref(this)](const std::string& token) {
    if (!self) return;
    Brelix::Log("Token Received");
    Attribution().SetUninstallToken(token);
    self->tokenSent = true;
  });
}

void AppsFlyerManager::InitAppsFlyer() {
  Brelix::Log("Initializing AppsFlyerManager...");
  Attribution().SetCustomerUserId(UserCode());
  Attribution().SetDeveloperKey(APPS_FLYER_KEY);
  Attribution().SetDebug(true);
  Attribution().SetAppId(GameManager::instance().config.packageId);
  Attribution().Initialize(APPS_FLYER_KEY, node().name);
}

void AppsFlyerManager::AF_Login(int visits) {
  const EventParameters values = {{"UserName", UserCode()}};
  // With `visits` at 1 both events are sent, registration first; from 2 on only the login is.
  if (visits <= 1) Attribution().TrackEvent("af_complete_registration", values);
  Attribution().TrackEvent("af_login", values);
}

void AppsFlyerManager::AF_Play(const std::string& playID) {
  Attribution().TrackEvent("af_play", {{"UserName", UserCode()}, {"PlayID", playID}});
}

void AppsFlyerManager::AF_Purchase(const std::string& transactionID, const std::string& productId,
                                   double productPrice, int purhasesCount,
                                   const std::string& currency) {
  // The count must be the one from before this purchase: 0 reports a first purchase, 1 a further
  // one.
  Attribution().TrackEvent(purhasesCount <= 0 ? "af_first_purchase" : "af_purchase",
                           {{"af_revenue", fmt::format("{}", productPrice)},
                            {"af_content_id", productId},
                            {"af_currency", currency},
                            {"af_quantity", "1"},
                            {"af_order_id", transactionID}});
}

}  // namespace zerrow
