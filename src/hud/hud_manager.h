#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/play_result.h"
#include "platform/runtime/audio_source.h"
#include "platform/runtime/event.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/button_toggle.h"
#include "shell/marquee_manager.h"
#include "shell/sound_cue.h"

namespace zerrow {

class UpOrBonusPrize;

// The slot scene's heads-up display: the play button, the bonos counter, the game switches, the
// holds and nudges panels, the auto-nudge control and the two gamble popups. It only shows what the
// play state and the last result say, and is reached through the top bar's `hudManager`.
class HUDManager final : public MarqueeHud {
 public:
  // Positions in `_audioClips`.
  enum Clip {
    kLadderLoop = 2,
    kLadderOpens = 3,
    kRungSettles = 4,
    kNudgesOpen = 5,
    kFirstNoteDrops = 6,  // the other three notes follow
    kNudgesLoop = 10,
    kBonosCount = 11,
    kValueFlies = 13,
    kCollect = 14,
    kDoubledFlash = 15,
    kBonosFlash = 16,
    kDoubled = 17,
    kDoubleLoop = 18,
    kClipCount
  };
  static constexpr int kNoteCount = 4;
  static constexpr float kStripOnX = 15.7f;
  static constexpr float kStripOffX = -121.6f;

  // ---- Play button, bonos and game switches

  void CheckHUDObjects();
  void UpdateBonosHUD() override;
  void SetPlayButtonSprites(bool isPlayButton);
  // Arms the play button as the stop button of a draw.
  void OfferStopButton();
  void SetGameBtnState();
  void SetChangeTopGameSprite();
  // Back to the play panel; an open gamble popup slides out.
  void ActivaNormalHUD();
  // Counts the won bonos in a panel and flies them to the counter, whose text it leaves alone.
  Routine ActivaBonosHUD();
  void StopAudioLoop();

  Sprite _changeGameToTopBlink, _changeGameToTopDisabled;
  Sprite _changeGameToBottomBlink, _changeGameToBottomDisabled;
  Image* _changeGameTopImg = nullptr;
  Sprite _changeToHalvoryTopImg, _changeToSpecialAgentTopImg;

  Label* _bonosText = nullptr;
  Node* _playHUD = nullptr;
  std::array<Sprite, 3> _playButtonSprites, _stopButtonSprites;  // normal, inactive, pressed
  Node* _bonosHUDBot = nullptr;
  Label* _bonosHUDBotTxt = nullptr;
  Node* _bonosHUDTop = nullptr;
  Label* _bonosHUDTopTxt = nullptr;
  bool bonosIsActive = false;

  std::array<AudioClip, kClipCount> _audioClips;
  int _audioChannel = 0;

  // ---- Holds ("retentions")

  void ActivaRetentionsHUD();
  void ResetRetentions();
  // The holds have been sent: the hint ("copy") goes and the toggles take no more presses.
  void HideRetentionsCopy();
  void StopBlinkingIvy() { _continueToReelBlink = false; }

  // By reel.
  std::array<ButtonToggle*, 3> HoldButtons() const { return {reten1Btn, reten2Btn, reten3Btn}; }
  std::array<Image*, 3> HoldMarkers() const { return {reten1Img, reten2Img, reten3Img}; }

  Node* _retentionsHUD = nullptr;
  Node* _copyRetentionsGO = nullptr;
  ButtonToggle *reten1Btn = nullptr, *reten2Btn = nullptr, *reten3Btn = nullptr;
  Image *reten1Img = nullptr, *reten2Img = nullptr, *reten3Img = nullptr;
  Image* _reelBlinkImg = nullptr;
  bool _continueToReelBlink = false;

  // ---- Nudges ("advances")

  Routine ActivaAdvancesHUD();
  // One nudge has been used.
  void DesactivaAdvanceNum();
  void DisableEndAdvancesButton();
  void CoolingTimeDisabled();
  void ToggleAutoAdvance();
  void SetAutoAdvancesInteractables(bool interactable) override;
  void StartAutoAdvancesCooldownAnim(float seconds);
  void StopAutoAdvancesCooldownAnim();

