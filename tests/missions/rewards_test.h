/*
 * Gives the tests of missions, notifications and pushes a common vocabulary on top of the running
 * game: names for controls, short ways to the managers, and steps that wait until the game is
 * ready. A test usually begins with SettleAtHome, goes on to the slot or the panel, and ends with
 * AwaitFreedom or ExpectBankAgrees. Missions come either from the backend, which ends them at
 * midnight, or from FinishedMission and ServeOnce, which put a made-up one into the next fetch.
 */
#pragma once

#include <chrono>

#include "core/brelix.h"
#include "missions/game_notifications.h"
#include "missions/mission_absolute_controller.h"
#include "platform/services/json.h"
#include "shell/marquee_manager.h"
#include "tests/support/game_test.h"

namespace zerrow {

// The whole game, with the words that tests of missions and notifications need.
class RewardsTest : public GameTest {
 protected:
  using enum PopupManager::PopupType;

  static constexpr char kFetch[] = "/v2/game/zerrow/";
  static constexpr char kChest[] = "Board/Mission";
  static constexpr char kExit[] = "MISSION/Board/Close";
  static constexpr int kChallenges = 5;

  static MissionAbsoluteController& missions() { return MissionAbsoluteController::instance(); }
  static GameNotifications& notifications() { return *hub().gameNotifications; }
  static bool IsLocked() { return !marquee().btnsInteractables; }
  // Dereferences the result of Find unchecked, so the path must exist: wait for the popup before
  // asking for its nodes.
  static Node& PopupNode(std::string_view path) { return *popups().node().Find(path); }
  // The index is the challenge's id, so Row(2, "Icon") gives "Challenge_2/Icon".
  static std::string Row(int index, const std::string& part) {
    return "Challenge_" + std::to_string(index) + "/" + part;
  }

  size_t Requests(std::string_view urlPart) { return http().Logged(urlPart).size(); }
  std::string Badge() const { return game.Text("Missions/Badge/Count"); }

  void AwaitFreedom() {
    // Both conditions are needed, since the controls can still be locked when no popup is up.
    Await("the controls to come back", [] { return popups().IsIdle() && !IsLocked(); });
  }

  // To "Home", past its intro and the start-up popups.
  void SettleAtHome() {
    GoHome();
    Await("the start-up to end", [] { return missions().canShowNotifications; });
  }

  void EnterSlot() {
    Press("Entrance/Play");
    AwaitScene("Main");
    game.Wait(2);
  }

  void OpenPanel() {
    Press("TopBar/Missions");
    AwaitPopup(MISSION);
  }

  void FinishAllChallenges() {
    for (int index = 0; index < kChallenges; ++index) backend().FinishChallenge(index);
  }

  // The backend's missions end at midnight.
  void SkipToMidnight() {
    const DateTime now = game.clock().Now();
    // Moves the clock to the next full day: from 18:00 it advances six hours. At exactly midnight
    // the rounded time equals now and the clock stays put.
    game.clock().Advance(ToSeconds(std::chrono::ceil<std::chrono::days>(now) - now));
  }

  // A mission that runs for another hour, of challenges that are finished and worth 100 each.
  Mission FinishedMission(int challenges) {
    Mission mission{.endDate = game.clock().Now() + std::chrono::hours(1), .prize = 1000};
    for (int id = 0; id < challenges; ++id) {
      // Ids run from 0 in list order, so Row(i) finds the challenge at place i unless a test
      // changes its id.
      mission.challenges.push_back(
          {.id = id, .prize = 100, .status = {.isFinished = true, .current = 1, .total = 1}});
    }
    return mission;
  }

  void ServeOnce(const Mission& mission) {
    http().InterceptOnce(kFetch, Interference::Reply(kHttpOk, json::Write(mission)));
  }

  void ExpectBankAgrees() {
    // Compares the backend's coins with both the client's state and the number on the plate, so
    // call it once the plate has finished changing.
    EXPECT_EQ(state().bank, backend().Coins());
    EXPECT_EQ(game.Text("BankPlate/Bank"), Brelix::IntToFormatString(backend().Coins()));
  }
};

}  // namespace zerrow
