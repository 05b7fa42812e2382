/*
 * Deals the suspects to cards and places, plays the memory intro, and then lets taps and drags
 * slide the lineup until the centred place is picked. `_currentItem` is the centred place; a tap
 * or the end of a drag changes it, starts a tween with `SlideTo` and runs `Animating` for the same
 * time, which moves the light. `TakesTaps` gates the input, and `Update` copies it to the buttons.
 * The scroll view stays off until the intro is over, and its enabled flag is also what lets the
 * drag handlers act.
 */
#include "minigames/rueda_de_reconocimiento_manager.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/animation/flash.h"
#include "platform/runtime/frame.h"

namespace zerrow {
namespace {

constexpr int kCoinsPrize = 0;
constexpr int kCountdownTicks = 3;
constexpr float kPauseAfterCard = 0.2f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kShortestSnapSeconds = 0.1f;
// How far the lineup can be dragged past its first and last place.
constexpr float kOverscroll = 300;

// The lineup's opening walk past the spotlight.
constexpr float kShowBeat = 0.1f;
constexpr float kShowStay = 0.5f;
// Shorter than `kSlideSeconds`, so the intro goes on 0.3 s before the slide back is over.
constexpr float kShowReturn = 0.2f;

}  // namespace

// ---- Layout

bool RuedaDeReconocimientoManager::SetData() {
  const std::vector<Suspect>& suspects = _playResult.totalSuspects;
  const size_t cards = std::min(suspects.size(), items.size());
  // A place needs a card too, because the first `_placeCount` suspects fill both: with 8 cards and
  // 3 places, suspects 0 to 2 are in the lineup.
  const size_t places = std::min({_playResult.finalSuspects.size(), finalItems.size(), cards});
  _cardCount = static_cast<int>(cards);
  _placeCount = static_cast<int>(places);
  SetScene();
  if (_placeCount == 0) return false;

  // With two places the start at 2 becomes 1. Both fields must agree, since `Animating` dims
  // `_lastCurrentItem` when the light moves.
  _lastCurrentItem = _currentItem = std::min(_currentItem, _placeCount - 1);
  // Places lie at negative x: five places 550 apart give limits of -2500 and 300.
  scrollRect->limits = Rect{{PositionOf(_placeCount - 1) - kOverscroll, 0}, {kOverscroll, 0}};

  const std::vector<int> cardOf = DealCards();
  // One shuffled face for each suspect, shared by its card and its place, so that the two can be
  // matched from memory.
  std::vector<Sprite> faces = sprites;
  Random::Shuffle(faces);
  for (int suspect = 0; suspect < _cardCount; ++suspect) {
    SetCard(*items[cardOf[suspect]], suspects[suspect], faces[suspect]);
    if (suspect < _placeCount) SetPlace(suspect, faces[suspect]);
  }
  return true;
}

// The card of each suspect. Those of the lineup lie at random, so a card's position gives nothing
// away; the others fill the gaps.
std::vector<int> RuedaDeReconocimientoManager::DealCards() const {
  std::vector<int> cardOf(_cardCount);
  std::iota(cardOf.begin(), cardOf.end(), 0);
  Random::Shuffle(cardOf);

  const auto lineupEnd = cardOf.begin() + _placeCount;
  // A card already taken by the lineup is swapped for the number of the suspect that holds it,
  // until a free one turns up. With five cards and a lineup of two on cards 3 and 0, suspect 3
  // goes from card 3 to 0 and then to 1, while 2 and 4 keep their own. The chain can't loop: it
  // starts outside the lineup's numbers, and no two lineup suspects share a card.
  for (int suspect = _placeCount; suspect < _cardCount; ++suspect) {
    int card = suspect;
    for (auto owner = std::find(cardOf.begin(), lineupEnd, card); owner != lineupEnd;
         owner = std::find(cardOf.begin(), lineupEnd, card)) {
      card = static_cast<int>(owner - cardOf.begin());
    }
    cardOf[suspect] = card;
  }
  return cardOf;
}

void RuedaDeReconocimientoManager::SetCard(Node& card, const Suspect& suspect, const Sprite& face) {
  ShowFrame(*card.child(1).child(0).Get<Image>(), face);
  ShowPrize(*card.child(2).Get<Label>(), *card.child(3).Get<Image>(), suspect.chosen,
            suspect.type != kCoinsPrize);
}

void RuedaDeReconocimientoManager::SetPlace(int place, const Sprite& face) {
  finalItemsText[place]->SetText("???");
  ShowFrame(*finalItems[place], face);
  ShowFrame(*finalTopImages[place], face);
  SetLit(place, false);
}

void RuedaDeReconocimientoManager::SetScene() {
  for (Node* card : items) card->SetActive(false);
  for (int place = 0; place < std::ssize(finalItems); ++place) {
    finalItemsButton[place]->node().SetActive(place < _placeCount);
    finalTopPortraits[place]->node().SetActive(place < _placeCount);
  }
  ShowLineup(false);
  scrollRect->SetEnabled(false);
  finalLightCanvas->SetActive(false);
}

void RuedaDeReconocimientoManager::ShowLineup(bool shown) {
  totalItemsCanvas->SetActive(!shown);
  finalItemsCanvas->SetActive(shown);
  finalTopImagesContainer->SetActive(shown);
  for (const auto& part : backgroundCanvas->children()) {
    part->Get<Image>()->color = shown ? litImageColor : unlitImageColor;
  }
}

// ---- Intro

Routine RuedaDeReconocimientoManager::PlayIntroAnimation() {
  FadeInInstructions();
  SoundCue::Play(_ac_v_UsaTuMemoria);
  co_await PlayNextItemAnimation();
  co_await CountDown();

  SoundCue::Play(_ac_v_RuedaDeReconocimiento);
  StartMusic(_ac_t_RuedaLoop);
  ShowLineup(true);
  ClearInstructions();
  co_await ShowFinalItems();

  // Taps and drags open only after the walk, which moves the lineup and the light itself.
  _isAnimating = false;
  scrollRect->SetEnabled(true);
  SetSpotlight(_currentItem, true);
  _instructions->SetText("¡ELIGE AL SOSPECHOSO!");
  FadeInInstructions();
}

Routine RuedaDeReconocimientoManager::PlayNextItemAnimation() {
  for (; _currentSuspectDisplayed < _cardCount; ++_currentSuspectDisplayed) {
    items[_currentSuspectDisplayed]->SetActive(true);
    co_await PlayForItsLength(_ac_fx_Foto);
    co_await WaitSeconds(kPauseAfterCard);
  }
}

// Shows 3, 2, 1 and 0, with the closing sound at 0.
Routine RuedaDeReconocimientoManager::CountDown() {
  for (int left = kCountdownTicks; left >= 0; --left) {
    countdownText->SetText(std::to_string(left));
    co_await PlayForItsLength(left > 0 ? _ac_fx_timeOut : _ac_fx_timeOut_fin);
  }
}

// A muted player gets as long to memorise as any other.
Wait RuedaDeReconocimientoManager::PlayForItsLength(AudioClip clip) {
  Play(clip);
  return IsMuted() ? WaitSeconds(clip.length()) : _aSource.UntilOver();
}

Routine RuedaDeReconocimientoManager::ShowFinalItems() {
  co_await WaitSeconds(kShowBeat);
  finalLightCanvas->SetActive(true);
  finalItems.front()->color = litImageColor;
  co_await WaitSeconds(kShowBeat);

  const int last = _placeCount - 1;
  for (int place = 0; place < last; ++place) {
    finalItems[place]->color = litImageColor;
    co_await WaitSeconds(kShowStay);
    SlideTo(place + 1, kSlideSeconds);
    finalItems[place]->color = unlitImageColor;
    co_await WaitSeconds(kShowBeat);
  }
  finalItems[last]->color = litImageColor;
  co_await WaitSeconds(kShowStay);
  SlideTo(_currentItem, kSlideSeconds);
  co_await WaitSeconds(kShowReturn);
  finalItems[last]->color = unlitImageColor;
}

// ---- The open lineup

void RuedaDeReconocimientoManager::Update() {
  // The background slides by its spare width only: 1500 wide in a parent of 1000, it sits at -250
  // when the scroll is halfway, and its right edge meets the parent's at the end.
  const float spare = backgroundCanvas->size.x - backgroundCanvas->parent()->rect().size().x;
  backgroundCanvas->localPosition = {-scrollRect->horizontalNormalizedPosition() * spare, 0};

  leftButton->interactable = TakesTaps() && _currentItem > 0;
  rightButton->interactable = TakesTaps() && _currentItem < _placeCount - 1;
  for (int place = 0; place < _placeCount; ++place) {
    finalItemsButton[place]->interactable = TakesTaps() && place == _currentItem;
    finalTopPortraits[place]->node().Get<Button>()->interactable = TakesTaps();
  }
}

void RuedaDeReconocimientoManager::TopClick(int item) {
  // `MoveLeft` and `MoveRight` ask for a place past the end when called at the outer places; the
  // range check drops that.
  if (!TakesTaps() || item < 0 || item >= _placeCount) return;
  _currentItem = item;
  SlideTo(item, kSlideSeconds);
  StartRoutine(Animating(kSlideSeconds, true));
}

void RuedaDeReconocimientoManager::ScrollRectStartMoving() {
  if (!scrollRect->enabled()) return;
  // Drops the `Animating` of an unfinished snap, which leaves `_isAnimating` set until the
  // `Animating` of the next snap clears it. A tapped slide can't be cut off here, because it turns
  // the scroll view off.
  StopAllRoutines();
  _scrollMovement.Kill();
  _scrollRectMoving = true;
  SetSpotlight(_currentItem, false);
}

void RuedaDeReconocimientoManager::ScrollRectValueChanged() {
  if (!scrollRect->enabled()) return;
  const float x = finalCanvas->localPosition.x;
  // Halves go to the even place.
  const int nearest = static_cast<int>(std::nearbyint(-x / distanceBetweenFinalItems));
  // From x = -900 the quotient is 1.64, so place 2; an overscroll to x = 300 rounds to -1 and is
  // clamped to 0.
  _currentItem = std::clamp(nearest, 0, _placeCount - 1);

  const float placesAway = std::abs(x - PositionOf(_currentItem)) / distanceBetweenFinalItems;
  // One second for each place of distance: 200 units off takes 0.36 s.
  const float seconds = std::max(placesAway, kShortestSnapSeconds);
  SlideTo(_currentItem, seconds);
  StartRoutine(Animating(seconds, false));
  _scrollRectMoving = false;
}

void RuedaDeReconocimientoManager::SlideTo(int place, float seconds) {
  _scrollMovement.Kill();
  _scrollMovement = MoveLocalX(*finalCanvas, PositionOf(place), seconds);
}

// Keeps the light off, and taps out, while the lineup slides to `_currentItem`.
Routine RuedaDeReconocimientoManager::Animating(float time, bool disableScrollRect) {
  _isAnimating = true;
  if (disableScrollRect) scrollRect->SetEnabled(false);
  SetSpotlight(_lastCurrentItem, false);
  // Recorded before the wait, so that a drag that stops this routine leaves the right place to dim
  // next time.
  _lastCurrentItem = _currentItem;
  co_await WaitSeconds(time);
  _isAnimating = false;
  if (disableScrollRect) scrollRect->SetEnabled(true);
  SetSpotlight(_currentItem, true);
}

void RuedaDeReconocimientoManager::SetLit(int place, bool lit) {
  for (Image* image : {finalItems[place], finalTopImages[place], finalTopPortraits[place]}) {
    image->color = lit ? litImageColor : unlitImageColor;
  }
}

void RuedaDeReconocimientoManager::SetSpotlight(int place, bool lit) {
  SetLit(place, lit);
  finalLightCanvas->SetActive(lit);
}

// ---- End

void RuedaDeReconocimientoManager::SelectItem(int item) {
  if (!TakesTaps() || item != _currentItem) return;
  // Stays set from here on, so no later tap can pick again or slide the lineup.
  _hasSelectedItem = true;
  StartRoutine(PlayEndAnimation());
}

Routine RuedaDeReconocimientoManager::PlayEndAnimation() {
  _isAnimating = true;
  ClearInstructions();
  StopMusic();
  Play(_ac_t_RuedaLoopFin);
  scrollRect->SetEnabled(false);
  for (int place = 0; place < _placeCount; ++place) {
    const Suspect& prize = _playResult.finalSuspects[place];
    ShowPrize(*finalItemsText[place], *finalItemsIcon[place], prize.chosen,
              prize.type != kCoinsPrize);
  }

  PlayMinigameRequestRueda request;
  request.payLoad.turn = _currentItem;
  PostPick(request);
  co_await FlickerPrize();
  co_await UntilJingleOrPause();
  co_await LeaveWhenDone();
}

Routine RuedaDeReconocimientoManager::FlickerPrize() {
  co_await Flash(FlickerTimes, FlickerSpeed, [this](bool lit) {
    SetSpotlight(_currentItem, lit);
    finalItemsText[_currentItem]->SetEnabled(lit);
  });
  co_await WaitSeconds(FlickerSpeed);
}

}  // namespace zerrow
