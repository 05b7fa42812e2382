/*
 * Plays one turn for each bullet: targets appear one after another in the windows, and the player
 * shoots one by clicking while it is up. `ShowBadGuysAnimation` shows the targets, and
 * `AnimatingShoot` fires, pays the prize and starts the next turn, so the two routines start each
 * other until no bullet is left. They meet through `_isShooting`, which tells the waiting show to
 * stop, and `_currentBadGuy`, the target on view. `_chosen` collects one pick a turn for the post
 * at the end.
 */
#include "minigames/tiroteo_manager.h"

#include <algorithm>

#include "core/lookups.h"
#include "platform/runtime/frame.h"
#include "shell/odometer_manager.h"

namespace zerrow {
namespace {

constexpr int kTargetsPerTurn = 5;
// Two steps a target: one when its window has opened, one when its time is up.
constexpr int kDialSteps = 2 * kTargetsPerTurn;
// The step at which the fourth target appears.
constexpr int kFirstTickingStep = 7;
constexpr float kSideWindowX = 200;
constexpr float kHitFrameSeconds = 0.1f;
// With the aim and the two frames of the shot this makes 1.45 s, so the raise of 1 s has ended
// before the hand is lowered.
constexpr float kHoldAimSeconds = 0.75f;
constexpr float kRestSeconds = 0.5f;
constexpr float kRollSeconds = 0.5f;

// The time for each frame, so that the whole strip lasts `seconds`: 8 frames in 0.4 s get 0.05 s
// each.
float Share(float seconds, const std::vector<Sprite>& frames) {
  return seconds / static_cast<float>(frames.size());
}

ShootingMinigame::Pose PoseFor(const Node& target) {
  // At x = -200 the pose is still the centre; at 200 it is already the right.
  if (target.localPosition.x < -kSideWindowX) return ShootingMinigame::kLeft;
  return target.localPosition.x < kSideWindowX ? ShootingMinigame::kCentre
                                               : ShootingMinigame::kRight;
}

}  // namespace

bool TiroteoManager::SetData() {
  _turns = ReadTurns<TiroteoTurn>();
  _playResult.bullets = static_cast<int>(_turns.size());
  _chosen.resize(_turns.size());
  balasText->SetText(std::to_string(_playResult.bullets));
  for (int window = 0; window < std::ssize(positions); ++window) {
    EmptyWindow(window);
    positionButtons[window]->interactable = false;
    _windowWalk.Add(window);
  }
  FillPaytable();
  ResetCronometer();

  const auto hasNoTarget = [this](const TiroteoTurn& turn) { return TargetsOf(turn).empty(); };
  // `ShowBadGuysAnimation` takes the first target without a check, so each turn needs at least
  // one.
  if (_turns.empty() || std::any_of(_turns.begin(), _turns.end(), hasNoTarget)) return false;
  SetRandomPositions();
  return true;
}

void TiroteoManager::FillPaytable() {
  for (const auto& [id, value] : _playResult.charactersValue) {
    if (HasIndex(paytableItems, id)) ShowPrize(*paytableItems[id], value, false);
  }
}

std::vector<TiroteoManager::BadGuysPositions> TiroteoManager::TargetsOf(
    const TiroteoTurn& turn) const {
  std::vector<BadGuysPositions> targets;
  for (int index = 0; index < std::ssize(turn.badGuys) && index < kTargetsPerTurn; ++index) {
    const int id = turn.badGuys[index].id;
    // `index` keeps the place in `turn.badGuys`, even when an unknown id before it is skipped: if
    // the second of three is dropped, the rest carry 0 and 2. The prize lookup and the posted pick
    // depend on it.
    if (HasIndex(badGuysAnim, id)) targets.push_back({.id = id, .index = index});
  }
  return targets;
}

void TiroteoManager::SetRandomPositions() {
  _badGuysPositions = TargetsOf(_turns[_currentTurn]);
  for (BadGuysPositions& target : _badGuysPositions) {
    target.position = moreRandomizationPositions
                          ? _windowWalk.Draw(target.position)
                          : Random::Range(0, static_cast<int>(positions.size()));
  }
}

Routine TiroteoManager::PlayIntroAnimation() {
  FadeInInstructions();
  co_await PlayToEnd(_ac_v_Tiroteo);
  StartMusic(_ac_t_TiroteoLoop);
  StartRoutine(IdleHandAnimation());
  StartRoutine(ShowBadGuysAnimation());
}

Routine TiroteoManager::ShowBadGuysAnimation() {
  for (_currentBadGuy = 0;; ++_currentBadGuy) {
    const BadGuysPositions target = _badGuysPositions[_currentBadGuy];
    co_await ShowTarget(target);

    _isAnimating = false;
    positionButtons[target.position]->interactable = true;
    co_await WaitSeconds(_shootingTime);
    FillCronometer();
    positionButtons[target.position]->interactable = false;
    _isAnimating = true;

    // A click during the wait has already started `AnimatingShoot`, which takes over the target
    // from there.
    if (_isShooting) co_return;
    // Leaves `_currentBadGuy` on the last target, which is then shot without a click, so no turn
    // ends without a pick.
    if (_currentBadGuy + 1 == std::ssize(_badGuysPositions)) break;
    co_await HideTarget(target);
  }
  StartRoutine(AnimatingShoot());
}

Routine TiroteoManager::ShowTarget(BadGuysPositions target) {
  const int window = target.position;
  const std::vector<Sprite>& opening = windowsAnim[window].sprites;
  const std::vector<Sprite>& rising = badGuysAnim[target.id].spritesSpawning;
  windowMask[window]->SetEnabled(true);
  co_await PlayFrames(positionWindow[window], opening, Share(_windowOpeningSpeed, opening));

  FillCronometer();
  // Set before the shot, since `PoseFor` reads this position to choose the pose.
  positions[window]->node().localPosition = tiroteoPositions->GetBadGuyPosition(window, target.id);
  positions[window]->SetEnabled(true);
  co_await PlayFrames(positions[window], rising, Share(_badguyAppearSpeed, rising));
}

Routine TiroteoManager::HideTarget(BadGuysPositions target) {
  const int window = target.position;
  const std::vector<Sprite> ducking = Backwards(badGuysAnim[target.id].spritesSpawning);
  const std::vector<Sprite> closing = Backwards(windowsAnim[window].sprites);
  co_await PlayFrames(positions[window], ducking, Share(_badguyAppearSpeed / 2, ducking));
  EmptyWindow(window);
  co_await PlayFrames(positionWindow[window], closing, Share(_windowOpeningSpeed / 2, closing));
  co_await WaitSeconds(_waitTimeAfterAppeareance);
  windowMask[window]->SetEnabled(false);
}

void TiroteoManager::EmptyWindow(int window) {
  positions[window]->sprite = {};
  positions[window]->SetEnabled(false);
}

void TiroteoManager::FillCronometer() {
  ++_cronoSteps;
  // Step 7 fills the dial to 0.7 and starts the ticking, each step turns the needle by 36 degrees,
  // and step 10 plays the end sound.
  _cronoFillingBg->fillAmount = static_cast<float>(_cronoSteps) / kDialSteps;
  _cronoNeedle->rotation -= 360.f / kDialSteps;
  if (_cronoSteps >= kFirstTickingStep) {
    Play(_cronoSteps < kDialSteps ? _ac_fx_TimeOut : _ac_fx_TimeOutEnd);
  }
}

void TiroteoManager::ResetCronometer() {
  _cronoSteps = 0;
  _cronoFillingBg->fillAmount = 0;
  _cronoNeedle->rotation = 0;
}

void TiroteoManager::Click() {
  if (_isAnimating || _playResult.bullets <= 0) return;
  StartRoutine(AnimatingShoot());
}

Routine TiroteoManager::AnimatingShoot() {
  const BadGuysPositions target = _badGuysPositions[_currentBadGuy];
  const Node& character = positions[target.position]->node();
  const Pose pose = PoseFor(character);
  _isShooting = true;
  _isAnimating = true;
  positionButtons[target.position]->interactable = false;
  co_await Aim(&character, pose);

  if (target.id < std::ssize(paytableItems)) StartRoutine(FlickerPrize(target.id));
  StartRoutine(ShootingAudio());
  StartRoutine(AnimateBadGuyShooted(target.id, target.position));
  co_await Fire(pose);
  co_await WaitSeconds(kHoldAimSeconds);
  co_await LowerHand();
  co_await WaitSeconds(kRestSeconds);

  co_await WinPrize(_turns[_currentTurn].badGuys[target.index].prize);
  _chosen[_currentTurn] = target.index;
  ResetCronometer();
  // `ShootingAudio` must have spent the bullet by now. It does so halfway through its clip, while
  // the steps since the aim take at least 1.6 s.
  if (_playResult.bullets <= 0) {
    co_await PlayEndAnimation(_chosen, _ac_t_TiroteoLoopEnd);
    co_return;
  }
  // Reached only with a bullet left, so a turn is left too: both counts start out equal.
  ++_currentTurn;
  SetRandomPositions();
  _isShooting = false;
  StartRoutine(ShowBadGuysAnimation());
}

Routine TiroteoManager::FlickerPrize(int id) {
  return Blink(paytableItems[id], flickerTimes, flickerSpeed);
}

Routine TiroteoManager::ShootingAudio() {
  Play(_ac_fx_Disparo);
  co_await WaitSeconds(_ac_fx_Disparo.length() / 2);
  Play(_ac_fx_Recarga);
  SpendBullet();
}

Routine TiroteoManager::AnimateBadGuyShooted(int currentId, int currentPos) {
  SoundCue::Play(badGuysSound[currentId]);
  co_await PlayFrames(positions[currentPos], badGuysAnim[currentId].spritesShooted,
                      kHitFrameSeconds);
  EmptyWindow(currentPos);
  co_await PlayFrames(positionWindow[currentPos], Backwards(windowsAnim[currentPos].sprites),
                      kHitFrameSeconds);
}

Routine TiroteoManager::WinPrize(int prize) {
  if (prize <= 0) co_return;
  co_await OdometerManager::instance().IndividualOdometer(prizesText, finalPrice,
                                                          finalPrice + prize, kRollSeconds);
  // Added after the roll, which needs the old total as its start.
  finalPrice += prize;
}

}  // namespace zerrow
