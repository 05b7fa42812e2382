#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "core/game_status.h"
#include "platform/runtime/audio_source.h"
#include "platform/runtime/component.h"
#include "platform/ui/sprite.h"
#include "shell/sound_cue.h"

namespace zerrow {

class Animator;
class Button;
class Image;
class Label;
struct PrizedLine;

// Owns the three reel sets and all that moves them: laying grids, spinning, holds (retentions),
// nudges (advances), win blinks and the two draws (sorteos).
//
// Bottom image k of reel r is entry r * 8 + k, counted downwards; the window shows k = 5 to 7 and
// the prize line is k = 6. Top cell c is column * 3 + row. Whatever the server names outside these
// ranges is skipped, and a figure that the catalogue lacks leaves its cell empty.
class ReelsManager final : public Component {
 public:
  static constexpr int kReels = 3;
  static constexpr int kStripLength = 8;
  static constexpr int kMarksPerStrip = 9;
  static constexpr int kPrizeRow = 6;
  static constexpr int kTopCells = GameStatus::kTopGridCells;
  static constexpr int kWindowCells = 12;  // a bottom grid: each window and the row above it
  static constexpr int kStripCells = kReels * kStripLength;
  static constexpr const char* kFillerName = "fakeFigure";
  static constexpr const char* kBlurState = "ReelBlur";

  using PerReel = std::array<Node*, kReels>;
  using BottomLine = std::array<int, kReels>;

  // Entries of `_audiosReels`.
  enum Clip {
    kHoldsReleased = 0,
    kReelLands = 1,
    kWildDrawOpens = 2,
    kWildDrawLoop = 3,
    kTopLine = 4,
    kMinigameLine = 5,
    kLeftMinigame = 6,
    kRightMinigame = 7,
    kColumnLands = 9,
    kReelHeld = 17,
    kTopSpin = 18,
    kChaseStep = 19,
    kChaseLands = 20,
    kWildTurns = 21,
    kWildEnds = 22,
    kWildHop = 23,
    kWildLands = 24,
    kClipCount = 25,
  };

  PerReel _bottomReelLine{};
  PerReel _topLeftReelLine{};
  PerReel _topRightReelLine{};
  PerReel _bottomBlurLine{};
  PerReel _topLeftBlurLine{};
  PerReel _topRightBlurLine{};
  std::vector<Image*> _bottomReelBatImg;  // battery marks, each a child of its figure
  Sprite _batPisada;                      // footprint
  Sprite _batHuella;                      // fingerprint
  std::array<Image*, kReels> _bottomReelShadow{};
  std::array<Image*, kReels> _advanceShadow{};
  std::array<Button*, kReels> _advanceButtons{};
  std::vector<Image*> _topLeftReelShadow;
  std::vector<Image*> _topRightReelShadow;
  std::vector<Image*> _topLeftNums;
  std::vector<Image*> _topRightNums;
  Image* _wildFixHalvoryImg = nullptr;
  Image* _wildFixSpecialAgentImg = nullptr;
  Label* _wildHalvoryRemaining = nullptr;
  Label* _wildSpecialAgentRemaining = nullptr;
  float _shakeStrength = 0;
  int _shakeVibrato = 0;
  std::array<AudioClip, kClipCount> _audiosReels;

  float _spriteDistanceY = 170;
  float _spriteTopDistanceY = 226.5f;
  float _reelAdvanceDuration = 0.3f;
  double _blinkSecondsDuration = 2.0;

  bool reelsAreMoving = false;
  bool retentionsAreReady = false;
  bool reelsStarted = false;
  bool reelsStopForSiren = true;
  bool reelsAreRandom = false;  // a draw is stepping, until the driver clears this
  bool animatingWildFix = false;
  bool animatingProgresivoTop = false;
  int wildHalvoryPosition = -1;
  int wildSpecialAgentPosition = -1;

  // Laying figures.
  void SetFigures(std::span<const int> grid, bool initGrid, bool initLeft);
  void SetRandomFigures(bool randomBottomReel, bool randomTopLeftReel);
  void SetImprovements(const std::vector<std::vector<int>>& marks);
  Image* GetBottomReelImg(int numImg) const;
  Image* GetTopReelImg(int numImg, bool wantTopLeft) const;

  // Spinning, holds and nudges.
  void BlurShow(bool show);
  Routine BlurShowIE(bool show);
  void ReelClick(int reelNum);
  Routine PlayAutoAdvances();
  Routine ShakeReels();
  void ResetBottomReelPos(int lineNum);
  void ToggleFigureRetentionsShine(bool needFirstSprites);
  void ResetShinningFigures();
  // The images on the prize line once the chosen nudges have been made.
  static BottomLine NudgedLine();

