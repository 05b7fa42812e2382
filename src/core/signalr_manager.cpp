/*
 * Keeps one hub connection open once the user is known, and turns its two messages into routines
 * that hold back until the play allows them. Awake prepares the address, Connect waits for the
 * user, OpenConnection installs the handlers, and Update polls the connection each frame.
 * _tiradaTerminada gates both messages, while comesFromReconnection marks a challenge fetch that a
 * reconnection began.
 */
#include "core/signalr_manager.h"

#include <optional>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "core/scene_names.h"
#include "platform/runtime/services.h"
#include "platform/services/hub_connection.h"
#include "platform/services/numbers.h"
#include "shell/audio_manager.h"
#include "shell/marquee_manager.h"

namespace zerrow {
namespace {

constexpr double kRequestTimeoutSeconds = 30;
// The start-up chain's count while it fetches the challenges itself.
constexpr int kChallengesStep = 3;

Routine FetchChallenges() {
  return GameManager::instance().apiManager.SendToServer(APICommands::GetChallenges(),
                                                         APIManager::GET_CHALLENGES);
}

}  // namespace

SignalRManager::SignalRManager() = default;
SignalRManager::~SignalRManager() = default;

void SignalRManager::Awake() {
  _SERVER_NAME = node().Get<GameManager>()->config.pushHost;
  _URI = "https://" + _SERVER_NAME + "/signalr";
}

void SignalRManager::Update() {
  if (signalRConnection) signalRConnection->Poll();
}

Routine SignalRManager::Connect() {
  const GameManager& game = GameManager::instance();
  co_await WaitUntil([&game] { return game.userIsSet; });
  OpenConnection();
}

// The user must be set by now, because the query carries the user's code. The handlers go in
// before Open, so that they are in place for the first message.
void SignalRManager::OpenConnection() {
  const GameManager& game = GameManager::instance();

  signalRConnection = std::make_unique<HubConnection>(
      *services().http, *services().clock,
      HubConnection::Options{.url = _URI,
                             .hub = _HUBNAME,
                             .query = {{"name", game.user.code}, {"source", game.gameName}},
                             .requestTimeoutSeconds = kRequestTimeoutSeconds});
  HubConnection& hub = *signalRConnection;
  // The reference stays good because the hub that it names also holds this handler.
  hub.onError = [&hub](const std::string&) { hub.Reconnect(); };
  hub.onReconnected = [this] { StartRoutine(RefreshAfterReconnection()); };
  hub.On("OnMissionFinished", [this](const auto&) { OnMissionFinished(); });
  hub.On("OnChallengeCompleted",
         [this](const auto& arguments) { OnChallengeCompleted(arguments); });
  hub.Open();
}

Routine SignalRManager::RefreshAfterReconnection() {
  // Up to step 3 the start-up chain still has its own fetch to make. A second reconnection during
  // a fetch is dropped, since the reply under way will do for both.
  if (GameManager::instance().apiIniCounter <= kChallengesStep || comesFromReconnection) co_return;
  comesFromReconnection = true;
  co_await FetchChallenges();
  // Left set by a fetch that failed, it would swallow the reply to the mission button.
  comesFromReconnection = false;
}

void SignalRManager::OnMissionFinished() {
  Brelix::Log("OnMissionFinished has been called through SignalR...");
  StartRoutine(MissionFinishedIE());
}

Routine SignalRManager::MissionFinishedIE() {
  Brelix::Log("LA MISIOOOOOOON SE ACABOOOOO");
  // A minigame is still part of the spin, and would run on behind the mission's popup.
  co_await WaitUntil([this] {
    // Away from the slot there may be no spin to end, so another scene passes as soon as no play
    // is open on it.
    return _tiradaTerminada ||
           (Scenes::ActiveName() != kMainScene && !GameManager::instance().IsPlayOpenOnScreen());
  });
  AudioManager::instance().PlayClip(_missionEndsAC);
  co_await FetchChallenges();
}

void SignalRManager::OnChallengeCompleted(const std::vector<std::string>& arguments) {
  const std::string argument = arguments.empty() ? "" : arguments.front();
  Brelix::Log("OnChallengeCompleted has been called through SignalR... " + argument);
  const std::optional<int> rewardsWaiting = ParseInteger(argument);
  // Text that is no integer leaves both the badge and an update already waiting as they are.
  if (!rewardsWaiting) return;
  // Only the newest count may reach the badge: if 2 and then 3 arrive during one spin, the sound
  // plays once and the badge gets 3.
  challengeCompletedCtrl.Stop();
  challengeCompletedCtrl = StartRoutine(ChallengeCompletedIE(*rewardsWaiting));
}

Routine SignalRManager::ChallengeCompletedIE(int rewardsWaiting) {
  co_await WaitUntil([this] { return _tiradaTerminada; });
  AudioManager::instance().PlayClip(_challengeFinishedAC);
  MarqueeManager::instance().missionsNotifications->UpdateBtnNotifications(rewardsWaiting);
}

}  // namespace zerrow
