/*
 * Drives three parts of the HUD: the hold buttons, the panel of nudge notes, and the switch that
 * makes nudges play by themselves. When a panel opens, its hint image unfolds, and BobHint then
 * moves it up and down while the panel stays active. The nudge panel drops its notes one at a
 * time, paced by the sounds, and DesactivaAdvanceNum takes them away again as nudges are spent.
 * The flag autoAdvancesIsToggled ties the nudge code together: it picks the hint sprite and
 * decides whether the hand controls appear.
 */
#include <algorithm>

#include "core/game_manager.h"
#include "hud/hud_manager.h"
#include "platform/animation/tween.h"
#include "platform/runtime/services.h"
#include "platform/services/preferences.h"

namespace zerrow {
namespace {

constexpr float kHintUnfoldSeconds = 0.25f;
constexpr float kHintBobHeight = 10;
constexpr float kHintBobSeconds = 1.25f;

// The height a note falls from before it bounces into its resting place.
constexpr float kNoteDropY = 300;
// Each note's place in a row of one, two, three and four.
constexpr float kNoteX[HUDManager::kNoteCount][HUDManager::kNoteCount] = {
    {-6}, {-78.3f, 54.6f}, {-138.3f, -5.4f, 162}, {-213.8f, -80.9f, 86.5f, 218.1f}};

constexpr char kAutoAdvancesKey[] = "autoAdvancesIsToggled";
constexpr float kAutoAdvancesTopViewY = -2765;
constexpr float kStripSlideSeconds = 0.5f;
// The cooldown ends with the bar filled to this share, not to 1.
constexpr float kCooldownFill = 0.66f;
constexpr float kStripPulseScale = 1.2f;
constexpr float kStripPulseSeconds = 0.1f;

// Flattens the hint at once and returns the tween that widens it, so a caller can await it or
// attach a callback.
Tween Unfold(Node& hint) {
  hint.localScale.x = 0;
  return ScaleX(hint, 1, kHintUnfoldSeconds);
}

}  // namespace

// The caller's flag keeps a second loop from starting on the same hint. The panel is checked once
// per full cycle, so after it closes the loop can run on for up to 2.5 seconds (two legs of 1.25).
// If the panel reopens within that time, the old loop simply carries on.
Routine HUDManager::BobHint(Node* panel, Node* hint, float restY, bool* bobbing) {
  if (*bobbing) co_return;
  *bobbing = true;
  while (panel->activeSelf()) {
    co_await MoveLocalY(*hint, restY + kHintBobHeight, kHintBobSeconds).Ease(Ease::InOutSine);
    co_await MoveLocalY(*hint, restY, kHintBobSeconds).Ease(Ease::InOutSine);
  }
  *bobbing = false;
}

// ---- Holds

void HUDManager::ActivaRetentionsHUD() {
  const std::vector<int>& held = GameManager::instance().gameStatus.selectedRetentions;
  for (int reel = 0; reel < GameStatus::kReelCount; ++reel) {
    // The stored list may be shorter than the row of reels; a reel past its end counts as not
    // held.
    ShowHold(reel, reel < std::ssize(held) && held[reel] == 1);
  }
  SetHoldsOffered(true);
  // The buttons above are refreshed even on an open panel; returning here keeps the hint from
  // unfolding again.
  if (_retentionsHUD->activeSelf()) return;

  _retentionsHUD->SetActive(true);
  _copyRetentionsGO->SetActive(true);
  Unfold(*_copyRetentionsGO).OnComplete(*this, [this] {
    StartRoutine(BobHint(_retentionsHUD, _copyRetentionsGO, _originalRetentionsLocalY,
                         &_copyFustaRetAnimating));
  });
}

void HUDManager::ResetRetentions() {
  // Leaves one entry per reel, even if the list was shorter or empty before.
  GameManager::instance().gameStatus.selectedRetentions.assign(GameStatus::kReelCount, 0);
  for (int reel = 0; reel < GameStatus::kReelCount; ++reel) ShowHold(reel, false);
}

void HUDManager::HideRetentionsCopy() {
  _copyRetentionsGO->SetActive(false);
  SetHoldsOffered(false);
}

void HUDManager::ShowHold(int reel, bool held) {
  HoldButtons()[reel]->SetPressedNoAnim(held);
  HoldMarkers()[reel]->SetEnabled(held);
}

// A toggle flips on every touch, whether or not its button is interactable.
void HUDManager::SetHoldsOffered(bool offered) {
  for (ButtonToggle* toggle : HoldButtons()) {
    toggle->SetEnabled(offered);
    toggle->thisButton()->interactable = offered;
  }
}

// ---- Nudges

Routine HUDManager::ActivaAdvancesHUD() {
  if (_advancesHUD->activeSelf()) co_return;
  const auto& advances = GameManager::instance().gameStatus.slotPlayResult.gameStatus.advances;
  // A result without advances, or with a negative total, counts as zero nudges. With room for four
  // notes, seven nudges show four and leave three in _nudgesWithoutNote.
  const int nudges = advances ? std::max(advances->totalAdvances, 0) : 0;
  const int noteCount = std::min(nudges, kNoteCount);
  _nudgesWithoutNote = nudges - noteCount;

  advanceAnimEnd = false;
  _aSource = SoundCue::Play(_audioClips[kNudgesOpen]);
  // Zero width keeps the active hint out of sight until the notes have dropped and Unfold widens
  // it.
  _copyAdvancesGO->localScale.x = 0;
  _copyAdvancesGO->SetActive(true);
  // The flag is the index: sprite 1 is used while automatic nudging is on, sprite 0 otherwise.
  _copyAdvancesGO->Get<Image>()->sprite = _copyAdvancesSprites[autoAdvancesIsToggled];
  for (int note = 0; note < kNoteCount; ++note) {
    Image& image = *_advanceImgs[note];
    image.node().SetActive(note < noteCount);
    image.node().localPosition.y = kNoteDropY;
    image.color = kWhite.WithAlpha(0);
  }
  _advancesHUD->SetActive(true);
  _playHUD->SetActive(false);

  for (int note = 0; note < noteCount; ++note) co_await DropNote(note, noteCount);
  co_await _aSource.UntilOver();
  StartAudioLoop(kNudgesLoop);
  // The hint can be switched off during the awaits above, as DesactivaAdvanceNum does when nudging
  // by hand; it then stays hidden.
  if (_copyAdvancesGO->activeSelf()) co_await Unfold(*_copyAdvancesGO);
  if (!autoAdvancesIsToggled) OfferHandNudges();
  advanceAnimEnd = true;
}

Routine HUDManager::DropNote(int note, int noteCount) {
  Image& image = *_advanceImgs[note];
  // The spacing depends on the size of the row: a lone note lands at -6, the second of three at
  // -5.4.
  image.node().localPosition.x = kNoteX[noteCount - 1][note];
  // The first note waits here for the opening sound to finish.
  co_await _aSource.UntilOver();
  PlayClip(kFirstNoteDrops + note);
  // Not awaited, so the note fades in while it falls and is opaque after two thirds of the fall
  // time.
  Fade(image, 1, _advanceImgAnimSpeed * 2 / 3);
  co_await MoveLocalY(image.node(), _originalAdvancesImgY[note], _advanceImgAnimSpeed)
      .Ease(Ease::OutBounce);
}

void HUDManager::OfferHandNudges() {
  _terminarAvancesGO->SetActive(true);
  StartRoutine(
      BobHint(_advancesHUD, _copyAdvancesGO, _originalAdvancesLocalY, &_copyFustaAnimating));
}

void HUDManager::DesactivaAdvanceNum() {
  // Nudges without a note are used up first. With seven nudges and four notes, the first three
  // calls just count down and the fourth removes a note.
  if (_nudgesWithoutNote > 0) {
    --_nudgesWithoutNote;
  } else {
    // Searching from the back takes the notes away from the right end of the row.
    const auto last = std::find_if(_advanceImgs.rbegin(), _advanceImgs.rend(),
                                   [](Image* note) { return note->node().activeSelf(); });
    if (last != _advanceImgs.rend()) (*last)->node().SetActive(false);
  }
  // Even with no note to take away: the nudge's routine is waiting for this.
  advanceAnimEnd = true;
  if (!autoAdvancesIsToggled) _copyAdvancesGO->SetActive(false);
}

void HUDManager::DisableEndAdvancesButton() {
  if (!_terminarAvancesGO->activeSelf()) return;
  _terminarAvancesGO->SetActive(false);
  _copyAdvancesGO->Get<Image>()->sprite = _copyAdvancesSprites[1];
}

void HUDManager::CoolingTimeDisabled() {
  // A bar left filling would lock the switch when full, even once the play is over.
  KillTweens(*_autoAdvancesBar);
  _copyAdvancesGO->Get<Image>()->sprite = _copyAdvancesSprites[0];
  // Not awaited, so the bobbing starts alongside it; one tween changes the scale and the other the
  // height.
  Unfold(*_copyAdvancesGO);
  OfferHandNudges();
}

// ---- The auto-nudge switch

void HUDManager::CheckHUDObjects() {
  const GameStatus& status = GameManager::instance().gameStatus;
  if (!status.cameraIsDown) {
    autoAvancesGO->localPosition.y = kAutoAdvancesTopViewY;
    changeGameTopBtn->node().SetActive(true);
  }
  // Either source is enough to turn the switch on, and storing the result then brings both into
  // agreement.
  if (status.autoAdvancesIsToggled || services().preferences->GetInt(kAutoAdvancesKey) == 1) {
    SetAutoAdvanceToggled();
  }
}

// Keeps three copies of the flag in step: the member, the game status and the saved preference,
// which holds 1 or 0.
void HUDManager::StoreAutoAdvance(bool toggled) {
  autoAdvancesIsToggled = toggled;
  GameManager::instance().gameStatus.autoAdvancesIsToggled = toggled;
  services().preferences->SetInt(kAutoAdvancesKey, toggled);
}

void HUDManager::SetAutoAdvanceToggled() {
  StoreAutoAdvance(true);
  for (Image* strip : {_autoAdvancesTiraOnImg, _autoAdvancesTiraOffImg}) {
    strip->node().localPosition.x = kStripOnX;
    // The comparison yields an alpha of 1 for the on strip and 0 for the off strip.
    strip->color = kWhite.WithAlpha(strip == _autoAdvancesTiraOnImg);
  }
}

void HUDManager::ToggleAutoAdvance() {
  StoreAutoAdvance(!autoAdvancesIsToggled);
  const float x = autoAdvancesIsToggled ? kStripOnX : kStripOffX;
  const Image* shown = autoAdvancesIsToggled ? _autoAdvancesTiraOnImg : _autoAdvancesTiraOffImg;
  for (Image* strip : {_autoAdvancesTiraOnImg, _autoAdvancesTiraOffImg}) {
    // Both strips slide together while they cross-fade, so they stay aligned whichever one is
    // showing.
    MoveLocalX(strip->node(), x, kStripSlideSeconds).Ease(Ease::OutQuint);
    Fade(*strip, strip == shown, kStripSlideSeconds).Ease(Ease::OutQuint);
  }
}

void HUDManager::SetAutoAdvancesInteractables(bool interactable) {
  // Index 0 of the sprite pairs is the usable look, index 1 the locked one.
  const int look = interactable ? 0 : 1;
  autoAdvancesToggle->thisButton()->interactable = interactable;
  _autoAdvancesTiraOnImg->sprite = _autoAdvancesTiraOnSprites[look];
  _autoAdvancesTiraOffImg->sprite = _autoAdvancesTiraOffSprites[look];
  _autoAdvancesCartelImg->sprite = _autoAdvancesCartelSprites[look];
}

void HUDManager::StartAutoAdvancesCooldownAnim(float seconds) {
  _autoAdvancesBar->fillAmount = 0;
  _autoAdvancesBar->SetEnabled(true);
  Fill(*_autoAdvancesBar, kCooldownFill, seconds).OnComplete(*this, [this] {
    // The player may have turned the switch off while the bar was filling; it is then left
    // unlocked.
    if (!autoAdvancesIsToggled) return;
    SetAutoAdvancesInteractables(false);
    Node& strip = _autoAdvancesTiraOnImg->node();
    Sequence(strip)
        .Append(Scale(strip, kStripPulseScale, kStripPulseSeconds))
        .Append(Scale(strip, 1, kStripPulseSeconds));
  });
}

void HUDManager::StopAutoAdvancesCooldownAnim() { _autoAdvancesBar->SetEnabled(false); }

}  // namespace zerrow
