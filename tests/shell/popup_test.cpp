/*
 * Checks the popup manager: which requests it accepts, how each popup is left, what texts it shows
 * and how free credits are claimed. The fixture starts settled on the home screen, since requests
 * made during a slide are dropped; for the same reason tests settle between one popup and the
 * next, unless the overlap is what they test. Replies and messages are altered through the test
 * backend, the HTTP interceptor or the hub's settings before the popup is shown. The text tests
 * measure with a simple font of their own, so their results do not depend on real glyphs.
 */
#include "core/brelix.h"
#include "core/hooks.h"
#include "platform/ui/drawing.h"
#include "platform/ui/label.h"
#include "platform/ui/text_layout.h"
#include "shell/popup_go.h"
#include "tests/shell/shell_test.h"

namespace zerrow {
namespace {

class PopupTest : public ShellTest {
 protected:
  void SetUp() override {
    GoHome();
    Settle();
  }

  // Puts the server's last notification on screen.
  Notification ShowFreeCredits() {
    // Notifications added to the backend reach the hub's settings only through this refresh.
    const RoutineHandle refresh = hub().StartRoutine(hub().GameStatusForceRefresh());
    Await("the refresh", [&] { return !refresh; });
    const Notification shown = hub().settings.notifications.back();
    // Has to come before Show: without a notification set, the popup offers "0" credits.
    popups().SetFreeCreditsNotification(shown);
    Show(FREE_CREDITS);
    return shown;
  }