  Node* _advancesHUD = nullptr;
  Node* _terminarAvancesGO = nullptr;  // the end-nudges button
  std::array<Image*, kNoteCount> _advanceImgs{};
  float _advanceImgAnimSpeed = 0.5f;
  Node* _copyAdvancesGO = nullptr;
  std::array<Sprite, 2> _copyAdvancesSprites;  // by hand, automatic
  bool advanceAnimEnd = false;

  // The switch's sliding strip ("tira") and its sign ("cartel"); sprites are enabled, disabled.
  Node* autoAvancesGO = nullptr;
  ButtonPressed* autoAdvancesToggle = nullptr;
  Image *_autoAdvancesTiraOnImg = nullptr, *_autoAdvancesTiraOffImg = nullptr;
  std::array<Sprite, 2> _autoAdvancesTiraOnSprites, _autoAdvancesTiraOffSprites;
  Image* _autoAdvancesCartelImg = nullptr;
  std::array<Sprite, 2> _autoAdvancesCartelSprites;
  Image* _autoAdvancesBar = nullptr;
  bool autoAdvancesIsToggled = false;
  bool autoAdvancesCoolingTime = false;

  // ---- The frame of both gambles: collect ("cobrar") or risk ("arriesgar")

  // Either is skipped while a slide or a gamble's display is running.
  Routine ShowPopupIE(bool isUpOrBonus);
  Routine HidePopupIE(bool isUpOrBonus);

  Color _tPopupColorIn, _tPopupColorOut, _tHUDColorIn;
  float _popupDeploymentTime = 0;
  Node *_upOrBonusHUD = nullptr, *_doubleOrBonusHUD = nullptr;
  Image *_upOrBonusShadow = nullptr, *_doubleOrBonusShadow = nullptr;
  ButtonPressed *_upOrBonusCobrarBtn = nullptr, *_upOrBonusArriesgarBtn = nullptr;
  ButtonPressed *_doubleOrBonusCobrarBtn = nullptr, *_doubleOrBonusArriesgarBtn = nullptr;
  float upOrBonusBlinkTime = 0.3f;
  float _doubleMovingValueTime = 1;
  bool canPlayUpDouble = false;  // a gamble waits for the player's choice

  // ---- Double or bonus

  // Opens the panel, or refreshes it for the next turn.
  void ActivaDoubleOrBonusPopup();
  Routine StopDoubleBlinking();
  // The outcomes of a turn: lost, collected, won as bonos, doubled.
  Routine WinZeroBonusDouble();
  Routine CobrarPremioDoubleOrBonus(bool finDouble);
  Routine ConsigueBonosDoubleOrBonus(bool finDouble);
  Routine ConsigueDoblarDoubleOrBonus();
  // Drains the collected total into the bank, and leaves bank and bonos as the server has them.
  Routine FinDoubleOrBonus();
  int GetDoubleAccumulatedPrizeValue() const {
    return static_cast<int>(_doubleAccumulatedPrizeValue);
  }
  bool IsDoubleHUDActive() const { return _doubleOrBonusHUD->activeSelf(); }
  // `listener` is called when the collect button is being held as a prize comes into play.
  void SetFastDoubleListener(const Object& owner, std::function<void()> listener);

