/*
 * Builds the reels of all three games and stores pointers to their moving parts in a ReelsManager,
 * which it adds to the driver's node. Each reel is a masked window holding a strip of figures and
 * a hidden blur strip, set between a drum behind and a glass in front. The strips start with empty
 * sprites, and the blurs, marks, shadows, line numbers and wild markers start hidden, so what
 * shows is up to the manager. The order of creation matters throughout, since it decides what
 * covers what, and it also fixes the indexes of the manager's lists.
 */
#include "scenes/slot/reels_view.h"

#include "platform/animation/animator.h"
#include "scenes/figures.h"
#include "scenes/slot/cabinets.h"
#include "scenes/theme.h"
#include "slot/main_script.h"
#include "slot/reels_manager.h"

namespace zerrow {

namespace {

using Reels = ReelsManager;
using BlurFigures = std::array<const char*, 5>;

constexpr float kBottomPitch = 300;
constexpr Vec2 kBottomWindow{280, 612};
// Applies to the strip only: a figure of 166 shows at about 199, and the row spacing grows with
// it. The blur hangs from the window itself and is not scaled.
constexpr float kBottomZoom = 1.2f;
constexpr Vec2 kBottomFigure{166, 166};
constexpr Vec2 kMarkCorner{67, -39};

constexpr float kTopPitch = 270;
constexpr Vec2 kTopWindow{255, 679.5f};
constexpr Vec2 kTopFigure{210, 210};

constexpr BlurFigures kBottomBlur{"naranja", "diamante-azul", "fresa", "pera", "ciruela"};
constexpr BlurFigures kLeftBlur{"7-rojo", "halvoria-gorra", "7-verde", "halvoria-zerrow", "7-azul"};
constexpr BlurFigures kRightBlur{"7-azul", "agente-esposa", "7-rojo", "agente-zerrow", "7-verde"};

constexpr std::pair<Reels::Clip, const char*> kSounds[] = {
    {Reels::kHoldsReleased, "slot/holds_released"},
    {Reels::kReelLands, "slot/reel_lands"},
    {Reels::kWildDrawOpens, "slot/wild_draw_opens"},
    {Reels::kWildDrawLoop, "slot/wild_draw_loop"},
    {Reels::kTopLine, "slot/top_line"},
    {Reels::kMinigameLine, "slot/minigame_line"},
    {Reels::kLeftMinigame, "slot/academy_minigame"},
    {Reels::kRightMinigame, "slot/agent_minigame"},
    {Reels::kColumnLands, "slot/column_lands"},
    {Reels::kReelHeld, "slot/hold"},
    {Reels::kTopSpin, "slot/top_spin"},
    {Reels::kChaseStep, "slot/chase_step"},
    {Reels::kChaseLands, "slot/chase_lands"},
    {Reels::kWildTurns, "slot/wild_turns"},
    {Reels::kWildEnds, "slot/wild_ends"},
    {Reels::kWildHop, "slot/wild_hop"},
    {Reels::kWildLands, "slot/wild_lands"},
};

// Assumes three reels, with the middle one at the origin: a pitch of 300 puts them at x = -300, 0
// and 300.
Vec2 ReelSpot(int reel, float pitch) { return {(reel - 1) * pitch, 0}; }

// Switches off the image but leaves its node active. Returning the image lets a call be wrapped
// around its creation.
Image& Hidden(Image& image) {
  image.SetEnabled(false);
  return image;
}

// Nothing in itself, but shows and hides all below it.
Image& HiddenGroup(Node& parent, std::string name) {
  Image& group = Hidden(theme::Picture(parent, std::move(name), Sprite::Blank({1, 1})));
  group.includesChildren = true;
  return group;
}

void Drums(Node& reels, float pitch, Vec2 window) {
  for (int reel = 0; reel < Reels::kReels; ++reel) {
    theme::Picture(reels, "Drum", "slot/drum", ReelSpot(reel, pitch), window);
  }
}

// Each pane is 8 larger than its window, so it overlaps the rim by 4 on every side. It must be
// added after the windows to lie over the figures.
void Glass(Node& reels, float pitch, Vec2 window) {
  for (int reel = 0; reel < Reels::kReels; ++reel) {
    theme::Picture(reels, "Glass", "slot/glass", ReelSpot(reel, pitch), window + Vec2{8, 8});
  }
}

// The mask cuts off the strip's fillers and the rolling figures wherever they pass beyond `size`.
// Names count from 1, while `reel` counts from 0.
Node& Window(Node& reels, int reel, float pitch, Vec2 size) {
  Node& window = reels.AddChild("Window" + std::to_string(reel + 1), ReelSpot(reel, pitch), size);
  window.Add<Mask>();
  return window;
}

// Stretched figures, each smeared over its faint copies, rolling down in an endless loop.
Node& BlurStrip(Node& window, const BlurFigures& names) {
  constexpr float kSpacing = 260;
  constexpr Vec2 kStretched{190, 270};
  Node& blur = window.AddChild("Blur");
  std::vector<Node*> figures;
  for (const char* name : names) {
    Node& figure = *figures.emplace_back(&blur.AddChild("Figure"));
    const Sprite sprite = FigureSprite(name);
    // The faint copies add up where they overlap: five layers of 0.34 cover about 87%, and the
    // outer edges stay thin. The centred copy comes last and so lies on top.
    for (const float y : {-48.f, 48.f, -24.f, 24.f, 0.f}) {
      theme::Picture(figure, "Smear", sprite, {0, y}, kStretched).color.a = 0.34f;
    }
  }
  theme::Picture(blur, "Streaks", "slot/streaks", {}, window.size);
  const auto roll = [figures](float t) {
    const float count = static_cast<float>(figures.size());
    for (size_t i = 0; i < figures.size(); ++i) {
      // With five figures, figure 0 starts at y = 650 and falls to -650, then jumps back up. The
      // jump is out of sight: a figure with its smear reaches 183 from its centre, so at 650 it
      // ends at 467, while the taller window ends at about 340.
      figures[i]->localPosition.y = (count / 2 - std::fmod(i + t * count, count)) * kSpacing;
    }
  };
  // At t = 1 every figure is back where it was at t = 0, so the loop has no seam. Linear easing
  // keeps the speed even across it. The callback owns a copy of the figure list, which outlives
  // this function.
  blur.Add<Animator>().AddState(Reels::kBlurState, 0.4f).Track(roll, {.ease = Ease::Linear}).Loop();
  blur.SetActive(false);
  return blur;
}

// `count` figures from the top down, of which `centre` is at the strip's origin, and a filler at
// each end for the bounces to show.
Node& Strip(Node& parent, int count, int centre, float spacing, Vec2 size) {
  // The loop makes `count` + 2 children, so child 0 is the upper filler and "Figure0" is child 1.
  // With a count of 3 and a centre of 1, the figures lie at +spacing, 0 and -spacing and the
  // fillers at twice that.
  Node& strip = parent.AddChild("Strip");
  for (int row = -1; row <= count; ++row) {
    const bool isFiller = row < 0 || row == count;
    theme::Picture(strip, isFiller ? Reels::kFillerName : "Figure" + std::to_string(row), Sprite(),
                   {0, (centre - row) * spacing}, size);
  }
  return strip;
}

// As large as a figure, so that it grows about the figure's centre.
Sprite Mark(const char* name) {
  return Sprite::Blank(kBottomFigure).WithOverlay(FigureSprite(name), kMarkCorner).Named(name);
}

Image& NudgeShadow(Node& reels, int reel) {
  Image& shadow = Hidden(theme::Picture(reels, "NudgeShadow", "slot/nudge_shadow",
                                        ReelSpot(reel, kBottomPitch), kBottomWindow));
  // Makes the arrow appear and vanish with the shadow, so the manager only has to switch this one
  // image.
  shadow.includesChildren = true;
  Node& arrow = theme::Picture(shadow.node(), "Arrow", "slot/nudge_arrow", {}, {104, 80}).node();
  arrow.Add<Animator>().Idle(0.7f).Swing(arrow.localPosition.y, -268, -290);
  return shadow;
}

void BuildBottomReels(Node& game, MainScript& main, Reels& manager) {
  Node& reels = game.AddChild("Reels", kBottomReelsCentre);
  Drums(reels, kBottomPitch, kBottomWindow);
  for (int reel = 0; reel < Reels::kReels; ++reel) {
    Node& window = Window(reels, reel, kBottomPitch, kBottomWindow);
    Node& zoom = window.AddChild("Zoom");
    zoom.SetScale(kBottomZoom);
    Node& strip =
        Strip(zoom, Reels::kStripLength, Reels::kPrizeRow, manager._spriteDistanceY, kBottomFigure);
    // Starts at 1 to skip the upper filler. Marks are children of their figures and so move with
    // the strip. They go into one flat list, reel by reel: the mark of child `row` is at reel *
    // kMarksPerStrip + row - 1.
    for (int row = 1; row <= Reels::kMarksPerStrip; ++row) {
      manager._bottomReelBatImg.push_back(
          &Hidden(theme::Picture(strip.child(row), "Mark", Sprite(), {}, kBottomFigure)));
    }
    manager._bottomReelLine[reel] = &strip;
    manager._bottomBlurLine[reel] = &BlurStrip(window, kBottomBlur);
    manager._bottomReelShadow[reel] = &theme::Picture(window, "Shadow", "slot/reel_shadow");
  }
  // Called only once the shadows of all reels have been stored.
  manager.ResetReelsShadow();
  Glass(reels, kBottomPitch, kBottomWindow);

  for (int reel = 0; reel < Reels::kReels; ++reel) {
    manager._advanceShadow[reel] = &NudgeShadow(reels, reel);
    Button& nudge = theme::TouchArea(reels, "Nudge" + std::to_string(reel + 1),
                                     ReelSpot(reel, kBottomPitch), kBottomWindow);
    // The button passes its reel's index, counted from 0, to the driver. It starts disabled, so
    // touches do nothing until it is enabled.
    nudge.onClick.Bind(main, &MainScript::ReelClickAvance, reel);
    nudge.SetEnabled(false);
    manager._advanceButtons[reel] = &nudge;
  }
  theme::Picture(reels, "PrizeLine", "slot/prize_line");
}

// The five lines' numbers on both sides of the reels. A lit pair is joined by a beam.
std::vector<Image*> LineNumbers(Node& reels, float rowHeight) {
  constexpr float kSideX = 455;
  constexpr float kCornerY = 303;
  struct Line {
    float leftY, rightY;
    Vec2 beam;  // from its middle to its right end
  };
  const Vec2 flat{kSideX, 0};
  // The diagonals follow the slope between cell centres, not between the number discs, so the beam
  // crosses the figures' middles. Its half width is 270 * 1.46, about 394, which stops short of
  // the discs at 455.
  const Vec2 rising = Vec2{kTopPitch, rowHeight} * 1.46f;
  // In order: the middle, top and bottom rows, then the diagonal falling to the right and the one
  // rising. A line's place here gives both its printed number and its index in the returned list.
  const Line lines[] = {{0, 0, flat},
                        {rowHeight, rowHeight, flat},
                        {-rowHeight, -rowHeight, flat},
                        {kCornerY, -kCornerY, {rising.x, -rising.y}},
                        {-kCornerY, kCornerY, rising}};

  std::vector<Image*> numbers;
  for (const Line& line : lines) {
    const std::string number = std::to_string(numbers.size() + 1);
    const Sprite disc =
        Sprite::Load("slot/line_number").WithCaption({number, theme::kWhiteText, 42});
    const std::array<Vec2, 2> ends{{{-kSideX, line.leftY}, {kSideX, line.rightY}}};
    for (const Vec2 end : ends) {
      theme::Picture(reels, "Unlit", disc.Filtered({.saturation = 0.6f, .brightness = 0.7f}), end);
    }
    // The lit beam, glows and discs hang from one group, so enabling that image lights the whole
    // line. The unlit discs stay on beneath it.
    Node& lit = numbers.emplace_back(&HiddenGroup(reels, "Line" + number))->node();
    theme::Picture(lit, "Beam", "slot/line_beam", {0, (line.leftY + line.rightY) / 2},
                   {2 * line.beam.Length(), 34})
        .node()
        .rotation = AngleOf(line.beam);
    for (const Vec2 end : ends) {
      theme::Glow(lit, end, {170, 170}, theme::kGoldLight);
      theme::Picture(lit, "Number", disc, end, {86, 86});
    }
  }
  return numbers;
}

// What a top game's reels are made of, as the manager's fields for that game.
struct TopParts {
  Reels::PerReel& columns;
  Reels::PerReel& blurs;
  std::vector<Image*>& shadows;
  std::vector<Image*>& numbers;
  Image*& wildMarker;
  Label*& wildCounter;
};

void BuildTopReels(Node& game, const TopParts& parts, const BlurFigures& blur, float rowHeight) {
  Node& reels = game.AddChild("Reels", kTopReelsCentre);
  Drums(reels, kTopPitch, kTopWindow);
  // Made after the drums and before the windows, so that a beam passes in front of the drums but
  // behind the figures.
  parts.numbers = LineNumbers(reels, rowHeight);
  for (int reel = 0; reel < Reels::kReels; ++reel) {
    Node& window = Window(reels, reel, kTopPitch, kTopWindow);
    parts.columns[reel] = &Strip(window, 3, 1, rowHeight, kTopFigure);
    parts.blurs[reel] = &BlurStrip(window, blur);
  }
  Node& shadows = reels.AddChild("Shadows");
  for (int cell = 0; cell < Reels::kTopCells; ++cell) {
    // Cells count down each column before moving to the next reel. Cell 5 is reel 1, row 2, which
    // gives x = 0 and y = -rowHeight.
    const Vec2 at = ReelSpot(cell / 3, kTopPitch) + Vec2{0, (1 - cell % 3) * rowHeight};
    Image& shadow = theme::Picture(shadows, "Shadow" + std::to_string(cell), Sprite::Solid(), at,
                                   {kTopWindow.x, rowHeight});
    shadow.color = theme::kNight.WithAlpha(0.62f);
    parts.shadows.push_back(&Hidden(shadow));
  }
  Glass(reels, kTopPitch, kTopWindow);

  // A frame only, since the cell beneath shows the figure that the wild stands for. It fits
  // inside a cell, so that it stays in the window on the top and bottom rows.
  parts.wildMarker = &HiddenGroup(reels, "FixedWild");
  Node& marker = parts.wildMarker->node();
  theme::Picture(marker, "Frame", "slot/wild_frame");
  theme::Picture(marker, "Wild", FigureSprite("wild-loco"), {-69, 55}, {104, 104});
  parts.wildCounter = &theme::Text(marker, "Spins", "", {85, -71}, {48, 48}, 48);
}

}  // namespace

void BuildReels(const MainLayers& layers, MainScript& main) {
  // The manager must exist before any reel is built, because the row distances are read from it
  // and the parts are stored in it.
  Reels& reels = main.node().Add<Reels>();
  main._reelsManager = &reels;
  reels._batPisada = Mark("pisada");
  reels._batHuella = Mark("huella");
  reels._shakeStrength = 14;
  reels._shakeVibrato = 24;
  for (const auto& [clip, name] : kSounds) reels._audiosReels[clip] = AudioClip::Load(name);

  BuildBottomReels(layers.bottomGame, main, reels);
  BuildTopReels(layers.topLeftGame,
                {reels._topLeftReelLine, reels._topLeftBlurLine, reels._topLeftReelShadow,
                 reels._topLeftNums, reels._wildFixHalvoryImg, reels._wildHalvoryRemaining},
                kLeftBlur, reels._spriteTopDistanceY);
  BuildTopReels(
      layers.topRightGame,
      {reels._topRightReelLine, reels._topRightBlurLine, reels._topRightReelShadow,
       reels._topRightNums, reels._wildFixSpecialAgentImg, reels._wildSpecialAgentRemaining},
      kRightBlur, reels._spriteTopDistanceY);
}

}  // namespace zerrow
