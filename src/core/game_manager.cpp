/*
 * Brings the client online and keeps its records fresh. Awake starts the connection probe and the
 * start-up chain side by side; the chain waits for the user id and hasConnection, then requests
 * settings, status, last result and challenges in turn. The first chain to finish starts the
 * periodic status refresh. ReloadGM begins again from the splash scene, while
 * ReloadGMFromFailedReload repeats the chain behind the current screen.
 */
#include "core/game_manager.h"

#include <fmt/core.h>

#include "core/brelix.h"
#include "core/hooks.h"
#include "core/scene_names.h"
#include "platform/runtime/frame.h"
#include "platform/runtime/scenes.h"
#include "platform/runtime/services.h"
#include "shell/marquee_manager.h"
#include "shell/popup_manager.h"
#include "shell/user_login.h"

namespace zerrow {
namespace {

constexpr int kFrameRate = 60;
constexpr float kFirstProbePause = 1;
constexpr float kLastProbePause = 8;
// A server that keeps sending what cannot be used is asked again as the probe asks: 1, 2, 4 and 8
// seconds apart, and then the player is told.
constexpr int kRestartsBeforePopup = 4;
constexpr char kStatusEvent[] = "getStatusEvent";

// Pings the backend. The answer says whether it was reached, and outlives whoever asked.
std::shared_ptr<const std::optional<bool>> Probe() {
  // The callback holds its own share of the answer, so a late reply still has somewhere to write.
  // Empty means no reply yet; an unfinished request or an error status gives false.
  auto answer = std::make_shared<std::optional<bool>>();
  services().http->Send({.url = APICommands::PrepareGetPing().UrlAction,
                         .connectTimeoutSeconds = APIManager::_ConnectionTS,
                         .totalTimeoutSeconds = APIManager::_TimeOutTS},
                        [answer](const HttpResponse& response) {
                          *answer = response.state == HttpState::Finished &&
                                    response.status < kHttpBadRequest;
                        });
  return answer;
}

}  // namespace

void GameManager::Awake() {
  if (!Register()) return;
  Input::SetMultiTouchEnabled(false);
  Application::SetTargetFrameRate(kFrameRate);
  if (apiType == APIType::PRO) Brelix::canLog = false;
  StartWaitingConnection();
  RestartChain();
}

std::string GameManager::sBaseUrl() const {
  if (apiType == APIType::INT) return config.integrationUrl;
  return fmt::format("https://{}{}.{}/api/", sBaseSource, apiType == APIType::DEV ? "-dev" : "",
                     config.backendDomain);
}

const std::string& GameManager::osUserId() const { return _userLogin->osUserId; }

// Null while the login has no keychain id. The pointer leads into the login's own optional, so do
// not keep it.
const KeyChainID* GameManager::keychainId() const {
  return _userLogin->keychainId ? &*_userLogin->keychainId : nullptr;
}

std::vector<Sprite> GameManager::AllFigures() const {
  std::vector<Sprite> figures = _bottomFiguresReel;
  figures.insert(figures.end(), _topFiguresReel.begin(), _topFiguresReel.end());
  figures.insert(figures.end(), _subeFigures.begin(), _subeFigures.end());
  return figures;
}

void GameManager::StartWaitingConnection() {
  // While the handle tests true no second probe starts, so the two reload paths do not stack them.
  if (!_gmTestConnection) _gmTestConnection = StartRoutine(WaitForConnection());
}

// Probes five times, 1, 2, 4 and 8 seconds apart, before it asks the player.
Routine GameManager::WaitForConnection() {
  bool reached = false;
  co_await TestConnection(&reached);
  for (_testConnectionCount = kFirstProbePause; !reached && _testConnectionCount <= kLastProbePause;
       _testConnectionCount *= 2) {
    co_await WaitSeconds(_testConnectionCount);
    co_await TestConnection(&reached);
  }
  if (reached) {
    // Releases the start-up chain and the refreshes that wait for this flag.
    hasConnection = true;
  } else {
    PopupManager::instance().ShowPopup(PopupManager::PopupType::CONNECTION_ERROR);
  }
}

Routine GameManager::TestConnection(bool* reached) {
  // INT is taken as reached without a ping.
  if (apiType == APIType::INT) {
    *reached = true;
    co_return;
  }
  const auto answer = Probe();
  co_await WaitUntil([&] { return answer->has_value(); });
  *reached = **answer;
}

void GameManager::RestartChain(float pause) {
  // The old chain is stopped first, or two chains would send the same requests and both count in
  // apiIniCounter.
  _gmReload.Stop();
  _gmReload = StartRoutine(GameManagerInit(pause));
}

// A handler that finds its reply unusable stops this routine and starts another, so each step can
// rely on the one before.
Routine GameManager::GameManagerInit(float pause) {
  // Holds back everything that waits on UntilGameIsLoaded until this run of the chain has
  // finished.
  gameStatus.gameIsLoaded = false;
  apiIniCounter = 0;
  if (pause > 0) co_await WaitSeconds(pause);
  co_await WaitUntil([this] { return osUserIsSet; });
  co_await WaitUntil([this] { return hasConnection; });

  co_await apiManager.SendToServer(APICommands::PrepareGetSettings(), APIManager::GET_SETTINGS);
  ++apiIniCounter;
  co_await apiManager.SendToServer(APICommands::PrepareGetStatus(), APIManager::GET_STATUS,
                                   kStatusEvent);
  ++apiIniCounter;
  // An open play keeps its own result, so the last one is not requested; the counter still moves
  // on and reaches four.
  if (!IsPlayOpenOnScreen()) {
    co_await apiManager.SendToServer(APICommands::PrepareGetInitStatus(),
                                     APIManager::GET_INIT_STATUS);
  }
  ++apiIniCounter;
  co_await apiManager.SendToServer(APICommands::GetChallenges(), APIManager::GET_CHALLENGES, true);
  ++apiIniCounter;

  // The bet on screen has to stay the one that is charged.
  if (!IsPastHome()) apiManager.SetDefaultBetValues();
  gameStatus.gameIsLoaded = true;
  _hasLoadedSinceSplash = true;
  _restartsInPlace = 0;
  // Later restarts find _gmInit already true, so there is only one refresh loop.
  if (!std::exchange(_gmInit, true)) StartRoutine(StatusRefreshLoop());
}

// The flag matters during a full reload: the old scene may still be active, yet the chain must
// already treat the game as freshly started.
bool GameManager::IsPastHome() const {
  const std::string& scene = Scenes::ActiveName();
  return _hasLoadedSinceSplash && scene != kSplashScene && scene != kHomeScene;
}

bool GameManager::IsPlayOpenOnScreen() const {
  return IsPastHome() && (apiManager.IsHeldByPlay() || gameStatus.status != GameStatus::NORMAL);
}

Routine GameManager::StatusRefreshLoop() {
  while (true) {
    // Waits first, since the chain has just fetched a status. The next pause starts only when the
    // refresh has ended.
    co_await WaitSeconds(_statusRefreshRate);
    co_await GameStatusForceRefresh();
  }
}

// Outlives a failed request, since nothing would start the refresh again.
Routine GameManager::GameStatusForceRefresh() {
  co_await WaitUntil([this] { return hasConnection; });
  // Skips this turn instead of queueing, because the loop will ask again.
  if (!_statusRefresh.CanSendToServer) co_return;
  bool handled = false;
  co_await _statusRefresh.TrySendToServer(APICommands::PrepareRefreshStatus(),
                                          APIManager::GET_REFRESH_STATUS, &handled, kStatusEvent);
  if (handled) hooks().purchaser.CheckIfProductsChanged();
}

Routine GameManager::GameStatusForceRefreshWaitToServer() {
  Brelix::Log("Waiting to hasConnection (GameForceRefreshStatus)");
  co_await WaitUntil([this] { return hasConnection; });
  Brelix::Log("Waiting to canSendToServer (CanSendToServer)");
  co_await WaitUntil([this] { return _statusRefresh.CanSendToServer; });
  Brelix::Log("Sent to Server");
  Brelix::Log("Sending to Server (SendToServer)");
  co_await _statusRefresh.SendToServer(APICommands::PrepareRefreshStatus(),
                                       APIManager::GET_REFRESH_STATUS, kStatusEvent);
  Brelix::Log(fmt::format("Can Send to server status after Send To Server: {}",
                          BoolText(_statusRefresh.CanSendToServer)));
}

Routine GameManager::GetPing() {
  co_await WaitUntil([this] { return hasConnection; });
  co_await WaitUntil([this] { return _statusRefresh.CanSendToServer; });
  co_await _statusRefresh.SendToServer(APICommands::PrepareGetPing(), APIManager::PING);
}

void GameManager::ReloadGM() {
  // Lowered before the chain restarts, so that the new chain waits for a new probe and not for the
  // old success.
  hasConnection = false;
  hooks().purchaser.ClearPurchaseInProgress();
  StartRoutine(ReloadGM_IE());
}

Routine GameManager::ReloadGM_IE() {
  // Released by hand, or a request cut short by the failure could leave later refreshes waiting
  // for their turn.
  _statusRefresh.CanSendToServer = true;
  co_await PopupManager::instance().HidePopupIE();

  // What the scene was in the middle of goes with it.
  apiManager.AbandonPlay();
  gameStatus.playResultFinished = false;
  gameStatus.cameraIsMoving = false;
  // Cleared before RestartChain, so that the new chain requests the last result and sets the
  // default bet again.
  _hasLoadedSinceSplash = false;

  StartWaitingConnection();
  RestartChain();

  // The old scene runs on during the load, and may ask for another that takes its place.
  while (Scenes::ActiveName() != kSplashScene) {
    const auto load = Brelix::LoadSceneAsync(kSplashScene);
    co_await WaitUntil([&load] { return load->isDone; });
  }
  MarqueeManager::instance().RecoverFromReload();
}

void GameManager::ReloadGMFromFailedReload() {
  StartWaitingConnection();
  _statusRefresh.CanSendToServer = true;
  // Reached on the fifth unusable reply in a row. The count returns to zero here, so a retry gets
  // all four restarts again.
  if (_restartsInPlace == kRestartsBeforePopup) {
    // The popup's retry starts the chain again.
    _restartsInPlace = 0;
    _gmReload.Stop();
    PopupManager::instance().ShowPopup(PopupManager::PopupType::CONNECTION_ERROR);
    return;
  }
  // The shift uses the count before it is raised: 0 gives 1 second and 3 gives 8.
  RestartChain(kFirstProbePause * static_cast<float>(1 << _restartsInPlace++));
}

}  // namespace zerrow
