/*
 * Runs the shop screen from its opening to the way back. Open waits for the game and the marquee,
 * hands the tiles to the purchaser, draws them from the store settings and only then lets Update
 * work. Update follows the offer's end each frame, starting or hiding the clock, and listens for
 * the back key. The clock's text comes from the device time, while a separate counter decides how
 * long it ticks. `_actionIsBlocked` keeps the player in the shop while notifications are redeemed
 * or the previous scene loads.
 */
#include "shop/shop_script.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "core/lookups.h"
#include "missions/game_notifications.h"
#include "platform/runtime/services.h"
#include "platform/services/dates.h"
#include "platform/services/preferences.h"
#include "shell/audio_manager.h"
#include "shell/marquee_manager.h"
#include "shell/odometer_manager.h"
#include "shell/popup_manager.h"
#include "shop/countdown.h"
#include "shop/hourly_loyalty.h"
#include "shop/prices.h"
#include "shop/purchaser.h"
#include "shop/video_ads_manager.h"

namespace zerrow {
namespace {

// The values of `StoreProduct::symbol`.
enum Symbol { kDiscount, kExtraCoins, kNoOffer };

constexpr float kExtraCoinsRollSeconds = 1;

// Clamps before the cast, since converting a double outside int's range is undefined.
int WholeCoins(double coins) {
  return static_cast<int>(std::clamp<double>(coins, 0, std::numeric_limits<int>::max()));
}

// Shows or hides badge and label together. With "-" and 20 the label reads "-20%"; a hidden label
// keeps its old text.
void ShowBadge(Image& badge, Label& label, bool show, const char* sign, int percent) {
  badge.SetEnabled(show);
  label.SetEnabled(show);
  if (show) label.SetText(sign + Brelix::IntToFormatString(percent) + "%");
}

}  // namespace

Routine ShopScript::Open() {
  GameManager& game = GameManager::instance();
  MarqueeManager& marquee = MarqueeManager::instance();
  co_await UntilGameIsLoaded();
  co_await WaitUntil([&] { return marquee.marqueeIsLoaded; });
  marquee.ShowMarquee(false);
  AudioManager::instance().StopAllSounds();
  game.gameStatus.slotPlayResult.grid.clear();

  marquee.shopNotifications->ShowBulletSprite(false, Purchaser::kOfferBullet);
  // Opening the shop counts as noticing the current offer, so its id is stored and the bullet goes
  // out.
  services().preferences->SetString(Purchaser::kNoticedOfferKey, game.settings.store.offerId);
  for (const ProductTile* tile : _productsGO) _buttons.push_back(tile->node().Get<ButtonPressed>());

  // The video offer is switched off here, since the game has no ad service.
  game.user.allowVideoAds = false;
  if (game.user.allowVideoAds) videoAds->VideoAdsInit();

  Purchaser& purchaser = Purchaser::instance();
  purchaser.ResetStoreState();
  // Needs `_buttons` filled, which the loop above does in tile order.
  purchaser.SetShopElements(*this, _buttons);
  purchaser.SetProductNames();

  _lastTimeForeground = GetCurrentTime();
  CheckButtonsDisplay();
  game.gameStatus.hasNoticedNewOffers = true;
  StartRoutine(ReedemNotifications());
  // Set last, so Update does not touch the clock before the offer's end date has been read.
  _shopInit = true;
}

Routine ShopScript::ReedemNotifications() {
  _actionIsBlocked = true;
  co_await GameManager::instance().gameNotifications->RedeemNotifications();
  _actionIsBlocked = false;
}

// A tile's index is its rate and also its place in the store's product list. Packs beyond that
// list are hidden. The bag's tile stays visible even without a product, but its texts are then
// left alone.
void ShopScript::CheckButtonsDisplay() {
  const Store& store = GameManager::instance().settings.store;
  _endOffersTime = store.offerPeriod;
  _endOffersCooldown = ToSeconds(GetTimeLeft());
  _endOffersCountdownTime = WholeSeconds(GetTimeLeft());
  _endOffersState = _endOffersCooldown <= 0;

  for (int rate = 0; rate < std::ssize(_productsGO); ++rate) {
    ProductTile& tile = *_productsGO[rate];
    const bool isBag = rate == Purchaser::kBagRate;
    const bool isOnSale = rate < std::ssize(store.products);
    tile.node().SetActive(isOnSale || isBag);
    if (!isOnSale) continue;
    const StoreProduct& product = store.products[rate];
    tile.coinsText->SetText(Brelix::IntToFormatString(WholeCoins(product.finalCoins)));
    if (!isBag) DrawPack(tile, product);
  }
}

void ShopScript::DrawPack(ProductTile& tile, const StoreProduct& product) {
  const bool isCheaper = product.symbol == kDiscount;
  const bool hasExtraCoins = product.symbol == kExtraCoins;
  ShowBadge(*tile.discountImg, *tile.discountText, isCheaper, "-", product.discount);
  ShowBadge(*tile.extraCoinsImg, *tile.extraCoinsText, hasExtraCoins, "+", product.discount);
  tile.priceText->SetText(LocalPriceText(product.finalPrice));

  // A symbol outside the three known ones leaves the background as it was.
  if (product.symbol == kNoOffer) tile.backgroundImg->sprite = _productNormalBgSprt;
  if (isCheaper || hasExtraCoins) tile.backgroundImg->sprite = _productOfferBgSprt;
  // Open draws the tiles before it sets this flag, so the first draw can roll from the old amount
  // to the new one. Redraws with the flag set show just the final amount.
  if (hasExtraCoins && !GameManager::instance().gameStatus.hasNoticedNewOffers) {
    StartRoutine(OdometerManager::instance().IndividualOdometer(
        tile.coinsText, WholeCoins(product.originalCoins), WholeCoins(product.finalCoins),
        kExtraCoinsRollSeconds));
  }
}

Label* ShopScript::GetOriginTMP(int i) const {
  return HasIndex(_productsGO, i) ? _productsGO[i]->coinsText : nullptr;
}

void ShopScript::Update() {
  if (!_shopInit) return;
  FollowOffer();
  if (Input::BackHeld() && !PopupManager::instance()._popupDeployed &&
      !MarqueeManager::instance().BlocksBackKey()) {
    GoToLastScene();
  }
}

// Works on changes: the clock starts once when an offer is found running, and
// `needToRefreshStatus` is set with it. At the end the exchange clears that flag, so the refresh
// is requested once and not in every frame.
void ShopScript::FollowOffer() {
  _endOffersState = GetTimeLeft() <= TimeSpan::zero();
  if (_endOffersState) {
    ShowOfferClock(false);
    // It brings the usual prices, and the purchaser has the tiles drawn again.
    if (std::exchange(needToRefreshStatus, false)) {
      StartRoutine(GameManager::instance().GameStatusForceRefresh());
    }
  } else if (!_offerClockIsRunning) {
    ShowOfferClock(true);
    needToRefreshStatus = true;
    InitCountdown();
  }
}

void ShopScript::ShowOfferClock(bool show) {
  _offerClockIsRunning = show;
  _endOffersImg->SetEnabled(show);
  _endOffersText->SetEnabled(show);
}

void ShopScript::InitCountdown() {
  Brelix::Log(fmt::format("INIT COUNTDOWN!!! endOffersCountdownTime: {}", _endOffersCountdownTime),
              Brelix::Green);
  _endOffersText->SetText(SetEndOffersText());
  // Two countdowns at once would both lower the same counter and end the ticks early.
  _countdown.Stop();
  _countdown = StartRoutine(EndOffersCountdown());
}

// Ends when the counter runs out, but leaves hiding the clock to FollowOffer.
Routine ShopScript::EndOffersCountdown() {
  for (SecondTicker ticker; _endOffersCountdownTime > 0; co_await ticker.Next()) {
    --_endOffersCountdownTime;
    _endOffersText->SetText(SetEndOffersText());
  }
}

void ShopScript::SetCooldown() {
  const int secondsLeft = WholeSeconds(GetTimeLeft());
  if (secondsLeft > 0) _endOffersCountdownTime = secondsLeft;
}

DateTime ShopScript::GetCurrentTime() { return DeviceNow(); }

TimeSpan ShopScript::GetTimeLeft() const {
  // A date that cannot be read is replaced by the current time, so about nothing is left and the
  // offer counts as over.
  return ParseDateTime(_endOffersTime).value_or(GetCurrentTime()) - GetCurrentTime();
}

std::string ShopScript::SetEndOffersText() const {
  // The absolute value keeps a minus sign off the clock when the end has just passed.
  return ClockText(std::abs(WholeSeconds(GetTimeLeft())));
}

void ShopScript::GoToLastScene() {
  if (_actionIsBlocked || *HourlyLoyalty::RecurringIsBeingRedeemed ||
      Purchaser::instance().m_PurchaseInProgress) {
    return;
  }
  // The back key is read as held, over many frames, so without this the scene would be loaded
  // again in each of them.
  _actionIsBlocked = true;
  Brelix::LoadPreviousSceneAsync();
}

void ShopScript::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) {
    _lastTimeForeground = GetCurrentTime();
    return;
  }
  // Takes off the seconds spent away: 90 left and 30 away gives 60. A negative result simply ends
  // the ticks.
  _endOffersCountdownTime -= WholeSeconds(GetCurrentTime() - _lastTimeForeground);
  // A button held when the focus went may never get its pointer-up, so it is released on return.
  for (ButtonPressed* button : _buttons) {
    if (button->isPressed) button->OnPointerUp({{}, {}, &button->node()});
  }
}

}  // namespace zerrow
