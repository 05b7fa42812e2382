/*
 * Decides whether the shop's rewarded video tile can be pressed, counts down its cooldown and
 * handles the outcome of a video. The state comes from the user's and the server's settings, the
 * streak, the time left and the inventory, and the tile is drawn from it. Time left is measured
 * either by the device clock with the purchaser's offset or by the server time of the last
 * refresh; the latter decides when the player asks for a video. While a video is handled, the
 * purchaser's lock and the marquee's buttons are held, and ValidateVideoAd without arguments gives
 * them back.
 */
#include "shop/video_ads_manager.h"

#include <fmt/core.h>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "missions/game_notifications.h"
#include "platform/services/dates.h"
#include "shell/marquee_manager.h"
#include "shell/popup_manager.h"
#include "shop/countdown.h"
#include "shop/purchaser.h"

namespace zerrow {
namespace {

using State = VideoAdsManager::VIDEO_ADS_STATE;
using ShowResult = VideoAdsManager::ShowResult;
using enum State;

constexpr char kWatchTag[] = "VER VIDEO";
constexpr char kRule[] = "--------------------------------------------------------";
constexpr float kInventoryCheckSeconds = 1.25f;
constexpr Color kUnavailableGrey{0.5f, 0.5f, 0.5f, 1};

GameManager& Game() { return GameManager::instance(); }
const VideoAdsSettings& Rules() { return Game().settings.mobile.videoAdsSettings; }

std::string NameOf(State state) {
  // Indexed by the enum's value, so the names must stay in the enum's order.
  constexpr const char* kNames[] = {"IS_AVAILABLE", "IS_ON_COOLDOWN", "NOT_AVAILABLE",
                                    "IS_LOADING"};
  return kNames[static_cast<int>(state)];
}

std::string NameOf(ShowResult result) {
  constexpr const char* kNames[] = {"Failed", "Skipped", "Finished"};
  return kNames[static_cast<int>(result)];
}

// Sends the result as its number, so reordering the enum would change what the backend is told.
Routine Report(ShowResult result) {
  return Game().apiManager.SendToServer(APICommands::SendVideoAdState(static_cast<int>(result)),
                                        APIManager::VALIDATE_VIDEOADSTATE);
}

}  // namespace

// The cooldown's length and the last video's date have to be read before SetCooldown, and the
// count must be set before the tile is drawn and the clock started. The tile is shown last, when
// its look is settled.
void VideoAdsManager::VideoAdsInit() {
  _videoAdGO->coinsText->SetText(Brelix::IntToFormatString(Rules().prize));
  _lastReedemDate = Game().user.lastVideoAdDisplayed;
  _videoAdsTime = Rules().interval;
  Brelix::Log("VideoAdsTime: " + _videoAdsTime);
  Brelix::Log("LastReedemDate: " + _lastReedemDate);
  Brelix::Log(fmt::format("VideoAdsPlays: {}", Rules().playsInARow));
  Brelix::Log(fmt::format("VideoAdsStreak {}", Game().user.videoAdsStreak), Brelix::Blue);
  Brelix::Log("Provider: " + Rules().provider);

  _rewardCooldown = IntervalSeconds(_videoAdsTime);
  _videoAdsCountdownTime = WholeSeconds(FromSeconds(_rewardCooldown));
  _lastTimeForeground = GetCurrentTime();
  CheckInventory();
  // Polls only when nothing is ready yet; the routine redraws the tile once something is.
  if (!_hasInventory) StartRoutine(CheckInventoryCorrutine());

  SetCooldown(true);
  VideoAdAnimatorController();
  CountDownIfCooling();
  _videoAdGO->node().SetActive(true);
}

DateTime VideoAdsManager::GetCurrentTime() { return DeviceNow(); }

void VideoAdsManager::SetNewVideoAdTime() {
  _lastReedemDate = FormatLocalDateTime(GetCurrentTime());
}

// For the device clock: the purchaser's offset is taken off the cooldown's end before the current
// time is.
TimeSpan VideoAdsManager::TimeUntilNextVideoAd() const {
  return EndOfCooldown(_lastReedemDate, _videoAdsTime) - Purchaser::instance().timeOffset -
         GetCurrentTime();
}

// For the server's clock: `serverTime` stands still between refreshes, so it has to be renewed
// before this is asked.
TimeSpan VideoAdsManager::TimeUntilNextVideoAdStatusRefreshTime() const {
  return EndOfCooldown(_lastReedemDate, _videoAdsTime) - serverTime;
}

// With 3 plays in a row allowed, a streak of 2 still passes and a streak of 3 does not.
bool VideoAdsManager::CanPlayInARow() { return Game().user.videoAdsStreak < Rules().playsInARow; }

// The order of the tests matters: a switched-off offer beats the cooldown, and the cooldown beats
// the inventory. Time left alone does not block: with a streak of 1 out of 3 the inventory
// decides, and the cooldown counts only once the streak is used up.
State VideoAdsManager::StateWith(bool hasTimeLeft) {
  CheckInventory();
  if (!Game().user.allowVideoAds || !Rules().enabled) {
    Brelix::Log("3 --> No hay mas vídeos...");
    return NOT_AVAILABLE;
  }
  if (!CanPlayInARow() && hasTimeLeft) {
    Brelix::Log("2 --> Mostrando cuenta atrás (!CanPlayInARow && HasTimeLeftPenalty)...");
    return IS_ON_COOLDOWN;
  }
  if (_hasInventory) {
    Brelix::Log("1 --> Puede ver vídeo (CanPlayInARow OR !HasTimeLeftPenalty)...");
    return IS_AVAILABLE;
  }
  Brelix::Log("4 --> El video se debería poder ver pero está cargando");
  return IS_LOADING;
}

// Without an override the flag is left as it is; an override forces it to true or false.
void VideoAdsManager::CheckInventory() {
  if (_inventoryDebugState == InventoryOverride::None) return;
  _hasInventory = _inventoryDebugState == InventoryOverride::AlwaysReady;
}

// Checks at once and waits only after a miss, then redraws the tile, as the state may have changed
// from loading to available.
Routine VideoAdsManager::CheckInventoryCorrutine() {
  do {
    CheckInventory();
    Brelix::Log("Checking Inventory in Corroutine");
    if (!_hasInventory) co_await WaitSeconds(kInventoryCheckSeconds);
  } while (!_hasInventory);
  VideoAdAnimatorController();
}

void VideoAdsManager::SwitchInventoryDebug() {
  constexpr const char* kTexts[] = {"VIDEOADS INVENTARIO REAL", "VIDEOADS INVENTARIO SIEMPRE TRUE",
                                    "VIDEOADS INVENTARIO SIEMPRE FALSE"};
  // Steps through the overrides and wraps round: from 2 it goes to 0. The texts must stay in the
  // enum's order.
  const auto next = (static_cast<size_t>(_inventoryDebugState) + 1) % std::size(kTexts);
  _inventoryDebugState = static_cast<InventoryOverride>(next);
  _inventoryDebugText->SetText(kTexts[next]);
}

void VideoAdsManager::VideoAdAnimatorController() {
  const State state = GetCurrentVideoAdState();
  Brelix::Log("VideoAdAnimatorController: " + NameOf(state));
  // While seconds are left, the tag belongs to the countdown and is not overwritten.
  if (_videoAdsCountdownTime <= 0) _tagTMP->SetText(kWatchTag);
  state == IS_AVAILABLE ? SetVideoAdsOn() : SetVideoAdsOff();
}

// Judges by server time and resets the tag even with seconds left, so a caller that finds the tile
// cooling must start the countdown afterwards.
void VideoAdsManager::VideoAdAnimatorControllerServerTime() {
  const State state = GetCurrentVideoAdStateServerTime();
  Brelix::Log("VideoAdAnimatorControllerServerTime: " + NameOf(state));
  _tagTMP->SetText(kWatchTag);
  state == IS_AVAILABLE ? SetVideoAdsOn() : SetVideoAdsOff();
}

void VideoAdsManager::SetLook(bool isOn) {
  const Color tint = isOn ? kWhite : kUnavailableGrey;
  const int look = isOn ? 0 : 1;
  _videoAdGO->backgroundImg->color = tint;
  _videoAdGO->coinsText->material = _tmpCoinMaterial[look];
  _videoAdGO->coinsText->color = tint;
  _videoAdGO->priceText->material = _tmpPrizeMaterial[look];
  _productImg->color = tint;
  _videoAdButton->SetButtonActive(isOn);
}

// True measures by the device clock with the offset, false by the last server time. The old count
// and the full cooldown are passed along for working out the new count.
void VideoAdsManager::SetCooldown(bool offSetTime) {
  const TimeSpan left =
      offSetTime ? TimeUntilNextVideoAd() : TimeUntilNextVideoAdStatusRefreshTime();
  _videoAdsCountdownTime = CountdownFrom(left, _rewardCooldown, _videoAdsCountdownTime);
}

// Relies on SetCooldown having run, since InitCountdown starts from the count it left.
void VideoAdsManager::CountDownIfCooling() {
  if (GetCurrentVideoAdState() != IS_ON_COOLDOWN) return;
  Brelix::Log("InitCountdown on init ...");
  InitCountdown();
}

void VideoAdsManager::InitCountdown() {
  // Written at once, so the tag does not wait for the routine's first step.
  _tagTMP->SetText(CountdownText(_videoAdsCountdownTime));
  // The old routine is stopped first, or two of them would lower the same count and the clock
  // would run too fast.
  if (countDown) {
    countDown.Stop();
    Brelix::Log("STOP!");
  }
  Brelix::Log("START!");
  countDown = StartRoutine(VideoAdsCountdown());
}

Routine VideoAdsManager::VideoAdsCountdown() {
  Brelix::Log("START!");
  // The count drops before each wait: from 3 the tag shows 2, 1 and 0, with a wait after each.
  for (SecondTicker ticker; _videoAdsCountdownTime > 0; co_await ticker.Next()) {
    _tagTMP->SetText(CountdownText(--_videoAdsCountdownTime));
  }
  Brelix::Log("Countdown Finished!", Brelix::Red);
  // The user's data is refreshed before the tile is judged again, since the streak and the
  // settings come from there.
  co_await Game().GameStatusForceRefresh();
  // The ticks leave out the last fraction of a second, and nothing else would turn the tile on.
  if (TimeUntilNextVideoAd() < std::chrono::seconds(1)) {
    co_await WaitWhile([this] { return HasTimeLeftPenalty(); });
  }
  VideoAdAnimatorController();
  if (GetCurrentVideoAdState() != IS_ON_COOLDOWN) _tagTMP->SetText(kWatchTag);
  _rewardCooldown = IntervalSeconds(_videoAdsTime);
}

Routine VideoAdsManager::ShowAd() {
  Purchaser& purchaser = Purchaser::instance();
  // Read once, so the test and the log below speak of the same state.
  const State state = GetCurrentVideoAdState();
  if (purchaser.m_PurchaseInProgress || _isWatchingVideo || state != IS_AVAILABLE) {
    Brelix::Log(fmt::format("Purchaser m_PurchaseInProgress: {}",
                            BoolText(purchaser.m_PurchaseInProgress)));
    Brelix::Log(fmt::format("_isWatchingVideo: {}", BoolText(_isWatchingVideo)));
    Brelix::Log("GetCurrentVideoAdState: " + NameOf(state));
    Brelix::Log("Ya hay un vídeo viéndose en este momento...");
    co_return;
  }

  // Set before the first wait, so another press during the refresh is turned away above.
  _isWatchingVideo = true;
  Brelix::Log("GameStatusForceRefresh", Brelix::Red);
  // Waits for the server's answer, because the next check goes by its time and not by the device
  // clock, which the player can change.
  co_await Game().GameStatusForceRefreshWaitToServer();
  serverTime = Game().GetServerTimeStatusRefresh();
  if (GetCurrentVideoAdStateServerTime() != IS_AVAILABLE) co_return RefuseByServerTime();

  purchaser.m_PurchaseInProgress = true;
  MarqueeManager::instance().SetButtonsInteractables(false);
  Brelix::Log(kRule);
  Brelix::Log("ShowRewardedAd???");
  Brelix::Log("Current Video Ad State: " + NameOf(GetCurrentVideoAdState()));
  Brelix::Log(kRule);
  _videoAdGO->node().SetScale(1);
  Brelix::Log(Rules().provider, Brelix::Green);
}

// Recounts from the server time and redraws the tile, which resets the tag. The countdown starts
// after that, so that its text is the one that stays.
void VideoAdsManager::RefuseByServerTime() {
  Brelix::Log("Your Time does not match with the server's time", Brelix::Red);
  SetCooldown(false);
  VideoAdAnimatorControllerServerTime();
  if (GetCurrentVideoAdStateServerTime() == IS_ON_COOLDOWN) {
    Brelix::Log("InitCountdown on init...");
    InitCountdown();
  }
  // Without this the next press would be refused as if a video were still running.
  _isWatchingVideo = false;
}

void VideoAdsManager::HandleShowResult(ShowResult result) {
  if (result == ShowResult::Failed) {
    Brelix::LogError("The ad failed to be shown.");
  } else {
    Brelix::Log(result == ShowResult::Skipped ? "The ad was skipped before reaching the end."
                                              : "The ad was successfully shown.");
  }
  StartRoutine(ValidateVideoAd(result));
}

// A failed video gets a popup and no report, a skipped one is only reported, and a finished one is
// claimed. All three then renew the server time and end in the overload without arguments, which
// releases the lock.
Routine VideoAdsManager::ValidateVideoAd(ShowResult result) {
  Brelix::Log("Started validating videoAd... " + NameOf(result));
  if (result == ShowResult::Failed) {
    PopupManager::instance().ShowPopup(PopupManager::PopupType::VIDEOAD_ERROR);
  } else if (result == ShowResult::Skipped) {
    co_await Report(result);
  } else {
    co_await ClaimFinishedVideo();
  }
  co_await RenewServerTime();
  ValidateVideoAd();
}

Routine VideoAdsManager::HandleRewardedVideoCompleted() {
  co_await ClaimFinishedVideo();
  ValidateVideoAd();
}

// Reported as skipped, with no claim.
Routine VideoAdsManager::HandleRewardedVideoClosed() {
  co_await Report(ShowResult::Skipped);
  co_await RenewServerTime();
  ValidateVideoAd();
}

// The report goes first and the refresh waits for the server, so that the date read next is the
// one after this video.
Routine VideoAdsManager::ClaimFinishedVideo() {
  co_await Report(ShowResult::Finished);
  co_await Game().GameStatusForceRefreshWaitToServer();
  _lastReedemDate = Game().user.lastVideoAdDisplayed;
  Brelix::Log("Video Validated");
  co_await Game().gameNotifications->CheckVideoAdNotification();
}

// The ping comes before the read, so that `serverTime` is taken after a new exchange with the
// server.
Routine VideoAdsManager::RenewServerTime() {
  co_await Game().GetPing();
  serverTime = Game().GetServerTimeStatusRefresh();
}

// Ends the handling of a video. The cooldown is recounted from `serverTime`, the tile is redrawn,
// and the lock and buttons are given back. The countdown comes last, as it needs the new count.
void VideoAdsManager::ValidateVideoAd() {
  SetCooldown(false);
  VideoAdAnimatorController();
  _isWatchingVideo = false;
  Purchaser::instance().m_PurchaseInProgress = false;
  MarqueeManager::instance().SetButtonsInteractables(true);
  CountDownIfCooling();
}

void VideoAdsManager::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) {
    StartRoutine(ReloadAdsTimer());
  } else {
    _lastTimeForeground = GetCurrentTime();
  }
}

// Takes the time away off the count at once, then recounts properly when the purchaser's clock
// offset is up to date.
Routine VideoAdsManager::ReloadAdsTimer() {
  _videoAdsCountdownTime -= WholeSeconds(GetCurrentTime() - _lastTimeForeground);
  // SetCooldown(true) uses that offset, so an old one would give a wrong count.
  co_await WaitUntil([] { return Purchaser::instance().updateTimeOffset; });
  // With no last video on record there is no cooldown to recount.
  if (_lastReedemDate.empty()) co_return;
  SetCooldown(true);
  VideoAdAnimatorController();
  CountDownIfCooling();
}

}  // namespace zerrow