  // Valid only while a popup is up, as there is no content to dereference otherwise. Fetch it anew
  // after each Show instead of keeping the reference.
  static PopupGO& content() { return *popups().node().GetInChildren<PopupGO>(); }
};

// The flag is set only if the awaited hide hands control back. It is passed as a pointer, which
// the coroutine copies into its frame, so the bool itself must outlive the routine.
Routine HideThenSet(bool* flag) {
  co_await PopupManager::instance().HidePopupIE();
  *flag = true;
}

TEST_F(PopupTest, DropsARequestWhileAnotherPopupSlidesOrIsUp) {
  // EXIT comes while NO_BONUS slides in, and NO_CREDITS when it is fully up. Both are dropped, not
  // queued.
  popups().ShowPopup(NO_BONUS);
  popups().ShowPopup(EXIT);
  Settle();
  Show(NO_CREDITS);
  EXPECT_EQ(popups().shownType(), NO_BONUS);

  popups().HidePopup();
  // Comes while NO_BONUS slides out and is dropped too, so nothing may be up in the end.
  popups().ShowPopup(EXIT);
  Settle();
  EXPECT_TRUE(popups().IsIdle());
  EXPECT_FALSE(popups()._popupBackground->enabled());
}

TEST_F(PopupTest, AFailureReplacesWhatIsUpButNotAnUpdateOrADowntime) {
  const struct {
    PopupManager::PopupType first, failure, left;
  } kCases[] = {{FREE_CREDITS, CONNECTION_ERROR, CONNECTION_ERROR},
                {EXIT, KNOWN_ERROR, KNOWN_ERROR},
                {UPDATE, CONNECTION_ERROR, UPDATE},
                {API_DOWN, KNOWN_ERROR, API_DOWN}};
  for (const auto& [first, failure, left] : kCases) {
    SCOPED_TRACE(ToString(first));
    popups().ShowPopup(first);
    // No settling in between: the failure arrives while the first popup is still sliding in.
    popups().ShowPopup(failure);
    // Expects the wait to run out: at no moment of these two seconds may the manager be idle, not
    // even between the old popup and its replacement.
    EXPECT_FALSE(game.WaitUntil([] { return popups().IsIdle(); }, 2));
    EXPECT_EQ(popups().shownType(), left);
    EXPECT_EQ(popups().node().GetAllInChildren<PopupGO>().size(), 1u);
    EXPECT_EQ(popups()._popupCanvas->sortingOrder, 100);
    popups().HidePopup();
    Settle();
  }
}

TEST_F(PopupTest, AHideFinishesForItsOwnPopupAndWithoutItsCaller) {
  bool wentOn = false;
  Show(NO_BONUS);
  // Runs on the very content that the hide removes, so the routine has to be resumed before its
  // owner is gone.
  content().StartRoutine(HideThenSet(&wentOn));
  Settle();
  EXPECT_TRUE(wentOn);

  Show(FREE_CREDITS);
  // FREE_CREDITS lowers the canvas from 100 to 15, and the hide must put it back.
  EXPECT_EQ(popups()._popupCanvas->sortingOrder, 15);
  // Stops the caller at once. The hide must still finish, or the popup would stay up and the
  // canvas at 15.
  hub().StartRoutine(popups().HidePopupIE()).Stop();
  Settle();
  EXPECT_TRUE(popups().IsIdle());
  EXPECT_EQ(popups()._popupCanvas->sortingOrder, 100);
}

TEST_F(PopupTest, EveryKindHasItsWayOut) {
  const struct {
    PopupManager::PopupType type;
    bool byBackKey;
    const char* byControl;
  } kCases[] = {{NO_CREDITS, true, "Close"},
                {OUT_OF_MISSIONS, true, "Accept"},
                {MISSION_NOT_AVAILABLE, true, "Accept"},
                {NO_BONUS, true, "Accept"},
                {EXIT, true, "Stay"},
                {SHOP_OFFER, false, "Close"},
                {FREE_CREDITS, false, "Accept"},
                {PURCHASE_ERROR, false, "Accept"},
                {PURCHASE_SUCCESS, false, "Accept"},
                {PURCHASES_UNAVAILABLE, false, "Accept"},
                {VIDEOAD_SUCCESS, false, "Accept"},
                {VIDEOAD_ERROR, false, "Accept"},
                {VIDEOAD_WAIT, false, "Accept"}};
  for (const auto& [type, byBackKey, byControl] : kCases) {
    SCOPED_TRACE(ToString(type));
    Show(type);
    game.Back();
    Settle();
    EXPECT_EQ(popups().IsIdle(), byBackKey);
    // Where the back key was ignored the popup is still up, and this request is dropped, so the
    // control is tried on the same popup.
    Show(type);
    Press(std::string("Board/") + byControl);
    Settle();
    ASSERT_TRUE(popups().IsIdle());
  }
}

TEST_F(PopupTest, NoCreditsClosesOnItsWayToTheShop) {
  EmptyTheShop();
  Show(NO_CREDITS);
  Press("Board/Accept");
  AwaitScene("Shop");
  Settle();
  EXPECT_TRUE(popups().IsIdle());
}

TEST_F(PopupTest, LeavingMissionNotAvailableByTheBackKeyUnlocksTheBar) {
  game.http().InterceptOnce("/api/v2/game/", Interference::Fail(HttpState::Error));
  Press("TopBar/Missions");
  AwaitPopup(MISSION_NOT_AVAILABLE);
  // The bar stays locked for as long as the popup is up; closing it by the back key must unlock it
  // just as its own button would.
  EXPECT_FALSE(marquee().btnsInteractables);
  game.Back();
  Settle();
  EXPECT_TRUE(marquee().btnsInteractables);
  EXPECT_TRUE(popups().IsIdle());
}

TEST_F(PopupTest, AKnownErrorShowsItsMessageOrElseItsOwnTextsAndEndsAPurchase) {
  int releases = 0;
  hooks().purchaser.PurchaseErrorRelease = [&] { ++releases; };
  hub().settings.messages = {{7, {"Uno", "Primero"}}, {1, {"Dos", "Segundo"}}};
  // A code counts the entries from 1, whatever their own numbers: 2 takes the second entry, "Dos",
  // although that one is numbered 1. With two entries, -1, 0 and 3 are out of range and leave the
  // popup's own title.
  const std::pair<int, const char*> kCases[] = {
      {2, "Dos"}, {-1, "ALGO HA FALLADO"}, {0, "ALGO HA FALLADO"}, {3, "ALGO HA FALLADO"}};
  for (const auto& [code, title] : kCases) {
    Show(KNOWN_ERROR, code);
    EXPECT_EQ(content().popupTitleText->text(), title) << code;
    popups().HidePopup();
    Settle();
  }
  // Once for each of the four showings, whether or not the code had a message.
  EXPECT_EQ(releases, 4);
}

TEST_F(PopupTest, AMessageIdOutsideTheServersMessagesLeavesTheTemplatesTexts) {
  hub().settings.messages = {{7, {"Uno", "Primero"}}};
  Show(KNOWN_ERROR);
  // The one valid id comes last, because after it the title no longer holds the template's text.
  for (const auto& [id, title] :
       {std::pair{0, "ALGO HA FALLADO"}, {2, "ALGO HA FALLADO"}, {1, "Uno"}}) {
    content().messageId = id;
    content().SetDashboardMessage();
    EXPECT_EQ(content().popupTitleText->text(), title) << id;
  }
}

// Every letter as wide as the next, which is close enough to the game's fonts.
struct EvenFont final : FontMetrics {
  // In parts of the font size: at size 40 a letter is 24 wide.
  float Advance(Font, char32_t) override { return 0.6f; }
  float Kerning(Font, char32_t, char32_t) override { return 0; }
  float CapHeight(Font) override { return 0.7f; }
};

// Lays the text out as the label would, with its own box and settings, and returns the size left
// after shrinking to fit.
float ShownSize(const Label& label) {
  EvenFont font;
  const TextBox box{.text = label.text(),
                    .font = label.font,
                    .fontSize = label.fontSize,
                    .rect = label.node().rect(),
                    .alignment = label.alignment,
                    .wrap = label.wrap,
                    .shrinkToFit = label.shrinkToFit,
                    .lineSpacing = label.lineSpacing};
  return LayOutText(box, font).fontSize;
}

TEST_F(PopupTest, AServersLongTextsStayReadable) {
  hub().settings.messages = {{4,
                              {"Tu partida ha cambiado mientras no estabas",
                               "La recuperamos tal y como la dejó el servidor, sin que pierdas "
                               "nada de lo que llevabas ganado en esta tirada."}}};
  Show(KNOWN_ERROR, 1);
  for (const Label* label : {content().popupTitleText, content().popupText}) {
    SCOPED_TRACE(label->text());
    // The layout may shrink the text, but to no less than half of the size it was designed for.
    EXPECT_GE(ShownSize(*label), label->fontSize / 2);
  }
}

// Counts the letters that it measures, and notes each letter that is drawn and the corners of its
// line: the pen, the end of its advance and the top of its capitals.
class LetterRecorder final : public Painter {
 public:
  // Counts calls, not distinct letters, so a text laid out again at another size is counted again.
  // That makes the count a measure of layout work.
  float Advance(Font font, char32_t letter) override {
    ++measured;
    return _font.Advance(font, letter);
  }
  float Kerning(Font font, char32_t a, char32_t b) override { return _font.Kerning(font, a, b); }
  float CapHeight(Font font) override { return _font.CapHeight(font); }
  void SetClip(const Rect&) override {}
  void Prepare(const Raster&) override {}
  void Draw(const Raster&, std::span<const Quad>, Color) override {}
  void Draw(const Glyph& glyph, const Transform& toScreen, const ColorGradient&) override {
    const float size = static_cast<float>(glyph.size);
    letters.push_back(glyph.code);
    // Corners are stored in screen coordinates, so they can be compared with the label's box
    // whatever its transform.
    for (const Vec2 corner : {Vec2{}, Vec2{_font.Advance(glyph.font, glyph.code) * size, 0},
                              Vec2{0, _font.CapHeight(glyph.font) * size}}) {
      corners.push_back(toScreen.Point(corner));
    }
  }

