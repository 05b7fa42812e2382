/*
 * Checks what reaches the screen and how text is laid out. The drawing tests build nodes on the
 * canvas, render them offscreen and then read single pixels or the count of rasterisations. The
 * layout tests call LayOutText directly with a font of fixed proportions, so that expected
 * positions can be worked out by hand.
 */
#include "platform/animation/tween.h"
#include "platform/desktop/offscreen.h"
#include "scenes/theme.h"
#include "tests/support/runtime_test.h"

namespace zerrow {
namespace {

constexpr Vec2 kScreen{270, 480};
constexpr Color kRed{1, 0, 0, 1};

class DrawingTest : public RuntimeTest {
 protected:
  DrawingTest() { runtime.Resize(kScreen); }

  bool IsRedAt(Vec2 position) {
    // Each check draws a new frame, so it sees what the test has just changed.
    screen.DrawFrame();
    return screen.PixelAt(PixelOf(position)) == kRed;
  }

  Offscreen screen{kScreen};
};

TEST_F(DrawingTest, FillsAndMasksShowOnlyTheirPart) {
  Node& window = canvas.AddChild("Window", {}, {200, 1000});
  Image& square = theme::Picture(window, "Square", Sprite::Solid(), {}, {400, 400});
  square.color = kRed;
  // The square spans x from -200 to 200 and fills from the left, so 0.4 of it ends at -40: -150 is
  // red and 0 is not.
  square.fillAmount = 0.4f;
  EXPECT_TRUE(IsRedAt({-150, 0}));
  EXPECT_FALSE(IsRedAt({0, 0}));

  // Now 0.4 is a sector of 144 degrees, clockwise from the top. The point (150, -60) lies at about
  // 112 degrees, inside it; (20, -150) at about 172 and (-150, 150) at 315 are outside.
  square.fillMethod = Image::FillMethod::Clockwise;
  EXPECT_TRUE(IsRedAt({150, -60}));
  EXPECT_FALSE(IsRedAt({20, -150}));
  EXPECT_FALSE(IsRedAt({-150, 150}));

  // The window is 200 wide, so the mask cuts at x = 100. The point (50, 100), at about 27 degrees,
  // is within both window and sector.
  window.Add<Mask>();
  EXPECT_TRUE(IsRedAt({50, 100}));
  EXPECT_FALSE(IsRedAt({150, -60}));
}

TEST_F(DrawingTest, ARollingNumberAndAPulsingPictureStopRasterising) {
  Label& number = theme::Text(canvas, "Number", "", {}, {900, 200}, 120, theme::kGoldText);
  Node& coin = theme::Picture(canvas, "Coin", "common/coin", {0, 400}).node();
  const auto roll = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      number.SetText(std::to_string(100000 + i * 137));
      coin.SetScale(1 + 0.2f * std::sin(i));
      screen.DrawFrame();
    }
  };
  roll(0, 20);
  const size_t warm = screen.rasterisations();
  // Without this check, a counter that never counts would pass the comparison below.
  EXPECT_GT(warm, 10u);
  roll(20, 200);
  EXPECT_EQ(screen.rasterisations(), warm);
}

struct Monospace final : FontMetrics {
  float Advance(Font, char32_t) override { return 0.6f; }
  float Kerning(Font, char32_t, char32_t) override { return 0; }
  float CapHeight(Font) override { return 0.7f; }
};

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// What does not fit even at the smallest size is cut, with an ellipsis at the end of what shows.
TEST(TextLayoutTest, KeepsAnyTextInsideItsBox) {
  Monospace fonts;
  // The fourth text holds stray and cut-off UTF-8 bytes, which the layout has to survive.
  const struct {
    std::string text;
    bool wrap, isCut;
  } kCases[] = {
      {"1.234.567.890.123", false, false},
      {"¡Cuidado con los inocentes! No les dispares, o perderás todas las balas", true, false},
      {std::string(60, 'W'), true, false},
      {"mal\xff\xc3 <b>formado\xe2\x82\n\nfin", true, false},
      {std::string(1000, 'W'), true, true},
      {Repeated("no cabe ", 125), true, true},
      {Repeated("línea\n", 160), true, true}};
  for (const auto& [text, wrap, isCut] : kCases) {
    SCOPED_TRACE(text.substr(0, 20));
    // At size 60 the first text would need 17 * 0.6 * 60 = 612 units of width and has 300, so the
    // size has to come down.
    const TextBox box{.text = text, .fontSize = 60, .rect = {{0, 0}, {300, 150}}, .wrap = wrap};
    const TextLayout layout = LayOutText(box, fonts);
    ASSERT_FALSE(layout.letters.empty());
    EXPECT_LT(layout.fontSize, 60);
    for (const auto& [code, pen] : layout.letters) {
      // One unit of slack at the right edge allows for rounding.
      const Vec2 end = pen + Vec2{fonts.Advance(box.font, code) * layout.fontSize - 1, 0};
      const Vec2 top = pen + Vec2{0, fonts.CapHeight(box.font) * layout.fontSize};
      ASSERT_TRUE(box.rect.Contains(pen) && box.rect.Contains(end) && box.rect.Contains(top));
    }
    EXPECT_EQ(layout.letters.back().code == U'…', isCut);
  }
}

TEST(TextLayoutTest, EvensOutACentredParagraphWithoutCuttingWords) {
  Monospace fonts;
  // A letter is 6 wide here, so a line of 92 holds 15. Filling lines greedily would leave "ff"
  // alone; evened out, the last line is "dd ee ff", six letters without the spaces. The 14 letters
  // of the long word cannot be split, so "ya" stays alone.
  const std::pair<std::string, int> lettersOnLastLine[] = {{"aa bb cc dd ee ff", 6},
                                                           {"RECONOCIMIENTO ya", 2}};
  for (const auto& [text, count] : lettersOnLastLine) {
    const TextBox box{.text = text, .fontSize = 10, .rect = {{0, 0}, {92, 100}}, .wrap = true};
    const auto letters = LayOutText(box, fonts).letters;
    const auto isOnLastLine = [&](const auto& letter) {
      return letter.pen.y == letters.back().pen.y;
    };
    EXPECT_EQ(std::ranges::count_if(letters, isOnLastLine), count) << text;
  }
}

}  // namespace
}  // namespace zerrow
