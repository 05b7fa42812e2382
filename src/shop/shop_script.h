#pragma once

#include <string>
#include <vector>

#include "platform/services/clock.h"
#include "shop/product_tile.h"

namespace zerrow {

class ButtonPressed;
class VideoAdsManager;
struct StoreProduct;

// The shop screen. It draws the tiles from the server's store settings, runs the offer's clock,
// redeems the pending notifications when it opens, and leads back to the scene it was opened from.
class ShopScript final : public Component {
 public:
  std::vector<ProductTile*> _productsGO;  // The loyalty bag's, then the coin packs.
  Sprite _productNormalBgSprt;
  Sprite _productOfferBgSprt;
  Image* _endOffersImg = nullptr;
  Label* _endOffersText = nullptr;
  VideoAdsManager* videoAds = nullptr;

  void CheckButtonsDisplay();
  // Does nothing during a purchase, a bag's redeem or the opening's notifications.
  void GoToLastScene();
  // The coins label of that tile, or null when there is no such tile.
  Label* GetOriginTMP(int i) const;

  // Of the offer; none when its date cannot be read.
  TimeSpan GetTimeLeft() const;
  std::string SetEndOffersText() const;
  // Gives the clock a tick for each second that is left, if any is.
  void SetCooldown();
  static DateTime GetCurrentTime();

 private:
  void Start() override { StartRoutine(Open()); }
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

  Routine Open();
  Routine ReedemNotifications();
  void DrawPack(ProductTile& tile, const StoreProduct& product);
  void FollowOffer();
  void ShowOfferClock(bool show);
  void InitCountdown();
  Routine EndOffersCountdown();

  std::string _endOffersTime;
  double _endOffersCooldown = 0;    // Seconds left when the tiles were last drawn.
  int _endOffersCountdownTime = 0;  // Only bounds the ticks: each shows the device's time left.
  bool _endOffersState = false;     // The offer has ended.
  bool _offerClockIsRunning = false;
  DateTime _lastTimeForeground;
  bool _actionIsBlocked = false;
  bool _shopInit = false;
  std::vector<ButtonPressed*> _buttons;
  bool needToRefreshStatus = false;
  RoutineHandle _countdown;
};

}  // namespace zerrow
