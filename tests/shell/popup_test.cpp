#include "core/brelix.h"
#include "core/hooks.h"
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
    const RoutineHandle refresh = hub().StartRoutine(hub().GameStatusForceRefresh());
    Await("the refresh", [&] { return !refresh; });
    const Notification shown = hub().settings.notifications.back();
    popups().SetFreeCreditsNotification(shown);
    Show(FREE_CREDITS);
    return shown;
  }

  static PopupGO& content() { return *popups().node().GetInChildren<PopupGO>(); }
};

Routine HideThenSet(bool* flag) {
  co_await PopupManager::instance().HidePopupIE();
  *flag = true;
}

TEST_F(PopupTest, DropsARequestWhileAnotherPopupSlidesOrIsUp) {
  popups().ShowPopup(NO_BONUS);
  popups().ShowPopup(EXIT);
  Settle();
  Show(NO_CREDITS);
  EXPECT_EQ(popups().shownType(), NO_BONUS);

  popups().HidePopup();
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
    popups().ShowPopup(failure);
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
  content().StartRoutine(HideThenSet(&wentOn));
  Settle();
  EXPECT_TRUE(wentOn);

  Show(FREE_CREDITS);
  EXPECT_EQ(popups()._popupCanvas->sortingOrder, 15);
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
  const std::pair<int, const char*> kCases[] = {
      {2, "Dos"}, {-1, "ALGO HA FALLADO"}, {0, "ALGO HA FALLADO"}, {3, "ALGO HA FALLADO"}};
  for (const auto& [code, title] : kCases) {
    Show(KNOWN_ERROR, code);
    EXPECT_EQ(content().popupTitleText->text(), title) << code;
    popups().HidePopup();
    Settle();
  }
  EXPECT_EQ(releases, 4);
}

TEST_F(PopupTest, AMessageIdOutsideTheServersMessagesLeavesTheTemplatesTexts) {
  hub().settings.messages = {{7, {"Uno", "Primero"}}};
  Show(KNOWN_ERROR);
  for (const auto& [id, title] :
       {std::pair{0, "ALGO HA FALLADO"}, {2, "ALGO HA FALLADO"}, {1, "Uno"}}) {
    content().messageId = id;
    content().SetDashboardMessage();
    EXPECT_EQ(content().popupTitleText->text(), title) << id;
  }
}

// Every letter as wide as the next, which is close enough to the game's fonts.
struct EvenFont final : FontMetrics {
  float Advance(Font, char32_t) override { return 0.6f; }
  float Kerning(Font, char32_t, char32_t) override { return 0; }
  float CapHeight(Font) override { return 0.7f; }
};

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
    EXPECT_GE(ShownSize(*label), label->fontSize / 2);
  }
}

TEST_F(PopupTest, AClaimRedeemsTheNotificationItShowedOnce) {
  backend().AddNotification("FreeCredits", 111, "Otro", "");
  backend().AddNotification("FreeCredits", 5000, "Regalo", "Para ti");
  const Notification shown = ShowFreeCredits();
  EXPECT_TRUE(game.ShowsText("Regalo"));
  std::vector<std::string> removed;
  hooks().notifications.RemoveNotification = [&](const std::string& id) { removed.push_back(id); };
  const int64_t before = state().bank;

  Press("Board/Accept");
  content().StartRoutine(content().CloseFreeCredits());
  Await("the claim", [] { return popups().IsIdle(); });

  EXPECT_EQ(game.http().Logged("/notifications/").size(), 1u);
  EXPECT_EQ(removed, std::vector{shown.idNotification});
  EXPECT_EQ(state().bank, before + 5000);
  EXPECT_EQ(state().bank, backend().Coins());
  EXPECT_EQ(bankText(), Brelix::IntToFormatString(state().bank));

  Show(FREE_CREDITS);
  EXPECT_EQ(content()._creditsText->text(), "0");
}

TEST_F(PopupTest, AClaimWhoseReplyIsLostRecoversThroughTheRetry) {
  backend().AddNotification("FreeCredits", 5000, "Regalo", "Para ti");
  ShowFreeCredits();
  marquee().SetButtonsInteractables(false);
  const int64_t before = state().bank;
  game.http().InterceptOnce("/notifications/", Interference::Fail(HttpState::Error, true));

  Press("Board/Accept");
  AwaitPopup(CONNECTION_ERROR);
  Press("Board/Accept");
  AwaitScene("Splash");
  AwaitScene("Home");

  EXPECT_EQ(bankText(), Brelix::IntToFormatString(before + 5000));
  EXPECT_TRUE(marquee().btnsInteractables);
  EXPECT_TRUE(popups().IsIdle());
}

}  // namespace
}  // namespace zerrow
