/*
 * Fills the shared hook table with lambdas that pass each call on to the mission controller, the
 * game's notifications or the SignalR manager. The lambdas capture nothing and look their target
 * up when they run, so the table can be filled before those objects exist. A caller that invokes a
 * hook does need its target to be there.
 */
#include "missions/mission_hooks.h"

#include "core/game_manager.h"
#include "core/hooks.h"
#include "core/signalr_manager.h"
#include "missions/game_notifications.h"
#include "missions/mission_absolute_controller.h"

namespace zerrow {
namespace {

MissionAbsoluteController& Missions() { return MissionAbsoluteController::instance(); }

// Dereferences the game manager's pointer on each call, so it must be set before a notification
// hook is used.
GameNotifications& Notifications() { return *GameManager::instance().gameNotifications; }

}  // namespace

void FillMissionHooks() {
  auto& missions = hooks().missions;
  missions.GetChallenges = [](const HttpResponse& reply, bool isLoadingCall) {
    Missions().GetChallenges(reply, isLoadingCall);
  };
  missions.CollectChallenge = [](const HttpResponse& reply, int index) {
    Missions().CollectChallenge(reply, index);
  };
  missions.CollectMission = [](const HttpResponse& reply) { Missions().CollectMission(reply); };
  missions.AllowMissions = [] { Missions().canShowMissions = true; };
  missions.CanShowNotifications = [] { return Missions().canShowNotifications; };

  auto& notifications = hooks().notifications;
  notifications.HasNotifications = [] { return Notifications().HasNotifications(); };
  notifications.RedeemNotifications = [] { return Notifications().RedeemNotifications(); };
  notifications.RemoveNotification = [](const std::string& id) {
    Notifications().RemoveNotification(id);
  };
  // Worked out from the id of the notification on show at each call, so no index is kept here.
  notifications.NotificationIndex = [] {
    return Notifications().PositionOf(Notifications().shown().idNotification);
  };

  hooks().signalR.SetTiradaTerminada = [](bool spinIsOver) {
    GameManager::instance()._signalRManager->SetTiradaTerminada(spinIsOver);
  };
}

}  // namespace zerrow
