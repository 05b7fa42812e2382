#pragma once

#include <string>

#include "core/play_requests.h"
#include "core/purchase_records.h"
#include "platform/services/http_client.h"

namespace zerrow {

struct GameRequest {
  HttpMethod Method = HttpMethod::Get;
  std::string UrlAction = {};      // The full URL.
  std::string RequestString = {};  // The JSON body of a POST.
};

// One builder for each operation of the backend and of the challenge service. They read who is
// playing from the GameManager, and send nothing. A text argument is a ready JSON body.
class APICommands {
 public:
  static GameRequest PrepareGetSettings();
  // Addressed by the push player id: its reply brings the user code that all the others use.
  static GameRequest PrepareGetStatus();
  static GameRequest PrepareRefreshStatus();
  static GameRequest PrepareGetInitStatus();
  static GameRequest PrepareGetPing();
  static GameRequest PrepareGetRecurring();
  // For the notification whose popup is up.
  static GameRequest PrepareDeleteNotification();
  // For a caller that holds the id, which stays right when a status refresh replaces the list.
  static GameRequest PrepareDeleteNotification(const std::string& idNotification);

  static GameRequest PreparePlay(const PlayRequest& request);
  static GameRequest PreparePlayTop(const PlayRequest& request);
  static GameRequest PreparePlayRetentions(const PlayRetentionsRequest& request);
  static GameRequest PreparePlayAdvances(const PlayAdvanceRequest& request);
  static GameRequest PreparePlayUpOrBonus(const PlayUpOrBonusRequest& request);
  static GameRequest PreparePlayDoubleOrBonus(const PlayDoubleOrBonusRequest& request);
  static GameRequest PreparePlayTrap(const PlayTrapRequest& request);
  static GameRequest PreparePlayTrapDistribution(std::string request);
  static GameRequest PreparePlayTopTrap(const PlayTrapRequest& request);
  static GameRequest PreparePlayTopTrapDistribution(std::string request);
  static GameRequest PrepareMinigamePlay(std::string request);

  static GameRequest InitPurchases(const ProductData& product);
  static GameRequest ValidatePurchaseReceipt(const PurchaseResult& purchaseResult);
  static GameRequest SendVideoAdState(int videoAdState);

  static GameRequest GetChallenges();
  static GameRequest CollectChallenge(int index);
  static GameRequest CollectMission();
};

}  // namespace zerrow
