// Switching between the bottom game and the two top games.
#include <utility>

#include "hud/balas_manager.h"
#include "hud/bet_advisor_manager.h"
#include "hud/combo_manager.h"
#include "hud/rising_banner.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "slot/main_script.h"
#include "slot/reels_manager.h"
#include "slot/slot_context.h"

namespace zerrow {

using namespace slot;

namespace {

constexpr int kBonosForTopGames = 1;
constexpr int kBonosForRightGame = 2;
constexpr float kSwitchFadeSeconds = 0.1f;
constexpr float kBannerDelaySeconds = 0.5f;

// Darts to the centre of the screen and on out at `exitX`.
void Cross(Node& node, float exitX, float seconds) {
  // Decelerates into the centre and accelerates out of it. Each leg takes `seconds`, so the whole
  // crossing lasts twice as long.
  Sequence(node)
      .Append(MoveLocalX(node, 0, seconds).Ease(Ease::OutExpo))
      .Append(MoveLocalX(node, exitX, seconds).Ease(Ease::InExpo));
}

}  // namespace

// While a draw is stepping, `reelsAreRandom` refuses the switch even if the button still looks
// usable.
bool MainScript::CanSwitchView(const Button& button, int bonosNeeded) {
  return CheckBeforePlaying(false) && !_reelsManager->reelsAreRandom && button.interactable &&
         State().bonos >= bonosNeeded;
}

// A forced switch skips every check, the bonos included. A refused one changes nothing and may
// show the warning.
void MainScript::GameBtn(bool isForced) {
  if (!isForced && !CanSwitchView(*Hud().changeGameBtn, kBonosForTopGames)) {
    return WarnIfShortOfBonos(kBonosForTopGames);
  }
  GameStatus& state = State();
  if (state.cameraIsDown && !state.cameraIsTopLeft && state.bonos == kBonosForTopGames) {
    // One bono pays only for the left game.
    state.cameraIsTopLeft = true;
    // Both x offsets must go back to zero together. GameTopBtnIE leaves the player panel at
    // -kTopGamesDistance and the bottom panel at +kTopGamesDistance, so resetting only one would
    // shift the bottom game sideways.
    playerPanel->localPosition = {0, bottomJuego};
    bottomPanel->localPosition = {};
    _comboBetPaytable->SetAnimatorOneBonus();
    Hud().SetChangeTopGameSprite();
    Stored().SetInt(GameStatus::kCameraIsTopRightKey, 0);
  }
  BeginViewSwitch();
  StartRoutine(GameBtnIE());
}

void MainScript::GameTopBtn(bool isForced) {
  if (!isForced && !CanSwitchView(*Hud().changeGameTopBtn, kBonosForRightGame)) {
    return WarnIfShortOfBonos(kBonosForRightGame);
  }
  BeginViewSwitch();
  StartRoutine(GameTopBtnIE());
}

// Pairs with EndViewSwitch, which each switching routine calls near its end. The routine itself
// clears `cameraIsMoving`, as soon as its slide is over.
void MainScript::BeginViewSwitch() {
  LockControls();
  if (_betAdvisorManager->_isDeployed) {
    _betAdvisorWasDeployed = true;
    StartRoutine(_betAdvisorManager->CloseToaster());
  }
  State().cameraIsMoving = true;
}

void MainScript::EndViewSwitch() {
  // Reads and clears the flag in one step, so that a later switch begun with the advisor closed
  // does not open it.
  if (std::exchange(_betAdvisorWasDeployed, false)) {
    StartRoutine(_betAdvisorManager->DisplayToaster());
  }
  ReleasePlay();
  SetButtonsInteractables(true);
}

// The direction is read once, at the start, because `cameraIsDown` flips only after the slide. The
// banner is not awaited and runs beside the rest.
Routine MainScript::GameBtnIE() {
  GameStatus& state = State();
  HUDManager& hud = Hud();
  const bool goingUp = state.cameraIsDown;
  if (goingUp) StartRoutine(TopBannerTransition(state.cameraIsTopLeft));
  Play(goingUp ? kViewUp : kViewDown);
  co_await _comboBetPaytable->ChangeGame();

  const float toY = goingUp ? topJuego : bottomJuego;
  // The signed distance that the panel covers. The auto-advance node moves by it from wherever it
  // stands, and so keeps pace with the panel.
  const float travel = goingUp ? topJuego - bottomJuego : bottomJuego - topJuego;
  // Kept in `slide` and awaited further down, so that the other tweens run during the same time.
  const Tween slide = MoveLocalY(*playerPanel, toY, panelChangeSeconds);
  MoveLocalY(*hud.autoAvancesGO, hud.autoAvancesGO->localPosition.y + travel, panelChangeSeconds);
  Image& switchImage = *hud.changeGameBtn->node().Get<Image>();
  Fade(switchImage, 0, kSwitchFadeSeconds);
  // Going down, the bullets and the left/right button go before the slide. Going up, they come
  // back only once it has ended.
  if (!goingUp) {
    _balasManager->HideBalas();
    hud.changeGameTopBtn->node().SetActive(false);
  }
  co_await slide;
  state.cameraIsMoving = false;

  state.cameraIsDown = !goingUp;
  // The stored key has the opposite sense to `cameraIsDown`: it becomes 1 after going up.
  Stored().SetInt(GameStatus::kCameraIsUpKey, goingUp);
  hud.SetGameBtnState();
  Fade(switchImage, 1, kSwitchFadeSeconds);
  if (goingUp) {
    co_await _balasManager->SetBalas();
    hud.changeGameTopBtn->node().SetActive(true);
  }
  EndViewSwitch();
  _comboBetPaytable->FinishChangeGame();
}

// Going right ends with the player panel at -kTopGamesDistance, going left at 0. The bottom panel
// takes the opposite offset only after the slide.
Routine MainScript::GameTopBtnIE() {
  GameStatus& state = State();
  const bool goingRight = state.cameraIsTopLeft;
  StartRoutine(TopBannerTransition(!goingRight));
  co_await _comboBetPaytable->ChangeGameTop();

  Play(goingRight ? kViewRight : kViewLeft);
  const float offset = goingRight ? kTopGamesDistance : 0;
  co_await MoveLocalX(*playerPanel, -offset, panelChangeSeconds);
  state.cameraIsMoving = false;

  // The bottom game always lies under the chosen top game.
  bottomPanel->localPosition.x = offset;
  // Must flip before SetChangeTopGameSprite, which takes no argument to tell it the new side.
  state.cameraIsTopLeft = !goingRight;
  Hud().SetChangeTopGameSprite();
  Stored().SetInt(GameStatus::kCameraIsTopRightKey, goingRight);
  EndViewSwitch();
  _comboBetPaytable->FinishChangeGameTop();
}

// A strip crosses the screen one way and the game's title the other.
Routine MainScript::TopBannerTransition(bool showHalvory) {
  co_await WaitSeconds(kBannerDelaySeconds);
  const auto putAt = [](Image* part, float x) {
    // A quick second switch finds the last banner still crossing.
    KillTweens(part->node());
    part->node().localPosition.x = x;
  };
  // Both titles are sent to their starting side, since the one that is not wanted now may have
  // been halted halfway across.
  putAt(_topTransBanner, kBannerStripX);
  putAt(_topTransHalvory, -kBannerTitleX);
  putAt(_topTransSpecialAgent, -kBannerTitleX);
  const float seconds = panelChangeSeconds * 1.5f;
  Cross(_topTransBanner->node(), -kBannerStripX, seconds);
  Cross((showHalvory ? _topTransHalvory : _topTransSpecialAgent)->node(), kBannerTitleX, seconds);
}

// Stays silent when the switch was refused for some other reason than bonos, and while an earlier
// warning is still playing.
void MainScript::WarnIfShortOfBonos(int needed) {
  if (State().bonos < needed && !_isBonosWarningShowing.IsPlaying() && CheckBeforePlaying(false)) {
    SinBonosShowWarning();
  }
}

void MainScript::SinBonosShowWarning() {
  _isBonosWarningShowing = ShowRisingBanner(*_cambioApuestaText, "FALTAN BONOS");
}

}  // namespace zerrow