  // The two slots ("huecos"): bonos ("stars") and double ("dobla").
  Image *_doubleHuecoStarsImg = nullptr, *_doubleHuecoDoblaImg = nullptr;
  Label *_doubleHuecoStarsTitle = nullptr, *_doubleHuecoStarsTitleDisabled = nullptr;
  Label *_doubleBonusPrizeText = nullptr, *_doubleBonusPrizeTextDisabled = nullptr;
  Label *_doubleHuecoDoblaTitle = nullptr, *_doubleHuecoDoblaTitleDisabled = nullptr;
  Label *_doubleCoinsPrizeText = nullptr, *_doubleCoinsPrizeTextDisabled = nullptr;
  Sprite _doubleHuecoSprite1, _doubleHuecoSprite2;  // lit, dimmed
  Label* _doublePrizeText = nullptr;                // still to be played out
  Label* _doublePlayingPrizeText = nullptr;
  Label* _doubleAccumulatedPrizeText = nullptr;
  // Seen on a slot while the outcome that picked it flashes it, and on a prize in play that is
  // lost.
  Node *_doubleBonusWonMark = nullptr, *_doubleCoinsWonMark = nullptr;
  Node* _doubleLostMark = nullptr;

  // ---- The up-or-bonus ladder

  // Builds the ladder from the ascending multipliers, and opens or refreshes its popup.
  void ActivaUpOrBonusPopup(std::span<const int> multipliers);
  Routine StopUpOrBonusBlink(bool cobra);
  // The endings: collected, the top reached, won as bonos.
  Routine CobraPremioUpOrBonus();
  Routine CobraPremioUpOrBonusMax();
  Routine ConsigueBonosUpOrBonus();

  Node* _upOrBonusPanel = nullptr;
  std::vector<UpOrBonusPrize*> _upOrBonusPrizes;  // from the top down
  UpOrBonusPrize* _upOrBonusActualPrize = nullptr;
  Sprite upOrBonusPrizeOn, upOrBonusPrizeOff, upOrBonusBonosOn, upOrBonusBonosOff;
  std::array<Sprite, 2> upOrBonusBonoSprites;  // dimmed, lit

 private:
  struct GamblePopup {
    Node& root;
    Image& shadow;
    std::array<ButtonPressed*, 2> buttons;
  };

  void Awake() override;
  void Start() override;
  void Update() override;
  Routine SetUpWhenLoaded();
  void PlayClip(int clip);
  void StartAudioLoop(Clip clip);

  void SetHoldsOffered(bool offered);
  void ShowHold(int reel, bool held);
  Routine BobHint(Node* panel, Node* hint, float restY, bool* bobbing);
  void OfferHandNudges();
  Routine DropNote(int note, int noteCount);
  void SetAutoAdvanceToggled();
  void StoreAutoAdvance(bool toggled);

  GamblePopup Popup(bool isUpOrBonus) const;
  void TintControls(Color color);

  void LightBonosSlot(bool lit);
  void LightDoubleSlot(bool lit);
  void DimBothSlots();
  void SetSlotValues(std::string bonos, std::string coins);
  void ClearTurn();
  float FlightSeconds() const;
  Routine OpenDoubleTurn(DoubleOrBonus turn);
  Routine BringPrizeIntoPlay(std::int64_t remaining);
  Routine AlternateSlots();
  Routine EndAlternation();

  Routine OpenLadder();

  Image* _changeGameImg = nullptr;
  Image* _playButtonImg = nullptr;
  bool _sumandoBonos = false;  // the won bonos are being counted
  SoundCue _aSource;

  float _originalRetentionsLocalY = 0;
  float _originalAdvancesLocalY = 0;
  std::array<float, kNoteCount> _originalAdvancesImgY{};
  bool _copyFustaRetAnimating = false;  // the wooden ("fusta") hints are bobbing
  bool _copyFustaAnimating = false;
  int _nudgesWithoutNote = 0;

  bool _isAnimating = false;
  std::int64_t _upOrDoublePrize = 0;  // the prize at stake

  float _doubleMovingValueTimeFast = 0;
  std::int64_t _doubleAccumulatedPrizeValue = 0;
  Event<> _fastDoubleEvent;
  bool _firstDoubleToGamble = false;
  bool isDoubleBlinking = false;  // also the stop handshake: cleared to ask, set again to answer
};

}  // namespace zerrow
