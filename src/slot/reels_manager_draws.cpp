// The fixed wilds of the top games, and the chase light of their progressive prize.
#include <fmt/core.h>

#include "platform/runtime/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/audio_manager.h"
#include "slot/image_manager.h"
#include "slot/reels_manager.h"
#include "slot/slot_context.h"

namespace zerrow {

using namespace slot;

namespace {

constexpr double kWildHopSeconds = 0.07;
// One phase of a flicker, so a full off and on takes 0.1 s.
constexpr double kFlickerSeconds = 0.05;
constexpr double kWildTurnPhaseSeconds = 0.1;

// The outer cells, clockwise from the top-left corner.
constexpr std::array kRing{0, 3, 6, 7, 8, 5, 2, 1};
constexpr int kRingLength = kRing.size();
constexpr double kChaseStepSeconds = 0.05;
constexpr double kBeforeSlowingSeconds = 0.1;
// The pause after each of the last steps.
constexpr std::array kSlowingPauses{0.1, 0.1, 0.1, 0.2, 0.2, 0.2, 0.4, 0.4, 0.8, 0.2};
constexpr double kPrizePulseSeconds = 1;
constexpr double kPrizeHoldSeconds = 1;

// Whether slowing down from this place on the ring would end on the won figure.
bool SlowsOntoPrize(const Progressive& progressive, int place) {
  // Ten slowing steps on a ring of eight end two places further on. A figure won on cell 8, place
  // 4, needs the slowing to start at place 2, as (2 + 10) % 8 is 4. A grid too short to hold the
  // cell counts as no match.
  const size_t cell = kRing[(place + std::ssize(kSlowingPauses)) % kRingLength];
  return cell < progressive.grid.size() && progressive.grid[cell] == progressive.wonSymbol;
}

}  // namespace

// The result refers to the fields of the chosen game, so writing to its remaining or position
// changes the manager itself, even through a const WildSide.
ReelsManager::WildSide ReelsManager::Wild(bool left) {
  if (left) {
    return {*_wildFixHalvoryImg, *_wildHalvoryRemaining, _wildHalvoryRemainingValue,
            wildHalvoryPosition};
  }
  return {*_wildFixSpecialAgentImg, *_wildSpecialAgentRemaining, _wildSpecialAgentRemainingValue,
          wildSpecialAgentPosition};
}

int ReelsManager::WildFixRemaining(bool isLeftRemaining) const {
  return isLeftRemaining ? _wildHalvoryRemainingValue : _wildSpecialAgentRemainingValue;
}

// The draws loop while reelsAreRandom is true, so this must run before such a loop, which ends
// once the flag is cleared elsewhere.
void ReelsManager::OfferStopButton() {
  Hud().OfferStopButton();
  reelsAreRandom = true;
}

// Blinks the won lines, lets the marker hop over random cells until the player stops it, then puts
// it on the cell given by the result.
Routine ReelsManager::SorteoWildFix() {
  Brelix::Log("WILD FIX START!!");
  _aSource = Play(kWildDrawOpens);
  if (Game().HasPrizedLines()) co_await ArrayFiguresBlink(CellsOf(Result().lines));
  co_await _aSource.UntilOver();

  const bool left = State().cameraIsTopLeft;
  Image& marker = Wild(left).marker;
  OfferStopButton();
  const int sirenChannel = AudioManager::instance().PlayClipInLoop(_audiosReels[kWildDrawLoop]);
  while (reelsAreRandom) {
    Play(kWildHop);
    // Asked again at every hop. Without a fixed wild in the shown game the marker stays as it is
    // and just the hop sound goes on.
    if (ShownFixedWild()) {
      marker.node().SetWorldPosition(Random::Pick(TopSet(left).figures)->node().worldPosition());
      marker.SetEnabled(true);
    }
    co_await WaitSeconds(kWildHopSeconds);
  }

  // Moves the marker from its last random cell to the real one, which has to come before the
  // flicker that shows it landing.
  FixWildIni();
  AudioManager::instance().StopClipLoop(sirenChannel);
  // The first phase is the dark one, so the flicker ends with the marker visible.
  co_await Alternate(Play(kWildLands).clip().length(), kFlickerSeconds,
                     [&marker](bool off) { marker.SetEnabled(!off); });
  animatingWildFix = false;
}

// Sets up both top games, whichever is shown. A game with no fixed wild keeps its marker, counter
// and values untouched.
void ReelsManager::FixWildIni() {
  for (const bool left : {true, false}) {
    const std::optional<FixWild> fixed = FixedWildOf(left);
    if (!fixed) continue;
    const WildSide wild = Wild(left);
    wild.position = fixed->wildPosition;
    wild.remaining = fixed->spinsRemaining;
    wild.counter.SetText(std::to_string(wild.remaining));
    // If the position has no image, the values above are stored all the same, but the marker is
    // neither moved nor switched on.
    if (const Image* cell = GetTopReelImg(wild.position, left)) {
      wild.marker.node().SetWorldPosition(cell->node().worldPosition());
      wild.marker.SetEnabled(true);
    }
  }
}

Routine ReelsManager::WildFixPrizedLine(bool lineIsInHalvory, int lineSymbol) {
  Brelix::Log(fmt::format("WildFixPrizedLineIsInHalvory: {}", BoolText(lineIsInHalvory)));
  const ImageManager& catalogue = *Game().imageManager;
  const Sprite figure = catalogue.NormalSprite(catalogue.TopTable(lineIsInHalvory), lineSymbol);
  const int position = Wild(lineIsInHalvory).position;
  Image* cell = GetTopReelImg(position, lineIsInHalvory);
  // A wild already turned into this figure, as by an earlier line with the same symbol, does not
  // play its turn again.
  if (!cell || cell->sprite == figure) co_return;

  Brelix::Log(lineIsInHalvory ? "WildFixPrizedLineIsInHalvory"
                              : "WildFixPrizedLineIsInHalvory is not!");
  cell->sprite = figure;
  co_await Alternate(Play(kWildTurns).clip().length(), kWildTurnPhaseSeconds,
                     [cell](bool off) { cell->SetEnabled(!off); });
  // The result has to agree with the screen, so the wild's cell in the grid takes the figure too,
  // provided the grid reaches that far.
  if (position < std::ssize(Result().grid)) Result().grid[position] = lineSymbol;
}

Routine ReelsManager::FixWildUpdate() {
  const WildSide wild = Wild(State().cameraIsTopLeft);
  if (const std::optional<FixWild> fixed = ShownFixedWild()) {
    // Just the stored number changes here; the counter text stays as it was.
    wild.remaining = fixed->spinsRemaining;
    co_return;
  }
  Brelix::Log("FIX WILD END!");
  // With zero left, TopFiguresBlinkWhenProgressive no longer treats the position as a wild.
  wild.remaining = 0;
  wild.counter.SetText("");
  co_await Alternate(Play(kWildEnds).clip().length(), kFlickerSeconds,
                     [&wild](bool off) { wild.marker.SetEnabled(!off); });
  // The flicker ends on its visible phase, so the marker must be switched off separately.
  wild.marker.SetEnabled(false);
}

void ReelsManager::SetWildFixRemainingSpins() {
  Brelix::Log("Actualizar Partidas Wild");
  const std::optional<FixWild> fixed = ShownFixedWild();
  if (!fixed) return;
  const bool left = State().cameraIsTopLeft;
  int& remaining = Wild(left).remaining;
  Brelix::Log(fmt::format("{}{}]: = {}", left ? "Partidas Halvoria [" : "Partidas AgenteEsp [",
                          remaining, fixed->spinsRemaining));
  remaining = fixed->spinsRemaining;
}

void ReelsManager::AdvancePlayWild() {
  Brelix::Log("AdvancePlayWild");
  if (!ShownFixedWild()) return;
  const WildSide wild = Wild(State().cameraIsTopLeft);
  // Shows one spin fewer without changing the stored number: with 5 stored the counter reads 4,
  // and the 5 stays until the result's own count is taken over.
  wild.counter.SetText(std::to_string(wild.remaining - 1));
}

void ReelsManager::StepChaseLight(int& place) {
  Play(kChaseStep);
  // A place of -1 means that no cell is lit yet, so there is none to shade again.
  if (place >= 0) SetTopReelsShadow(kRing[place], true);
  place = (place + 1) % kRingLength;
  SetTopReelsShadow(kRing[place], false);
}

Routine ReelsManager::ProgresivoSorteo() {
  Brelix::Log("PROGRESIVO SORTEO REELS MANAGER", Brelix::Red);
  // A copy, so the draw keeps the same grid and figure through all its waits. With no progressive
  // the grid is empty, no place matches and the search below runs its full lap.
  const Progressive progressive = OrEmpty(Features().progressive);
  for (const int cell : kRing) SetTopReelsShadow(cell, true);
  OfferStopButton();

  int place = -1;
  while (reelsAreRandom) {
    StepChaseLight(place);
    co_await WaitSeconds(kChaseStepSeconds);
  }
  // One lap tries every place, so the light lands even when the figure is not on the ring.
  for (int step = 0; step < kRingLength && !SlowsOntoPrize(progressive, place); ++step) {
    StepChaseLight(place);
    // No wait once the right place is reached, as kBeforeSlowingSeconds follows directly.
    if (!SlowsOntoPrize(progressive, place)) co_await WaitSeconds(kChaseStepSeconds);
  }
  co_await WaitSeconds(kBeforeSlowingSeconds);
  // Ten steps with growing pauses, 2.7 s in all. Their number is what SlowsOntoPrize reckons with,
  // so the list can change length without the light missing its cell.
  for (const double pause : kSlowingPauses) {
    StepChaseLight(place);
    co_await WaitSeconds(pause);
  }

  Play(kChaseLands);
  Node& prize = GetTopReelImg(kRing[place], State().cameraIsTopLeft)->node();
  co_await Alternate(kPrizePulseSeconds, kFlickerSeconds,
                     [&prize](bool small) { prize.SetScale(small ? 1 : kShineScale); });
  co_await WaitSeconds(kPrizeHoldSeconds);
  ResetTopReelsShadow();
  // The pulse ends on its large phase and the figure is held that way, so its size has to be put
  // back here.
  prize.SetScale(1);
  animatingProgresivoTop = false;
}

}  // namespace zerrow
