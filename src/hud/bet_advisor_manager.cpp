/*
 * Slides the toaster in and out beside the game in view, fading its image and text along with the
 * move. _isAnimating and _isDeployed decide which requests are obeyed: closing needs a toaster
 * that is deployed and still.
 */
#include "hud/bet_advisor_manager.h"

#include "core/brelix.h"
#include "core/game_manager.h"
#include "hud/bet_table.h"
#include "platform/animation/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zerrow {
namespace {

struct Spot {
  float x;
  float displayedY;
  float hiddenY;
};

// Worked out anew at each call, so a slide uses the view of that moment. On the bottom left game
// the toaster rises from -16 to 89.
Spot SpotInView() {
  const GameStatus& play = GameManager::instance().gameStatus;
  if (play.cameraIsDown) return {play.cameraIsTopLeft ? 21.f : 1490.f, 89, -16};
  return {play.cameraIsTopLeft ? -18.4f : 1453.f, 2048, 1632};
}

}  // namespace

float BetAdvisorManager::DISPLAYED_X() { return SpotInView().x; }
float BetAdvisorManager::DISPLAYED_Y() { return SpotInView().displayedY; }
float BetAdvisorManager::HIDDEN_Y() { return SpotInView().hiddenY; }

Routine BetAdvisorManager::WriteMinBet() {
  co_await UntilGameIsLoaded();
  if (GameManager::instance().HasMissions())
    _minBet->SetText(Brelix::IntToFormatString(BetAt(MissionBetIndex())));
}

Routine BetAdvisorManager::DisplayToaster() {
  GameManager& game = GameManager::instance();
  if (_isDeployed || !game.settings.mission) co_return;
  // The position depends on the view, so it is read only after the camera has stopped.
  co_await WaitWhile([&game] { return game.gameStatus.cameraIsMoving; });
  game.hasSeenChallengeMinBet = true;
  co_await ShowPopup(&_toasterImg->node());
}

Routine BetAdvisorManager::CloseToaster() {
  if (!_isAnimating && _isDeployed) co_await HidePopup(&_toasterImg->node());
}

Routine BetAdvisorManager::ShowPopup(Node* popup) {
  _isAnimating = true;
  popup->localPosition = {DISPLAYED_X(), HIDDEN_Y()};
  TintToaster(kWhite);
  co_await MoveLocalY(*popup, DISPLAYED_Y(), DEPLOYMENT_TIME).Ease(Ease::OutExpo);
  _isAnimating = false;
  // Both flags must be settled before the bet is checked below, or CloseToaster would do nothing.
  _isDeployed = true;

  // The bet may have been raised while a request to close would have been ignored.
  if (GameManager::instance().gameStatus.bet >= BetAt(MissionBetIndex())) co_await CloseToaster();
}

Routine BetAdvisorManager::HidePopup(Node* popup) {
  _isAnimating = true;
  // The fade isn't awaited, so it runs together with the slide, which takes the same time.
  TintToaster(kWhite.WithAlpha(0));
  co_await MoveLocalY(*popup, HIDDEN_Y(), DEPLOYMENT_TIME).Ease(Ease::InExpo);
  _isAnimating = false;
  _isDeployed = false;
}

void BetAdvisorManager::TintToaster(Color color) {
  Tint(*_toasterImg, color, DEPLOYMENT_TIME);
  Tint(*_minBet, color, DEPLOYMENT_TIME);
}

}  // namespace zerrow