  // Shadows.
  void SetReelsShadow(int numReel, bool resetShadows);
  void ResetReelsShadow();
  void SetReelsAdvanceShadow(bool show);
  void SetTopReelsShadow(int numGrid, bool activa);
  void ResetTopReelsShadow();

  // Win blinks.
  static constexpr BottomLine kCentreLine{6, 14, 22};
  Routine BottomPrizeLineBlink(BottomLine blinkingSlots = kCentreLine);
  Routine ArrayProgressivesBlink(std::vector<int> blinkSequence);
  Routine FiguresBlinkLine(std::vector<int> blinkSequence);
  Routine ArrayFiguresBlink(std::vector<int> blinkSequence);
  Routine TopNumbersBlink(int lineNum);
  Routine TopFiguresBlink(std::vector<PrizedLine> lines);
  Routine TopFiguresBlinkWhenProgressive(std::vector<PrizedLine> lines);

  // Fixed wilds and the progressive's chase light.
  Routine SorteoWildFix();
  void FixWildIni();
  Routine WildFixPrizedLine(bool lineIsInHalvory, int lineSymbol);
  Routine FixWildUpdate();
  void SetWildFixRemainingSpins();
  int WildFixRemaining(bool isLeftRemaining) const;
  void AdvancePlayWild();
  Routine ProgresivoSorteo();

 private:
  static constexpr float kShineScale = 1.1f;

  // One game's share of the image lists: its figures in cell order, and what spins with them.
  struct ReelSet {
    std::vector<Image*>& figures;
    std::vector<Image*>& fillers;
    std::vector<Animator*>& blurs;
  };

  // One top game's share of the fixed-wild fields.
  struct WildSide {
    Image& marker;
    Label& counter;
    int& remaining;
    int& position;
  };

  void Awake() override;
  void Start() override;

  static void Collect(const ReelSet& set, const PerReel& strips, const PerReel& blurs);
  static Image* At(const std::vector<Image*>& images, int index);
  const ReelSet& TopSet(bool left) const { return left ? _topLeft : _topRight; }
  const std::vector<Image*>& ShownTopShadows() const;
  SoundCue Play(Clip clip) const { return SoundCue::Play(_audiosReels[clip]); }

  void LayTop(std::span<const int> grid, bool left);
  void LayWindows(std::span<const int> grid, bool keepHeld);
  void LayStrips(std::span<const int> grid);
  void HideMarks();

  void SpinBottom();
  void SpinTop();
  Routine StopBottom();
  Routine StopTop();
  void ToggleHold(int reel);
  void ShowHold(int reel);
  Routine NudgeByHand(int reel);
  Routine Nudge(int reel);

  static Routine Alternate(double seconds, double phase, std::function<void(bool)> showFirstPhase);
  Routine Blink(std::function<void(bool)> setLit) const;
  Routine BlinkFigures(std::vector<Image*> cells, bool keepMarkSize);
  void KeepSprites(const std::vector<Image*>& cells);
  void ShowShine(const std::vector<Image*>& cells, size_t index, bool lit);
  std::vector<Image*> BlinkGridImages() const;
  void BeginTopLines();
  void PlayLineSound(const PrizedLine& line);
  void LightLine(const PrizedLine& line);

  WildSide Wild(bool left);
  void OfferStopButton();
  void StepChaseLight(int& place);

  std::vector<Image*> _bottomReelImgs, _topLeftReelImgs, _topRightReelImgs;
  std::vector<Image*> _bottomReelFakeImgs, _topLeftReelFakeImgs, _topRightReelFakeImgs;
  std::vector<Animator*> _bottomAnimatorList, _topLeftAnimatorList, _topRightAnimatorList;
  const ReelSet _bottom{_bottomReelImgs, _bottomReelFakeImgs, _bottomAnimatorList};
  const ReelSet _topLeft{_topLeftReelImgs, _topLeftReelFakeImgs, _topLeftAnimatorList};
  const ReelSet _topRight{_topRightReelImgs, _topRightReelFakeImgs, _topRightAnimatorList};
  float _originalBottomReelPosY = 0;
  float _originalTopReelPosY = 0;
  // A blink of n cells keeps their normal sprites in the first n places and their shine next.
  std::array<Sprite, 2 * kTopCells> _figureSpritesForShine;
  BottomLine _blinkGrid{};
  std::vector<int> blinkingTopNumbers;
  int _wildHalvoryRemainingValue = 0;
  int _wildSpecialAgentRemainingValue = 0;
  SoundCue _aSource;
};

}  // namespace zerrow
