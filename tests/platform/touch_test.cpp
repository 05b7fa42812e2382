/*
 * Drives touches, drags and typing through a runtime and checks which control receives them.
 * Buttons made by Area append their names to one shared string, and Clicked hands that string over
 * and empties it, so an expectation sees only the clicks since the last read. Later tests do the
 * same for scrolling, text input and the scaling of canvases.
 */
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stage.h"
#include "scenes/theme.h"
#include "tests/support/runtime_test.h"

namespace zerrow {
namespace {

class TouchTest : public RuntimeTest {
 protected:
  Button& Area(Node& parent, const std::string& name, Vec2 position = {}, Vec2 size = {200, 200}) {
    Button& button = theme::TouchArea(parent, name, position, size);
    button.onClick.AddListener(canvas, [this, name] { _clicked += name; });
    return button;
  }

  std::string Clicked() { return std::exchange(_clicked, {}); }
  std::string ClickAt(Vec2 position) {
    Tap(position);
    return Clicked();
  }

 private:
  std::string _clicked;
};

TEST_F(TouchTest, GoesToTheTopmostByCanvasAndThenSiblingOrder) {
  Node& front = theme::Layer(Scenes::ActiveRoot(), "Front", 5);
  Area(front, "front", {}, {50, 50});
  Button& under = Area(canvas, "under");
  Button& over = Area(canvas, "over");
  Step();
  EXPECT_EQ(ClickAt({0, 0}), "front");
  // At x = 80 the touch is outside "front", which reaches only 25 from the centre, but inside both
  // larger buttons, of which the later sibling wins.
  EXPECT_EQ(ClickAt({80, 0}), "over");

  over.interactable = false;
  // A button that is not interactable still swallows the touch instead of letting it through to
  // the one below.
  EXPECT_EQ(ClickAt({80, 0}), "");
  under.node().SetAsLastSibling();
  EXPECT_EQ(ClickAt({80, 0}), "under");

  Image& dimmer = theme::Dimmer(front, "Dimmer", 0);
  EXPECT_EQ(ClickAt({80, 0}), "");
  EXPECT_TRUE(OfferedControls().empty());
  dimmer.SetEnabled(false);
  EXPECT_EQ(ClickAt({80, 0}), "under");
}

TEST_F(TouchTest, IsClippedByMasksAndFollowsTransforms) {
  Node& window = canvas.AddChild("Window", {300, 0}, {100, 400});
  // Turned by 90 degrees, the window covers x from 100 to 500 and y from -50 to 50, and the button
  // in it x from 150 to 250. So (200, 80) is on the button but masked, and (400, 0) is in the
  // window but beside the button.
  window.rotation = 90;
  window.Add<Mask>();
  Area(window, "inside", {0, 100}, {1000, 100});
  EXPECT_EQ(ClickAt({200, 0}), "inside");
  EXPECT_EQ(ClickAt({200, 80}), "");
  EXPECT_EQ(ClickAt({400, 0}), "");
}

TEST_F(TouchTest, IsNoClickWhenItLeavesLosesTheFocusOrItsTargetDies) {
  Button& button = Area(canvas, "button");
  Down({0, 0});
  Move({300, 0});
  Up();

  Down({0, 0});
  runtime.SetFocus(false);
  EXPECT_FALSE(button.isPressed());
  runtime.SetFocus(true);
  Up();

  Down({0, 0});
  Destroy(button.node());
  Step();
  Move({5, 5});
  Up();
  // One read covers all three gestures, so a click from any of them would show here.
  EXPECT_EQ(Clicked(), "");
}

TEST_F(TouchTest, ADragScrollsWithinBoundsInsteadOfClicking) {
  Node& view = canvas.AddChild("View", {}, {400, 400});
  auto& scroll = view.Add<ScrollView>();
  scroll.content = &view.AddChild("List", {0, -300}, {400, 0});
  auto& column = scroll.content->Add<LayoutGroup>(LayoutGroup::Axis::Column);
  column.fitsContent = true;
  for (const char* name : {"a", "b", "c", "d", "e"}) Area(*scroll.content, name);
  // Five buttons of 200 make the list 1000 high. Centred at -300 it spans -800 to 200, level with
  // the view's top, so "a" fills 0 to 200.
  Step();
  EXPECT_EQ(ClickAt({0, 100}), "a");

  Down({0, -100});
  Move({0, 0});
  EXPECT_NEAR(scroll.content->localPosition.y, -200, 0.01);
  // Far more than the list can move: it must come to rest at 300, where its bottom meets the
  // view's and "e" fills -200 to 0.
  Move({0, 900});
  Up();
  Wait(2);
  EXPECT_EQ(Clicked(), "");
  EXPECT_EQ(ClickAt({0, -190}), "e");
}

TEST_F(TouchTest, AFieldTakesTheKeyboardWhileTouchedLast) {
  auto& field = canvas.AddChild("Field", {}, {200, 100}).Add<InputField>();
  Tap({0, 0});
  // The backspace must remove the whole ñ, which is two bytes in UTF-8, and leave the "a".
  runtime.Type("añ\b12");
  Tap({0, 500});
  runtime.Type("3");
  Step();
  EXPECT_EQ(field.text(), "a12");
}

TEST_F(TouchTest, CanvasesFollowTheScreenAndTheirScaler) {
  Node& bar = theme::Anchored(canvas, "Bar", {0, 0.5f}, {0, -100});
  runtime.Resize({540, 1140});
  // The canvas is 1920 units high here, so its top is at 960 and the bar 100 below it.
  EXPECT_NEAR(bar.worldPosition().y, 860, 0.01);
  canvas.Get<Canvas>()->SetScaler({.matchWidthOrHeight = 0});
  // Matched by width, 1140 pixels become 2280 units: 1140 - 100 = 1040. The bar is then 50 pixels
  // below the top of the screen, which is where the pointer goes down.
  EXPECT_NEAR(bar.worldPosition().y, 1040, 0.01);
  Area(bar, "bar", {}, {20, 20});
  runtime.PointerDown({270, 50});
  Up();
  EXPECT_EQ(Clicked(), "bar");
}

}  // namespace
}  // namespace zerrow
