/*
 * Dims the background, slides in the panel of the top game on show and steps a light over its
 * icons. The end of the slide calls SorteoCanStart, which raises `sorteando` and starts the
 * stepping routine. That routine waits for the flag to fall and then goes on to the icon named by
 * the play result, so the press decides when the light stops but not where.
 */
#include "slot/minigame_selector.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/game_manager.h"
#include "core/lookups.h"
#include "hud/hud_manager.h"
#include "platform/animation/tween.h"
#include "platform/ui/image.h"
#include "shell/marquee_manager.h"
#include "shell/play_btn.h"

namespace zerrow {
namespace {

constexpr float kShadowAlpha = 0.7f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kPanelHiddenY = 1266;
constexpr int kLandingBlinkStates = 14;
constexpr double kLandedSeconds = 1.5;

void LightOnly(const Lamps& icons, int index) {
  SetLamps(icons, false);
  icons[index]->SetEnabled(true);
}

}  // namespace

void MinigameSelector::Start() {
  _leftImgs = {_galeria, _rueda};
  _rightImgs = {_tiroteo, _insignias, _sebusca};
}

void MinigameSelector::SorteoMinigame() {
  sorteoCanContinue = true;
  Fade(*_bgShadow, kShadowAlpha, kSlideSeconds);

  const GameStatus& play = GameManager::instance().gameStatus;
  if (play.cameraIsDown) {
    sorteoFin = true;
    return;
  }
  Node& panel = play.cameraIsTopLeft ? *_leftMinigames : *_rightMinigames;
  panel.localPosition = {0, kPanelHiddenY};
  panel.SetActive(true);
  MoveLocalY(panel, 0, kSlideSeconds).Ease(Ease::OutQuint).OnComplete(*this, [this] {
    SorteoCanStart();
  });
}

void MinigameSelector::SorteoCanStart() {
  // Raised before the routine starts. With the flag down, a light already on the chosen icon would
  // count as landed without any press.
  sorteando = true;
  StartRoutine(SorteoCanFinish());

  MarqueeManager::instance().hudManager->OfferStopButton();
  sorteoCanContinue = false;
}

Routine MinigameSelector::SorteoCanFinish() {
  const Lamps& icons = GameManager::instance().gameStatus.cameraIsTopLeft ? _leftImgs : _rightImgs;
  Image* chosen = ChosenIcon();
  // False for no minigame or for an icon of the other panel. Waiting for such an icon would keep
  // the loop running for good.
  const bool canLand = Contains(icons, chosen);
  // On the right panel with `_sebusca` chosen (index 2), a press while icon 0 is lit still lights
  // 1 and then 2 before the loop ends.
  const auto isOver = [&] { return !sorteando && (!canLand || icons[cont] == chosen); };

  LightOnly(icons, cont);
  while (!isOver()) {
    co_await WaitSeconds(kLampBlinkSeconds);
    // The press may come during the wait. Without this second check the light would leave the
    // chosen icon and go round again.
    if (isOver()) break;
    cont = (cont + 1) % static_cast<int>(icons.size());
    LightOnly(icons, cont);
  }

  if (canLand) {
    co_await Flicker({chosen}, false, kLandingBlinkStates);
  } else {
    SetLamps(icons, false);
  }
  co_await WaitSeconds(kLandedSeconds);
  sorteoFin = true;
}

Image* MinigameSelector::ChosenIcon() const {
  const std::pair<std::string_view, Image*> icons[] = {{kGalleryId, _galeria},
                                                       {kParadeId, _rueda},
                                                       {kCrossFireId, _tiroteo},
                                                       {kBadgesId, _insignias},
                                                       {kWantedId, _sebusca}};
  const auto& minigame = GameManager::instance().gameStatus.slotPlayResult.minigame;
  for (const auto& [id, icon] : icons) {
    if (minigame && minigame->minigameId == id) return icon;
  }
  return nullptr;
}

}  // namespace zerrow
