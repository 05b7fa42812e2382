// Showing which cells, marks and lines have won.
#include <fmt/core.h>

#include "platform/ui/image.h"
#include "slot/image_manager.h"
#include "slot/reels_manager.h"
#include "slot/slot_context.h"

namespace zerrow {

using namespace slot;

namespace {

// Inside a shining figure, this keeps a mark at about its own size.
constexpr float kMarkCounterScale = 0.91f;
// Keeps a mark in its corner while its figure-sized overlay grows.
constexpr Vec2 kPoppedMarkOffset{-6.7f, 3.9f};

// The server names the bottom prize line as the centre row of a 3x3 grid. Gives the entry that
// stands there now, in a list of `perReel` entries a strip; other cells are entries already.
int OnPrizeLine(int cell, int perReel) {
  // The 3x3 grid is numbered strip by strip, so its centre row is cells 1, 4 and 7, and dividing
  // by kReels gives the strip.
  if (cell != 1 && cell != 4 && cell != 7) return cell;
  const int reel = cell / ReelsManager::kReels;
  // A nudge moves the strip down by one figure, which brings the entry before onto the line. Cell
  // 4 after two nudges gives reel 1 and entry perReel + kPrizeRow - 2. The counts are ignored
  // unless the status before was ADVANCES.
  const int nudges = State().oldStatus == ADVANCES ? State().selectedAdvances[reel] : 0;
  return reel * perReel + ReelsManager::kPrizeRow - nudges;
}

// Null images are dropped, so a lookup can be passed in unchecked. A cell shared by two lines is
// kept once, in the place where it first came.
void AddOnce(std::vector<Image*>& images, Image* image) {
  if (image && !Contains(images, image)) images.push_back(image);
}

}  // namespace

// Shows one phase and then the other, in whole cycles, until `seconds` have passed.
Routine ReelsManager::Alternate(double seconds, double phase,
                                std::function<void(bool)> showFirstPhase) {
  // The time is looked at between cycles, so 0.12 s with a phase of 0.05 s runs two cycles, about
  // 0.2 s. With zero seconds the callback is not called at all.
  const DateTime start = DeviceNow();
  // A clock that has been set back must not keep the play waiting.
  for (double elapsed = 0; elapsed >= 0 && elapsed < seconds; elapsed = SecondsSince(start)) {
    showFirstPhase(true);
    co_await WaitSeconds(phase);
    // A play that ran at all ends on this call, so the second phase is the state that stays on
    // screen afterwards.
    showFirstPhase(false);
    co_await WaitSeconds(phase);
  }
}

// Half the advance time for each phase makes one full blink last _reelAdvanceDuration.
Routine ReelsManager::Blink(std::function<void(bool)> setLit) const {
  return Alternate(_blinkSecondsDuration, _reelAdvanceDuration * 0.5f, std::move(setLit));
}

// Fills the list in two halves, normal figures first and shining ones after: with three cells, 0
// to 2 are normal and 3 to 5 shine. ShowShine finds the second half by the number of cells, so it
// must be given a list of the same length. A figure without a shining sprite keeps its normal one
// in both halves.
void ReelsManager::KeepSprites(const std::vector<Image*>& cells) {
  for (size_t i = 0; i < cells.size(); ++i) {
    const Sprite& normal = cells[i]->sprite;
    const Sprite shine = normal ? Game().imageManager->GetShineSprite(normal.name()) : Sprite();
    _figureSpritesForShine[i] = normal;
    _figureSpritesForShine[cells.size() + i] = shine ? shine : normal;
  }
}

void ReelsManager::ShowShine(const std::vector<Image*>& cells, size_t index, bool lit) {
  cells[index]->sprite = _figureSpritesForShine[lit ? cells.size() + index : index];
  cells[index]->node().SetScale(lit ? kShineScale : 1);
}

std::vector<Image*> ReelsManager::BlinkGridImages() const {
  std::vector<Image*> cells;
  for (const int index : _blinkGrid) AddOnce(cells, GetBottomReelImg(index));
  return cells;
}

// The cells are taken by value because the routine outlives the call, and the lambda refers to
// this copy during the wait.
Routine ReelsManager::BlinkFigures(std::vector<Image*> cells, bool keepMarkSize) {
  // KeepSprites writes two entries a cell, so this cut keeps the highest index at 2 * kTopCells -
  // 1.
  if (cells.size() > kTopCells) cells.resize(kTopCells);
  KeepSprites(cells);
  co_await Blink([&](bool lit) {
    for (size_t i = 0; i < cells.size(); ++i) {
      ShowShine(cells, i, lit);
      // Marks are children of the figure and grow with it unless they are scaled against it.
      if (!keepMarkSize) continue;
      for (const auto& mark : cells[i]->node().children()) {
        mark->SetScale(lit ? kMarkCounterScale : 1);
      }
    }
  });
}

// The slots are also left in _blinkGrid, from which BlinkGridImages and ResetShinningFigures work.
Routine ReelsManager::BottomPrizeLineBlink(BottomLine blinkingSlots) {
  if (Game().GridIsEmpty()) co_return;
  _blinkGrid = blinkingSlots;
  co_await BlinkFigures(BlinkGridImages(), false);
}

Routine ReelsManager::ArrayProgressivesBlink(std::vector<int> blinkSequence) {
  std::vector<Image*> marks;
  for (const int cell : blinkSequence) {
    AddOnce(marks, At(_bottomReelBatImg, OnPrizeLine(cell, kMarksPerStrip)));
  }
  co_await Blink([&marks](bool lit) {
    for (Image* mark : marks) {
      // A mark rests at the origin of its parent, so the unlit phase, which comes last, puts it
      // back exactly.
      mark->node().localPosition = lit ? kPoppedMarkOffset : Vec2{};
      mark->node().SetScale(lit ? kShineScale : 1);
    }
  });
}

// This is no coroutine: the camera and the nudges are read at the call, and the blink then keeps
// to the images found, whatever changes later.
Routine ReelsManager::FiguresBlinkLine(std::vector<int> blinkSequence) {
  const bool bottom = State().cameraIsDown;
  std::vector<Image*> cells;
  for (const int cell : blinkSequence) {
    AddOnce(cells, bottom ? GetBottomReelImg(OnPrizeLine(cell, kStripLength))
                          : GetTopReelImg(cell, State().cameraIsTopLeft));
  }
  return BlinkFigures(std::move(cells), bottom);
}

Routine ReelsManager::ArrayFiguresBlink(std::vector<int> blinkSequence) {
  // Read once, so that the shade put on here is also taken off if the camera moves during the
  // blink.
  const bool top = !State().cameraIsDown;
  for (int cell = 0; top && cell < kTopCells; ++cell) {
    if (!Contains(blinkSequence, cell)) SetTopReelsShadow(cell, true);
  }
  co_await FiguresBlinkLine(blinkSequence);
  if (top) ResetTopReelsShadow();
}

Routine ReelsManager::TopNumbersBlink(int lineNum) {
  if (lineNum > 0) blinkingTopNumbers.push_back(lineNum - 1);
  return Blink([this](bool lit) {
    const std::vector<Image*>& numbers = State().cameraIsTopLeft ? _topLeftNums : _topRightNums;
    // The list is read again at every phase and grows from line to line, so the numbers of earlier
    // lines blink along until BeginTopLines clears it.
    for (const int entry : blinkingTopNumbers) {
      if (Image* number = At(numbers, entry)) number->SetEnabled(lit);
    }
  });
}

void ReelsManager::BeginTopLines() {
  for (int cell = 0; cell < kTopCells; ++cell) SetTopReelsShadow(cell, true);
  blinkingTopNumbers.clear();
}

void ReelsManager::PlayLineSound(const PrizedLine& line) {
  if (State().cameraIsDown) return;
  if (_aSource.clip()) Brelix::Log("asource is playing: " + _aSource.clip().name(), Brelix::White);
  if (Game().HasMinigame()) {
    const Clip fanfare = State().cameraIsTopLeft ? kLeftMinigame : kRightMinigame;
    // While the fanfare is still sounding, a following line adds nothing to it.
    if (_aSource.IsPlaying(_audiosReels[fanfare])) return;
    Play(kMinigameLine);
    // The fanfare is the sound kept in _aSource, so a wait for _aSource waits for it and not for
    // kMinigameLine.
    _aSource = Play(fanfare);
  } else if (line.sequence.size() > 1 && !_aSource.IsPlaying()) {
    Brelix::Log(fmt::format("blink sequence length: {}", line.sequence.size()), Brelix::Red);
    _aSource = Play(kTopLine);
  }
}

// Leaves only the line's cells out of the shade, and sets its number blinking.
void ReelsManager::LightLine(const PrizedLine& line) {
  for (int cell = 0; cell < kTopCells; ++cell) {
    Image& shadow = *ShownTopShadows()[cell];
    const bool shaded = !Contains(line.sequence, cell);
    // A shadow about to be switched on goes first among its siblings, while one already on keeps
    // its place.
    if (shaded && !shadow.enabled()) shadow.node().SetAsFirstSibling();
    shadow.SetEnabled(shaded);
  }
  // Started without waiting, so that the number blinks alongside the figures, which the caller
  // waits for.
  StartRoutine(TopNumbersBlink(line.lineNumber));
}

Routine ReelsManager::TopFiguresBlink(std::vector<PrizedLine> lines) {
  BeginTopLines();
  for (const PrizedLine& line : lines) {
    PlayLineSound(line);
    LightLine(line);
    co_await FiguresBlinkLine(line.sequence);
    // The blink and the sound differ in length. Waiting here keeps the next line from starting
    // under the sound of this one.
    co_await _aSource.UntilOver();
  }
  ResetTopReelsShadow();
}

// Unlike TopFiguresBlink, this does not wait for the sound after a line, and it turns a fixed wild
// on the line into the line's figure first.
Routine ReelsManager::TopFiguresBlinkWhenProgressive(std::vector<PrizedLine> lines) {
  BeginTopLines();
  for (const PrizedLine& line : lines) {
    LightLine(line);
    Brelix::Log(fmt::format("WildHalvoryRemainingVal: {}", _wildHalvoryRemainingValue));
    Brelix::Log(fmt::format("WildSpecialAgentRemainingVal: {}", _wildSpecialAgentRemainingValue));
    // Only the wild of the game on screen can lie on this line.
    const bool left = State().cameraIsTopLeft;
    const WildSide wild = Wild(left);
    if (wild.remaining > 0 && Contains(line.sequence, wild.position) &&
        State().oldStatus != MINIGAME) {
      Brelix::Log(left ? "TOP HALVORY !" : "TOP SPECIAL AGENT !");
      // This has to finish before the blink, because KeepSprites stores the sprite it finds.
      // Turned later, the wild would get its old figure back at the next unlit phase.
      co_await WildFixPrizedLine(left, line.symbol);
    }
    Brelix::Log("NORMAL");
    PlayLineSound(line);
    co_await FiguresBlinkLine(line.sequence);
  }
  ResetTopReelsShadow();
}

}  // namespace zerrow
