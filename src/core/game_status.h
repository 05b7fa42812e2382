#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/play_requests.h"
#include "core/play_result.h"

namespace zerrow {

// The one play state: the server's last word, the local bet charge, the player's pending choices
// and the slot scene's view flags. It lives in the GameManager and survives reloads.
class GameStatus {
 public:
  enum class StatusType { NORMAL, ADVANCES, RETENTIONS, DOUBLE_OR_BONUS, UP_OR_BONUS, MINIGAME };
  using enum StatusType;

  static constexpr int kReelCount = 3;
  static constexpr int kTopGameLines = 5;
  static constexpr int kTopGridCells = 9;  // a 3x3 grid of a top game

  // Preferences that the view switcher writes, as 1 or 0.
  static constexpr char kCameraIsUpKey[] = "cameraIsUp";
  static constexpr char kCameraIsTopRightKey[] = "cameraIsTopRight";

  // Preferences that last as long as a double-or-bonus gamble: the total collected so far, and the
  // bank when it opened.
  static constexpr char kDoubleTotalKey[] = "accumulatedDoubleBonus";
  static constexpr char kDoubleBankKey[] = "bankDoubleBonus";
  static void ForgetDoubleSums();

  std::int64_t bank = 0;
  std::int64_t bonos = 0;  // A count; the server sends it times the minimum bet.
  int bet = 0;
  int betIndex = 0;
  StatusType status = NORMAL;
  StatusType oldStatus = NORMAL;
  std::vector<int> selectedAdvances = std::vector<int>(kReelCount);
  std::vector<int> autoAdvancesSequence;
  int usedAdvances = 0;
  bool autoAdvancesIsToggled = false;
  std::vector<int> selectedRetentions = std::vector<int>(kReelCount);
  std::vector<int> retentionsGrid;
  SlotPlayResult slotPlayResult;  // Empty until `hasPlayResult`.
  bool hasPlayResult = false;
  std::optional<ErrorHandler> errorHandler;
  bool gameIsLoaded = false;
  bool cameraIsTopLeft = true;
  bool cameraIsDown = true;
  bool cameraIsMoving = false;
  bool paytableIsDeploying = false;
  bool paytableIsDeployed = false;
  bool hasNoticedNewOffers = false;
  bool hasConnection = true;
  bool hasMoreAmmunition = false;
  bool playResultFinished = false;  // The next play reply counts as finished whatever it says.

  // Positions in `settings.mobile.bets`, from 0. Settings are accepted only when these lie inside
  // the list and the minimum bet is positive; before any have come, the minimum bet is 1.
  int minBetIndex() const;
  int minBet() const;
  int defaultBetIndex() const { return _defaultBetIndex; }

  // Derives `status` from the current result.
  void UpdateStatus();
  // Charges the bet before a new spin is sent.
  void ChargeBetAfterPlay();
  // Banks coins that the server has paid outside a play. They join the current result too, which
  // was written before them and may yet be the one that a play ends on.
  void AddReward(int coins);
  // Takes bank and bonos from the result at the end of a play.
  void UpdateMarqueeValues();
  // Restores the stored view and chooses the start-up bet, lowered until it can be paid.
  void SetDefaultBetValues();
  // Fits the bonos table and the bet to settings that have just been replaced.
  void AdaptToSettings();
  void ResetGameStatusValues();

  // These build a body and report the play to the attribution service; the caller sends it.
  PlayRequest SendPlay() const;
  PlayRetentionsRequest SendPlayRetentions() const;
  PlayAdvanceRequest SendPlayAdvances() const;
  PlayUpOrBonusRequest SendPlayUpOrBonus(bool keep) const;
  PlayDoubleOrBonusRequest SendPlayDoubleOrBonus(bool keep) const;

  int GetPlayRequestLines() const { return cameraIsDown ? 1 : kTopGameLines; }
  int GetPlayRequestBetsPerLine() const { return bet / GetPlayRequestLines(); }
  // The lines of the play that brought the current result. Its grid tells a top game's from the
  // bottom game's; a result without one is taken for the game on screen.
  int LinesOfLastPlay() const;

  // What a spin of `amount` costs in bonos in the game on screen.
  std::int64_t BonosCost(int amount) const;
  // Whether the coins and the bonos pay for a spin of that game at that bet.
  bool CanPay(int amount) const;
  // Leaves them as they are when the result says nothing of them.
  void TakeBonosFromResult();

 private:
  StatusType DeriveStatus() const;
  void RestoreCamera();
  void RebuildBonosTable() const;

  int _defaultBetIndex = 0;
};

using StatusType = GameStatus::StatusType;

const char* ToString(StatusType status);

}  // namespace zerrow
