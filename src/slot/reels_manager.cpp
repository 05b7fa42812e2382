// Laying figures, marks and shadows on the reels.
#include "slot/reels_manager.h"

#include "platform/animation/animator.h"
#include "platform/runtime/frame.h"
#include "platform/ui/image.h"
#include "slot/image_manager.h"
#include "slot/slot_context.h"

namespace zerrow {

using namespace slot;

namespace {

// The images of a strip that only nudges bring into view.
constexpr int kHiddenRows = 4;
// 12 / 3 = 4 rows for each reel: the one above the window and the three in it.
constexpr int kRowsPerWindow = ReelsManager::kWindowCells / ReelsManager::kReels;
constexpr float kShadowAlpha = 0.4f;
constexpr float kHeldShadowAlpha = 0.75f;

// Figures that would promise a feature, so a made-up grid leaves them out.
constexpr std::array kBottomFeatureFigures{10, 11, 12};
constexpr std::array kTopFeatureFigures{8, 9, 11, 12, 13};

const FigureTable& BottomFigures() { return Game().imageManager->dictFigureAssets; }

const FigureTable& TopFigures(bool left) { return Game().imageManager->TopTable(left); }

void Show(Image& image, const FigureTable& table, int id) {
  image.sprite = Game().imageManager->NormalSprite(table, id);
}

void ShowRandom(std::span<Image* const> images, const FigureTable& table) {
  const std::vector<int> ids = table.Ids();
  for (Image* image : images) Show(*image, table, Random::Pick(ids));
}

std::vector<int> RandomGrid(int cells, const FigureTable& table, std::span<const int> leftOut) {
  std::vector<int> ids = table.Ids();
  std::erase_if(ids, [leftOut](int id) { return Contains(leftOut, id); });
  std::vector<int> grid(cells);
  std::ranges::generate(grid, [&ids] { return Random::Pick(ids); });
  return grid;
}

// The overlay of a cell numbered over the whole strips; -1 when there is no such cell.
int StripMark(int cell) {
  // Each strip has nine marks for eight cells, so one mark is skipped per strip passed. Cell 8,
  // the first of the second strip, gives 8 + 1 = 9, and cell 17 gives 17 + 2 = 19.
  if (cell < 0 || cell >= ReelsManager::kStripCells) return -1;
  return cell + cell / ReelsManager::kStripLength;
}

// The overlay of a cell numbered over the windows. Cells beyond them run on along the last strip.
int64_t WindowMark(int cell) {
  // Cell 5 is row 1 of reel 1: 5 + 4 + 1 * (9 - 4) = 14, which is mark 5 of the second strip. Cell
  // 12 stays on reel 2 and gives 12 + 4 + 10 = 26, that strip's ninth mark. The sum is made in 64
  // bits so that a huge cell number cannot overflow.
  if (cell < 0) return -1;
  const int reel = std::min(cell / kRowsPerWindow, ReelsManager::kReels - 1);
  return int64_t{cell} + kHiddenRows + reel * (ReelsManager::kMarksPerStrip - kRowsPerWindow);
}

}  // namespace

// Children are taken in order, strip by strip, and that order becomes the cell numbering. A figure
// added, removed or moved within a strip would therefore shift the entries after it. Children
// without an image are passed over.
void ReelsManager::Collect(const ReelSet& set, const PerReel& strips, const PerReel& blurs) {
  for (const Node* strip : strips) {
    for (const auto& child : strip->children()) {
      if (Image* image = child->Get<Image>()) {
        (child->name == kFillerName ? set.fillers : set.figures).push_back(image);
      }
    }
  }
  for (const Node* blur : blurs) set.blurs.push_back(blur->Get<Animator>());
}

void ReelsManager::Awake() {
  Collect(_bottom, _bottomReelLine, _bottomBlurLine);
  Collect(_topLeft, _topLeftReelLine, _topLeftBlurLine);
  Collect(_topRight, _topRightReelLine, _topRightBlurLine);
}

void ReelsManager::Start() {
  _originalTopReelPosY = _topLeftReelLine[0]->localPosition.y;
  _originalBottomReelPosY = _bottomReelLine[0]->localPosition.y;
  for (int reel = 0; reel < kReels; ++reel) {
    // A window grid writes only images 4 to 7 of a strip, so the upper four get random figures
    // here. For reel 1 these are entries 8 to 11.
    ShowRandom(std::span(_bottom.figures).subspan(reel * kStripLength, kHiddenRows),
               BottomFigures());
  }
  // A grid of whole strips leaves the fillers alone, and they would otherwise start out empty.
  ShowRandom(_bottom.fillers, BottomFigures());
  reelsStarted = true;
}

Image* ReelsManager::At(const std::vector<Image*>& images, int index) {
  return HasIndex(images, index) ? images[index] : nullptr;
}

Image* ReelsManager::GetBottomReelImg(int numImg) const { return At(_bottom.figures, numImg); }

Image* ReelsManager::GetTopReelImg(int numImg, bool wantTopLeft) const {
  return At(TopSet(wantTopLeft).figures, numImg);
}

// The size of the grid alone decides where it goes, and a grid of any other size is ignored.
// Outside initialisation, the nudge state puts the grid of the advances in place of the one
// passed, and it is that grid's size which then counts.
void ReelsManager::SetFigures(std::span<const int> grid, bool initGrid, bool initLeft) {
  if (grid.empty()) return;
  if (!initGrid && State().status == ADVANCES && Features().advances) {
    grid = Features().advances->grid;
  }
  switch (grid.size()) {
    case kTopCells:
      return LayTop(grid, initGrid ? initLeft : State().cameraIsTopLeft);
    case kWindowCells:
      return LayWindows(grid, !initGrid);
    case kStripCells:
      return LayStrips(grid);
  }
}

void ReelsManager::LayTop(std::span<const int> grid, bool left) {
  const ReelSet& set = TopSet(left);
  for (int cell = 0; cell < kTopCells; ++cell) {
    Show(*set.figures[cell], TopFigures(left), grid[cell]);
  }
  ShowRandom(set.fillers, TopFigures(left));
}

// With `keepHeld`, a held reel keeps the figures it shows. Its marks are still hidden and its
// fillers still change, since both are handled for all reels at once.
void ReelsManager::LayWindows(std::span<const int> grid, bool keepHeld) {
  HideMarks();
  for (int reel = 0; reel < kReels; ++reel) {
    if (keepHeld && State().selectedRetentions[reel] != 0) continue;
    for (int row = 0; row < kRowsPerWindow; ++row) {
      // For reel 1 and row 2, grid entry 6 goes to figure 8 + 4 + 2 = 14, the middle image of the
      // prize line.
      Show(*_bottom.figures[reel * kStripLength + kHiddenRows + row], BottomFigures(),
           grid[reel * kRowsPerWindow + row]);
    }
  }
  ShowRandom(_bottom.fillers, BottomFigures());
}

void ReelsManager::LayStrips(std::span<const int> grid) {
  HideMarks();
  for (int cell = 0; cell < kStripCells; ++cell) {
    Show(*_bottom.figures[cell], BottomFigures(), grid[cell]);
  }
}

void ReelsManager::SetRandomFigures(bool randomBottomReel, bool randomTopLeftReel) {
  if (randomBottomReel) {
    // Passing false for `initGrid` lets held reels keep their figures. The last argument has no
    // effect on a window grid.
    SetFigures(RandomGrid(kWindowCells, BottomFigures(), kBottomFeatureFigures), false, true);
  } else {
    // Goes straight to LayTop because SetFigures, outside initialisation, would use the side on
    // show instead of the one asked for.
    LayTop(RandomGrid(kTopCells, TopFigures(randomTopLeftReel), kTopFeatureFigures),
           randomTopLeftReel);
  }
}

void ReelsManager::HideMarks() {
  for (Image* mark : _bottomReelBatImg) mark->SetEnabled(false);
}

// The first list gets footprints and the second fingerprints; further lists are ignored. If both
// name the same cell, the fingerprint stays, being set last.
void ReelsManager::SetImprovements(const std::vector<std::vector<int>>& marks) {
  const std::array sprites{_batPisada, _batHuella};
  const std::span lists(marks.data(), std::min(marks.size(), sprites.size()));
  // With nothing to mark it returns before HideMarks, so the marks already showing stay.
  if (std::ranges::all_of(lists, [](const auto& cells) { return cells.empty(); })) return;

  HideMarks();
  for (size_t kind = 0; kind < lists.size(); ++kind) {
    for (const int cell : lists[kind]) {
      // The state decides how cells are numbered. Cell 5 is mark 5 during nudges, but mark 14
      // otherwise.
      const int64_t index = State().status == ADVANCES ? StripMark(cell) : WindowMark(cell);
      if (!HasIndex(_bottomReelBatImg, index)) continue;
      _bottomReelBatImg[index]->sprite = sprites[kind];
      _bottomReelBatImg[index]->SetEnabled(true);
    }
  }
}

// A held reel gets the darker shadow, unless `resetShadows` makes it ignore the hold.
void ReelsManager::SetReelsShadow(int numReel, bool resetShadows) {
  const bool held = !resetShadows && State().selectedRetentions[numReel] != 0;
  _bottomReelShadow[numReel]->color = kWhite.WithAlpha(held ? kHeldShadowAlpha : kShadowAlpha);
}

void ReelsManager::ResetReelsShadow() {
  for (int reel = 0; reel < kReels; ++reel) SetReelsShadow(reel, true);
}

// The two shadows of a reel are switched in opposition, so that they never darken it together.
void ReelsManager::SetReelsAdvanceShadow(bool show) {
  for (int reel = 0; reel < kReels; ++reel) {
    _advanceShadow[reel]->SetEnabled(show);
    _bottomReelShadow[reel]->SetEnabled(!show);
  }
}

// Follows the game on show at the time of the call. Resetting after a switch of view would leave
// the other game's shadows as they were.
const std::vector<Image*>& ReelsManager::ShownTopShadows() const {
  return State().cameraIsTopLeft ? _topLeftReelShadow : _topRightReelShadow;
}

void ReelsManager::SetTopReelsShadow(int numGrid, bool activa) {
  if (Image* shadow = At(ShownTopShadows(), numGrid)) shadow->SetEnabled(activa);
}

void ReelsManager::ResetTopReelsShadow() {
  for (Image* shadow : ShownTopShadows()) {
    shadow->SetEnabled(false);
    // Going through the list in order also restores the shadows' order among themselves wherever
    // they share a parent.
    shadow->node().SetAsLastSibling();
  }
}

}  // namespace zerrow
