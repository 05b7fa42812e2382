#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/animation/tween.h"
#include "platform/runtime/audio_source.h"
#include "platform/runtime/component.h"
#include "platform/services/clock.h"
#include "shell/sound_cue.h"

namespace zerrow {

class BalasManager;
class BatteriesManager;
class BetAdvisorManager;
class BetManager;
class BigWinManager;
class Button;
class ComboManager;
class Image;
class Label;
class MinigameSelector;
class PaytableManager;
class PlayTrapManager;
class ProgTopManager;
class ReelsManager;

// Drives the slot scene, and is the only place where a play (tirada) starts. It checks that one may
// start, charges the bet and sends the request that the play state calls for; its sequencer,
// `TratarRespuesta`, stages each result. The server decides every outcome.
//
// Every pass of the sequencer either ends the play, leaves a feature open for the player's choice,
// or loads a minigame.
class MainScript final : public Component {
 public:
  // How far the right top game lies from the left one.
  static constexpr float kTopGamesDistance = 1440;
  // Where the parts of the top-game banner wait off screen.
  static constexpr float kBannerStripX = 1447;
  static constexpr float kBannerTitleX = 1400;

  // Entries of `_audiosMain`.
  enum Clip {
    kViewUp = 0,
    kViewDown = 1,
    kViewRight = 2,
    kViewLeft = 3,
    kPrizeSmall = 5,
    kPrizeMedium = 6,
    kPrizeLarge = 7,
    kPrizeHuge = 8,
    kNothingWon = 9,
    kLadderBonos = 10,
    kBottomSpin = 11,
    kBulletsCounted = 13,
    kPrizeLine = 14,
    kProgressive = 15,
    kBonosWon = 16,
    kSiren = 18,
    kWildStop = 19,
    kRouletteLoop = 20,
    kRouletteStop = 21,
    kRouletteEnds = 22,
    kFeatureWon = 23,
    kBulletsWon = 24,
    kHoldsOffered = 25,
    kAutoNudgeOn = 26,
    kAutoNudgeOff = 27,
    kClipCount = 28,
  };

  Node* playerPanel = nullptr;  // holds all three games
  Node* bottomPanel = nullptr;
  float topJuego = -682.5f;  // the heights of `playerPanel` that show each game (juego)
  float bottomJuego = 682.5f;
  float panelChangeSeconds = 0.4f;
  ComboManager* _comboBetPaytable = nullptr;
  BetAdvisorManager* _betAdvisorManager = nullptr;
  Label* _cambioApuestaText = nullptr;
  ReelsManager* _reelsManager = nullptr;
  double _retentionsWaitTime = 2.0;
  BatteriesManager* _batteriesManager = nullptr;
  ProgTopManager* _progTopManager = nullptr;
  BalasManager* _balasManager = nullptr;  // bullets
  MinigameSelector* _minigameSelector = nullptr;
  BigWinManager* _bigWinManager = nullptr;
  Image* _topTransBanner = nullptr;
  Image* _topTransHalvory = nullptr;
  Image* _topTransSpecialAgent = nullptr;
  std::array<AudioClip, kClipCount> _audiosMain;
  bool deleteIniGrids = false;  // for testing: forget the stored grids and view at entry
  PlayTrapManager* _playtrapManager = nullptr;  // none in normal builds

  // The play is over and a new action may start.
  bool _tiradaTerminada() const { return _tt; }
  // Holds are on offer and may be sent.
  bool _retentionsAreReady() const { return _retReady; }

  bool CheckBeforePlaying(bool playPressed);
  void SetButtonsInteractables(bool isInteractable);

  // The play button, which is the stop button while a draw runs.
  void PlayBtn();
  void PlayUpDoubleOrBonus(bool keep);
  // Locks the controls and spins the reels without sending anything.
  void StartPlayTrap();

  // Nudges (avances).
  void ReelClickAvance(int reelNum);
  void FinAvances(bool finFromButton);
  void CheckAutoAvances(bool comesFromButton);

  // Switching between the games.
  void GameBtn(bool isForced);
  void GameTopBtn(bool isForced);
  void SinBonosShowWarning();

 private:
  // main_script.cpp: scene entry.
  void Start() override;
  void Update() override;
  Routine EnterScene();
  void CheckUltimaTirada();
  void RestoreMarks();
  void RestoreCamera();
  void CheckTopRightStatus();
  Routine LayOutMetersAndHud();
  Routine ResumePlay();
  Routine SetFastDoubleListener();
  void SetTiradaTerminada(bool finished);
  Routine WaitForHUDManager();
  void SetRetentionsAreReady(bool ready);

