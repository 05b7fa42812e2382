/*
 * Drives the running game through its top bar, menu and panels, and compares what the player would
 * see with what is stored, tagged or requested. A test goes home or into a game, acts through
 * controls named by their paths, and lets the slides end before it reads the result, since the bar
 * and the popups move over several frames. Some tests set the marquee's or the game's state
 * directly, to reach cases such as an open gamble or a bank past 32 bits. A parameterised part
 * repeats the layout check on four screen sizes.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/brelix.h"
#include "tests/shell/shell_test.h"

namespace zerrow {
namespace {

using TopBarTest = ShellTest;

TEST_F(TopBarTest, TogglesTagMuteAndSurviveARestart) {
  GoHome();
  // The fallback of -1 tells a missing key from a stored 0, so this also proves that the default
  // has been written.
  EXPECT_EQ(preferences().GetInt("notFreeCoinsIsToggled", -1), 1);
  OpenFromMenu("Settings");
  // General is pressed twice and so ends on again, while Music and Offers end off. That shows each
  // press flips the stored value rather than only clearing it.
  for (const char* toggle : {"Music", "Offers", "General", "General"}) {
    Press(std::string("Board/") + toggle);
  }
  const auto& tags = game.installation().push.tags();
  EXPECT_EQ(tags.at("offersConfigIsActive"), "False");
  EXPECT_EQ(tags.at("generalConfigIsActive"), "True");
  EXPECT_TRUE(audio().isMute);

  game.Restart();
  game.Step();
  // Read before Home is reached, so the mute has to come back with the start itself and not with
  // the settings panel, which stays closed from here on.
  EXPECT_TRUE(audio().isMute);
  GoHome();
  EXPECT_TRUE(audio().isMute);
  EXPECT_EQ(marquee()._toggleMusicaImgOff->node().localPosition.x, -60);
  EXPECT_EQ(marquee()._toggleOfertasImgOn->color.a, 0);
  EXPECT_EQ(marquee()._toggleGeneralImgOn->color.a, 1);
  EXPECT_EQ(preferences().GetInt("notOfertasIsToggled", -1), 0);
}

TEST_F(TopBarTest, HelpReplacesTheMenuAndTheBackKeyClosesOnlyIt) {
  GoHome();
  OpenFromMenu("Help");
  EXPECT_TRUE(marquee()._helpIsShowing);
  EXPECT_FALSE(marquee()._menuIsShowing);
  EXPECT_EQ(game.installation().analytics.events().back().name, "opens_help");

  EXPECT_FALSE(game.ShowsText("CINCO LÍNEAS"));
  // The text is looked for on both sides of this press, which proves that the tab brings it into
  // view. The wait leaves time for the change.
  Press("UpperTab");
  game.Wait(0.4);
  EXPECT_TRUE(game.ShowsText("CINCO LÍNEAS"));

  game.Back();
  Settle();
  EXPECT_FALSE(marquee().BlocksBackKey());
  // One key press must be used up by the help panel alone. If it also reached the popups, one
  // would be showing here.
  EXPECT_TRUE(popups().IsIdle());
  EXPECT_TRUE(game.Control("Play"));
}

TEST_F(TopBarTest, TheMenuOpensItsLinks) {
  GoHome();
  OpenFromMenu("Support");
  // The subject and body are percent-encoded as UTF-8, so a space is %20 and the accented i is
  // %C3%AD. The user's code goes in between the two fixed parts of the body.
  EXPECT_EQ(LastUrl(),
            "mailto:soporte@zerrow.example?subject=%5Bzerrow%5D%20Petici%C3%B3n%20de%20soporte"
            "&body=Nombre%20de%20usuario%3A%20" +
                hub().user.code + "%20%0A%0AEscribe%20aqu%C3%AD%20tu%20problema...");
  const std::pair<const char*, const char*> kLinks[] = {
      {"Entries/Faq", "https://zerrow.example/faq.html"},
      {"Entries/Terms", "https://zerrow.example/terms.html"},
      {"Entries/Rate", "market://details?id=com.example.zerrow"}};
  // The entries are pressed one after another without reopening the menu, so following a link has
  // to leave it open.
  for (const auto& [control, url] : kLinks) {
    Press(control);
    EXPECT_EQ(LastUrl(), url);
  }
}

TEST_F(TopBarTest, TheMenuClosesOnceInTheShopAndNoLongerOffersIt) {
  EmptyTheShop();
  GoHome();
  OpenFromMenu("ShopEntry");
  AwaitScene("Shop");
  Settle();
  Press("TopBar/Menu");
  Settle();
  EXPECT_TRUE(game.Control("Entries/Help"));
  EXPECT_FALSE(game.Control("Entries/ShopEntry"));
}

TEST_F(TopBarTest, TheMissionButtonAsksOnceAndTheShopWaitsForTheGame) {
  GoHome();
  Settle();
  // Whatever going home requested is dropped, so that the count below covers the two taps alone.
  // The delayed reply keeps the first request under way while the second tap arrives.
  game.http().ClearLog();
  game.http().InterceptOnce("/api/v2/game/", Interference::Delay(5));
  game.Tap("TopBar/Missions");
  game.Tap("TopBar/Missions");
  EXPECT_EQ(game.http().Logged("/api/v2/game/").size(), 1u);

  state().gameIsLoaded = false;
  marquee().GoToShop();
  EXPECT_EQ(popups().shownType(), KNOWN_ERROR);
  EXPECT_FALSE(Scenes::IsLoading());
}

TEST_F(TopBarTest, ASecondReloadOnTheSplashRenewsTheBankToo) {
  GoHome();
  // The wait is short enough to leave the game on the splash, so the second reload begins before
  // the first has led home. The label must then show 2000, not the 1000 of the first round.
  for (const int coins : {1000, 2000}) {
    backend().SetCoins(coins);
    hub().ReloadGM();
    game.Wait(0.8);
    ASSERT_EQ(Scenes::ActiveName(), "Splash");
  }
  EXPECT_EQ(marquee().bankText().text(), "2.000");
}

TEST_F(TopBarTest, AReloadRestoresTheBankTheButtonsAndTheView) {
  GoHome();
  OpenFromMenu("Settings");
  state().ChargeBetAfterPlay();
  hub().StartRoutine(marquee().FadeToBlack());
  Show(CONNECTION_ERROR);
  // Only now, since the popup unlocks the bar as it appears.
  marquee().SetButtonsInteractables(false);
  // The charged bet has to set the label apart from the backend's coins first. Without that
  // difference the comparison after the reload would hold even if the reload restored nothing.
  ASSERT_NE(bankText(), Brelix::IntToFormatString(backend().Coins()));

  Press("Board/Accept");
  AwaitScene("Splash");
  EXPECT_FALSE(marquee().marqueeIsShowing);
  AwaitScene("Home");
  game.Step();
  Settle();
  EXPECT_EQ(bankText(), Brelix::IntToFormatString(backend().Coins()));
  EXPECT_FALSE(marquee().BlocksBackKey());
  EXPECT_TRUE(game.Control("TopBar/Menu"));
  EXPECT_TRUE(game.Control("Play"));
}

TEST_F(TopBarTest, TheLockReachesOnlyTheGameSwitchesThatTheBonosAllow) {
  Enter("Main");
  Await("the HUD", [] { return static_cast<bool>(marquee().hud); });
  const MarqueeHud& hud = *marquee().hud;
  for (int bonos : {0, 1, 2}) {
    state().bonos = bonos;
    // Both switches are set to true again in each round, so a false can only come from the call
    // that follows. With bonos at 0 neither is locked, at 1 only changeGameBtn is, and at 2 both
    // are; the play button is locked in every round.
    hud.changeGameBtn->interactable = hud.changeGameTopBtn->interactable = true;
    marquee().SetButtonsInteractables(false);
    EXPECT_FALSE(hud.playButton->thisButton()->interactable);
    EXPECT_EQ(hud.changeGameBtn->interactable, bonos < 1);
    EXPECT_EQ(hud.changeGameTopBtn->interactable, bonos < 2);
  }

  Scenes::LoadAsync("Home");
  AwaitScene("Home");
  EXPECT_FALSE(marquee().hudManager);
  // There is no HUD outside the game scene, so this call has nothing to unlock there and only has
  // to return without touching one.
  marquee().SetButtonsInteractables(true);
}

TEST_F(TopBarTest, TheBankLabelPassesThirtyTwoBits) {
  GoHome();
  // The value is above 4,294,967,295, the largest that 32 unsigned bits hold, so a narrower type
  // anywhere on the way to the label would change the digits. Given -1, the update shows the bank
  // held in the state.
  state().bank = 5'000'000'000;
  marquee().UpdateBankMarquee(-1);
  EXPECT_EQ(bankText(), "5.000.000.000");
}

TEST_F(TopBarTest, AnOpenGambleShowsTheBankStoredBeforeIt) {
  GoHome();
  Settle();
  preferences().SetLong(GameStatus::kDoubleBankKey, 4321);
  // With this status the recovery shows the stored 4321 in place of the state's bank.
  state().status = GameStatus::DOUBLE_OR_BONUS;
  marquee().RecoverFromReload();
  EXPECT_EQ(bankText(), "4.321");
}

TEST_F(TopBarTest, SlidesAndFadesEndWellWhenInterrupted) {
  GoHome();
  Settle();
  // The routine is stopped as soon as it has started, yet the fade must still reach its end state
  // within the wait. The fade to white is held to the same rule and must end with the shadow image
  // disabled.
  hub().StartRoutine(marquee().FadeToBlack()).Stop();
  game.Wait(0.6);
  EXPECT_TRUE(marquee().fadeToBlackTransition);
  hub().StartRoutine(marquee().FadeToWhite()).Stop();
  game.Wait(0.6);
  EXPECT_FALSE(marquee()._bgShadowMenuImg->enabled());

  // Three opposed slides start with no frame between them, and the last one has to win. A moving
  // flag left up would also keep Settle waiting.
  marquee().HideMarquee(false);
  marquee().ShowMarquee(true);
  marquee().HideMarquee(false);
  game.Wait(0.6);
  EXPECT_EQ(marquee()._marquee->localPosition.y, MarqueeManager::kBarHiddenY);
  EXPECT_FALSE(marquee()._marqueeIsMoving);
}

TEST_F(TopBarTest, BadgesCountAndBulletsTakeTurns) {
  GoHome();
  ButtonNotification& missions = *marquee().missionsNotifications;
  missions.UpdateBtnNotifications(3);
  EXPECT_EQ(missions._notificationValue->text(), "3");
  EXPECT_EQ(missions.buttonImg()->sprite, missions.notificationBlink);
  missions.UpdateBtnNotifications(0);
  EXPECT_FALSE(missions._notificationImg->enabled());
  EXPECT_EQ(missions.buttonImg()->sprite, missions.blink);

  ButtonNotification& shop = *marquee().shopNotifications;
  // Alpha is compared exactly, so this succeeds only at a moment when both fades have reached
  // their ends, not halfway through a change of turns.
  const auto showsWithin = [&](float offer, float bag, double seconds) {
    const std::vector<Image*>& bullets = shop._bulletImgList;
    return game.WaitUntil(
        [&] { return bullets[0]->color.a == offer && bullets[1]->color.a == bag; }, seconds);
  };
  // Bullet 2 is switched on as well and must not upset the turns of bullets 0 and 1, the two whose
  // colours are read.
  for (int bullet : {0, 1, 2}) shop.ShowBulletSprite(true, bullet);
  EXPECT_TRUE(showsWithin(0, 1, 3));
  EXPECT_TRUE(showsWithin(1, 0, 1.5));
  for (int bullet : {0, 1}) shop.ShowBulletSprite(false, bullet);
  EXPECT_TRUE(showsWithin(0, 0, 1));
}

// The panels that the bar opens, on screens of every shape that the top bar meets.
class PanelsUnderTheBar : public ShellTest, public testing::WithParamInterface<Vec2> {
 protected:
  PanelsUnderTheBar() : ShellTest(HeadlessOptions{.size = GetParam()}) {}

  static Rect OnScreen(const Node& node) { return ToScreen(node).Bounds(node.rect()); }

  // The board's ribbon and close button stand out above it.
  static void ExpectUnderTheBar(const Node& board) {
    // Screen y grows downwards, so the smallest min.y is the highest edge of the board and its two
    // parts, and max.y of the bar's ground is the bar's lower edge. Both parts must exist under
    // the board, since what Find returns is dereferenced.
    float top = OnScreen(board).min.y;
    for (const char* part : {"Ribbon", "Close"}) {
      top = std::min(top, OnScreen(*board.Find(part)).min.y);
    }
    EXPECT_GE(top, OnScreen(*marquee()._marquee->Find("Ground")).max.y) << board.path();
  }
};

TEST_P(PanelsUnderTheBar, WithTheirRibbonsAndCloseButtons) {
  GoHome();
  const std::pair<const char*, Node*> kEntries[] = {{"Help", marquee()._helpPopup},
                                                    {"Settings", marquee()._settingsPopup}};
  Settle();
  Press("TopBar/Menu");
  Settle();
  ExpectUnderTheBar(*marquee()._menuPopup->Find("Board"));
  // The menu is closed first because OpenFromMenu presses the menu button itself and expects that
  // press to open it.
  game.Back();
  for (const auto& [entry, panel] : kEntries) {
    OpenFromMenu(entry);
    ExpectUnderTheBar(*panel->Find("Board"));
    game.Back();
  }
  Settle();
  Press("TopBar/Missions");
  AwaitPopup(MISSION);
  ExpectUnderTheBar(*popups().node().Find("MISSION/Board"));
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelsUnderTheBar,
                         testing::Values(Vec2{540, 960}, Vec2{1080, 1920}, Vec2{1080, 2280},
                                         Vec2{1200, 1600}),
                         [](const testing::TestParamInfo<Vec2>& screen) {
                           // Google Test takes only letters, digits and underscores in a test's
                           // name, so width and height are joined by an x.
                           return fmt::format("{}x{}", screen.param.x, screen.param.y);
                         });

}  // namespace
}  // namespace zerrow
