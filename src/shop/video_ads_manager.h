#pragma once

#include <array>
#include <string>

#include "platform/services/clock.h"
#include "shell/button_pressed.h"
#include "shop/product_tile.h"

namespace zerrow {

// The tile that offers coins for watching a video: a few in a row, then a cooldown. The backend
// pays through a notification. The shop keeps the offer switched off; an ad service would show its
// video at the end of `ShowAd` and report to the three `Handle` functions.
class VideoAdsManager final : public Component {
 public:
  enum class VIDEO_ADS_STATE { IS_AVAILABLE, IS_ON_COOLDOWN, NOT_AVAILABLE, IS_LOADING };
  // The last two are also the numbers that the backend knows them by.
  enum class ShowResult { Failed, Skipped, Finished };

  ProductTile* _videoAdGO = nullptr;
  ButtonPressed* _videoAdButton = nullptr;
  // The labels' looks: available, then unavailable.
  std::array<TextMaterial, 2> _tmpCoinMaterial;
  std::array<TextMaterial, 2> _tmpPrizeMaterial;
  Image* _productImg = nullptr;
  Label* _tagTMP = nullptr;
  Label* _inventoryDebugText = nullptr;

  void VideoAdsInit();
  void ShowRewardedAd() { StartRoutine(ShowAd()); }
  void HandleShowResult(ShowResult result);
  Routine HandleRewardedVideoCompleted();
  Routine HandleRewardedVideoClosed();

  // By the device's estimate of the server's clock, and by the server's last reply.
  VIDEO_ADS_STATE GetCurrentVideoAdState() { return StateWith(HasTimeLeftPenalty()); }
  VIDEO_ADS_STATE GetCurrentVideoAdStateServerTime() {
    return StateWith(HasTimeLeftPenaltyStatusRefresh());
  }
  // Goes round: the real inventory, always a video, never one.
  void SwitchInventoryDebug();
  // Counts the cooldown from now.
  void SetNewVideoAdTime();
  static DateTime GetCurrentTime();

 private:
  enum class InventoryOverride { None, AlwaysReady, NeverReady };

  void OnApplicationFocus(bool hasFocus) override;
  Routine ReloadAdsTimer();

  TimeSpan TimeUntilNextVideoAd() const;
  TimeSpan TimeUntilNextVideoAdStatusRefreshTime() const;
  bool HasTimeLeftPenalty() const { return TimeUntilNextVideoAd() > TimeSpan::zero(); }
  bool HasTimeLeftPenaltyStatusRefresh() const {
    return TimeUntilNextVideoAdStatusRefreshTime() > TimeSpan::zero();
  }
  static bool CanPlayInARow();
  VIDEO_ADS_STATE StateWith(bool hasTimeLeft);
  void CheckInventory();
  Routine CheckInventoryCorrutine();

  void VideoAdAnimatorController();
  void VideoAdAnimatorControllerServerTime();
  void SetVideoAdsOn() { SetLook(true); }
  void SetVideoAdsOff() { SetLook(false); }
  void SetLook(bool isOn);

  // From the device's estimate when `offSetTime`, or else from the server's last reply.
  void SetCooldown(bool offSetTime);
  void CountDownIfCooling();
  void InitCountdown();
  Routine VideoAdsCountdown();

  Routine ShowAd();
  void RefuseByServerTime();
  Routine ValidateVideoAd(ShowResult result);
  Routine ClaimFinishedVideo();
  Routine RenewServerTime();
  void ValidateVideoAd();

  DateTime serverTime;
  std::string _lastReedemDate;  // Of the last video watched.
  std::string _videoAdsTime;    // The cooldown.
  double _rewardCooldown = 0;   // The same in seconds.
  int _videoAdsCountdownTime = 0;
  DateTime _lastTimeForeground;
  bool _hasInventory = true;
  InventoryOverride _inventoryDebugState = InventoryOverride::None;
  bool _isWatchingVideo = false;
  [[maybe_unused]] bool _isShowingVideoAdCounter = false;
  [[maybe_unused]] bool _canShowVideoAdCounter = false;
  RoutineHandle countDown;
};

}  // namespace zerrow