  // main_script_play.cpp: starting and ending a play.
  bool IsForcedPlay() const;
  bool IsDrawOnReels() const;
  bool CheckFunds();
  void LockControls();
  Routine SendClickToServer();
  Routine SendRetentions();
  Routine SendAdvances();
  Routine SendSpin();
  void ReleasePlay();
  void EndPlay();
  void TiradaEndCheck();

  // main_script_sounds.cpp
  SoundCue Play(Clip clip) const { return SoundCue::Play(_audiosMain[clip]); }
  Routine PlayToEnd(Clip clip);
  void PlaySpinSound();
  Routine PrizeSound(int multiplier, bool waitToEnd);
  Routine FadeOutPrizeSound();
  Routine FinSoundSirena();
  Routine FinSoundSorteo();
  Routine BulletsSound();

  // main_script_sequencer.cpp: the stages of a pass.
  Routine TratarRespuesta();
  Routine TakeResult();
  Routine StopReels();
  Routine LandReels();
  void ReleaseHolds();
  Routine StageFixedWild();
  Routine StageProgressive();
  Routine StageTopLights(bool isLeft);
  Routine StageProgressiveDraw();
  Routine StageBatteries();
  static bool HasWonBatteryMarks();
  Routine FillBatteries(std::string_view fullLog, bool afterMinigame);
  Routine GoOnAfterPrize();
  Routine FinishPass();
  Routine WildFixPlayPreparation();
  Routine TopProgressiveAnimPreparation();
  Routine WaitToEmptyBotProgressive(int wonWithBet, bool isPisada);
  Routine WaitToEmptyTopProgressive(bool isLeft);
  Routine BeforeEmptyingMeter();
  void PlayMeterEmptiedSound();

  // main_script_features.cpp: what each new status opens.
  Routine StageStatus();
  Routine OpenFeature();
  Routine StageMinigame();
  Routine StageBullets();
  Routine OpenNudges();
  void OpenHolds();
  Routine OpenLadder();
  Routine OpenDouble();
  Routine ShowDoubleTurn();
  Routine OpenDoubleAfterPrize();
  Routine BlinkBottomPrizeLine();
  Routine CelebrateBottomPrize();
  Routine CountBonos();
  Routine FlyBonos();
  Routine CountMinigameBonos();
  Routine CheckJackpot(std::int64_t rewardValue);
  void SetDoubleMultiplier(bool endDouble);

  // main_script_endings.cpp: plays that end in this pass.
  Routine EndWithBonos();
  Routine EndWithoutBonos();
  Routine CloseDouble(bool wonSomething);
  Routine CloseLadder();
  Routine FinishPlay();
  bool FixedWildHasRunOut() const;
  Routine RemoveSpentWild();

  // main_script_minigames.cpp
  Routine RunRoulette();
  Routine SorteoMinigamePreparation();
  Routine LoadMinigame();

  // main_script_nudges.cpp
  void SetAdvancesOpen(bool open);
  Routine ReelClickAvanceIE();
  void StartAutoAvances(bool comesFromButton);
  Routine DelayAutoAvanceIE();

  // main_script_views.cpp
  bool CanSwitchView(const Button& button, int bonosNeeded);
  void BeginViewSwitch();
  void EndViewSwitch();
  void WarnIfShortOfBonos(int needed);
  Routine GameBtnIE();
  Routine GameTopBtnIE();
  Routine TopBannerTransition(bool showHalvory);

  PaytableManager* _paytableManager = nullptr;
  BetManager* _betManager = nullptr;
  Tween _isBonosWarningShowing;
  DateTime _retentionsDateTime;  // when the holds were sent
  int _loopClipChannel = 0;
  SoundCue _aSourcePrize;
  SoundCue _aSourceSirena;
  SoundCue _aSourceTirada;
  SoundCue _aSource;
  bool _tt = false;
  bool _retReady = false;
  bool _advancesAreOpen = false;  // nudges are on offer and have not been sent
  bool _playerKeepsMoney = false;
  int _lastUpOrBonusMultiplier = 0;
  bool _betAdvisorWasDeployed = false;
  bool _goingHome = false;
};

}  // namespace zerrow