  size_t measured = 0;
  std::u32string letters;
  std::vector<Vec2> corners;

 private:
  EvenFont _font;
};

// Shown in full, any of these would take seconds to lay out and spill far off the popup's board.
TEST_F(PopupTest, AServersHugeTextsCostAFewLayoutsAndStayInTheirBoxes) {
  // 5,242,880 bytes; a repeated text may run over by less than one piece.
  constexpr size_t kHuge = 5 << 20;
  const auto repeated = [&](const std::string& piece) {
    std::string text;
    while (text.size() < kHuge) text += piece;
    return text;
  };
  const std::string words = repeated("La central te informa de que tu partida sigue en pie. ");
  // In the second case the leading "A" moves every two-byte Ñ to an odd offset, so a cut after an
  // even number of bytes would split a letter. The third case has line breaks instead of long
  // lines, which tests the height of the box.
  const struct {
    std::string title, message;
  } kCases[] = {{words, words},
                {"A" + repeated("Ñ"), repeated("A")},  // no spaces, and no cut between bytes
                {repeated("TÍTULO\n"), repeated("línea\n")}};
  for (const auto& [title, message] : kCases) {
    SCOPED_TRACE(title.substr(0, 12));
    hub().settings.messages = {{4, {title, message}}};
    Show(KNOWN_ERROR, 1);
    for (const Label* label : {content().popupTitleText, content().popupText}) {
      const Node& place = label->node();
      const Rect box = ToScreen(place).Bounds(place.rect());
      // One pixel of slack on each side for rounding.
      const Rect roundedOut{box.min - Vec2{1, 1}, box.max + Vec2{1, 1}};
      LetterRecorder painter;
      const auto start = std::chrono::steady_clock::now();
      label->Draw({painter, ToScreen(place), place.GetInParents<Canvas>()->ToScreen(), kWhite});
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
      // The limit depends on the longest text a label keeps, not on the megabytes sent. Twenty
      // measurements a letter leave room for a few layouts at different sizes, but not for trying
      // every size.
      EXPECT_LE(painter.measured, 20 * Label::kLongestText);
      EXPECT_EQ(std::ranges::count_if(painter.corners,
                                      [&](Vec2 corner) { return !roundedOut.Contains(corner); }),
                0);
      // Must stop the test here, as back() on an empty string is undefined.
      ASSERT_FALSE(painter.letters.empty());
      EXPECT_EQ(painter.letters.back(), U'…');
      // No text sent contains a question mark, so one could only stand for a letter that was cut
      // apart.
      EXPECT_EQ(painter.letters.find(U'?'), std::u32string::npos);

      const std::string& sent = label == content().popupTitleText ? title : message;
      const std::string& kept = label->text();
      ASSERT_TRUE(kept.ends_with("…"));
      // The ellipsis takes three bytes in UTF-8, so the rest of the kept text must be an unchanged
      // beginning of what was sent.
      EXPECT_EQ(sent.substr(0, kept.size() - 3) + "…", kept);
      // Looks at the first byte left out. In UTF-8 the bytes after a letter's first have the form
      // 10xxxxxx: Ñ is c3 91, and 0x91 & 0xc0 is 0x80, so finding one here would mean a split
      // letter.
      EXPECT_NE(sent[kept.size() - 3] & 0xc0, 0x80);  // a letter is kept whole or not at all
    }
    popups().HidePopup();
    Settle();
  }
}

TEST_F(PopupTest, AClaimRedeemsTheNotificationItShowedOnce) {
  // Only the later notification is shown, so its 5000 must be credited and these 111 must not.
  backend().AddNotification("FreeCredits", 111, "Otro", "");
  backend().AddNotification("FreeCredits", 5000, "Regalo", "Para ti");
  const Notification shown = ShowFreeCredits();
  EXPECT_TRUE(game.ShowsText("Regalo"));
  std::vector<std::string> removed;
  hooks().notifications.RemoveNotification = [&](const std::string& id) { removed.push_back(id); };
  const int64_t before = state().bank;

  Press("Board/Accept");
  // A second claim while the one from the button is still running; the log below must hold a
  // single request.
  content().StartRoutine(content().CloseFreeCredits());
  Await("the claim", [] { return popups().IsIdle(); });

  EXPECT_EQ(game.http().Logged("/notifications/").size(), 1u);
  EXPECT_EQ(removed, std::vector{shown.idNotification});
  EXPECT_EQ(state().bank, before + 5000);
  EXPECT_EQ(state().bank, backend().Coins());
  EXPECT_EQ(bankText(), Brelix::IntToFormatString(state().bank));

  Show(FREE_CREDITS);
  // The claimed notification is used up, so showing the popup again offers nothing to claim twice.
  EXPECT_EQ(content()._creditsText->text(), "0");
}

TEST_F(PopupTest, AClaimWhoseReplyIsLostRecoversThroughTheRetry) {
  backend().AddNotification("FreeCredits", 5000, "Regalo", "Para ti");
  ShowFreeCredits();
  // Locked beforehand, so that the check at the end shows that the recovery unlocks the bar.
  marquee().SetButtonsInteractables(false);
  const int64_t before = state().bank;
  // Only the reply is lost: the server has already credited the 5000, which is why the sum appears
  // after reloading without a second claim.
  game.http().InterceptOnce("/notifications/", Interference::Fail(HttpState::Error, true));

  Press("Board/Accept");
  AwaitPopup(CONNECTION_ERROR);
  // The same control now belongs to the error popup, where it retries by starting again from the
  // splash screen.
  Press("Board/Accept");
  AwaitScene("Splash");
  AwaitScene("Home");

  EXPECT_EQ(bankText(), Brelix::IntToFormatString(before + 5000));
  EXPECT_TRUE(marquee().btnsInteractables);
  EXPECT_TRUE(popups().IsIdle());
}

}  // namespace
}  // namespace zerrow
