#pragma once

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/api_manager.h"
#include "core/game_config.h"
#include "core/game_status.h"
#include "core/settings.h"
#include "platform/runtime/single_instance.h"
#include "platform/ui/sprite.h"

namespace zerrow {

class GameNotifications;
class ImageManager;
class SignalRManager;
class UserLogin;
struct KeyChainID;

// The centre of the client. It owns the play state, the server's records and the REST clients, and
// runs the connection probe, the start-up chain, the status refresh and the reloads.
//
// Records are empty until their reply has come, and an unusable reply never replaces one. A usable
// reply may do so in any frame, so hold no reference into a record's lists across a wait.
class GameManager final : public SingleInstance<GameManager> {
 public:
  static constexpr char kTemplate[] = "PrefabsBrelix/GameManager";

  // Preferences with the last grids (última tirada): figure ids joined by ",". The batteries' key
  // holds two such lists of cells, joined by ":".
  static constexpr char kLastBottomGridKey[] = "ultimaTiradaBottom";
  static constexpr char kLastTopLeftGridKey[] = "ultimaTiradaTopLeft";
  static constexpr char kLastTopRightGridKey[] = "ultimaTiradaTopRight";
  static constexpr char kLastBatteriesKey[] = "ultimaTiradaBatteriesBottom";

  // Set in the template, which also makes the members whose classes live in higher folders.
  std::string sBaseSource = "slots";
  APIType apiType = APIType::PRO;
  std::string gameName = "ENTER_NAME_HERE";
  std::string contactEmail;
  GameConfig config;  // For the build's other values: addresses, keys, the package id.
  float _statusRefreshRate = 60;
  std::vector<Sprite> _topFiguresReel;
  std::vector<Sprite> _bottomFiguresReel;
  std::vector<Sprite> _subeFigures;  // The ladder's.
  std::shared_ptr<ImageManager> imageManager;
  std::shared_ptr<GameNotifications> gameNotifications;
  SignalRManager* _signalRManager = nullptr;
  UserLogin* _userLogin = nullptr;

  User user;
  GameStatus gameStatus;
  APIManager apiManager;
  APIManager _statusRefresh;  // Only for the status refresh and the ping.
  Settings settings;
  int apiIniCounter = 0;  // How many of the four start-up requests are done.
  int lastDoblaMultiplier = 0;
  bool hasSeenChallengeMinBet = false;
  bool userIsSet = false;
  bool osUserIsSet = false;
  bool homeHasFinished = false;
  bool canShowCrossSelling = false;
  bool hasConnection = false;
  std::optional<WantedMinigame> wantedMinigameStatus;
  // The ids of those paid in this run, which a status asked for before the claim still lists.
  std::set<std::string> claimedNotifications;

  std::string sBaseUrl() const;
  const std::string& sChallengesUrl() const { return config.challengesUrl; }
  const std::string& osUserId() const;
  const KeyChainID* keychainId() const;

  // Every figure, in the order in which the catalogue searches them.
  std::vector<Sprite> AllFigures() const;
  // The wanted board of the current bet; empty when none has come for it.
  std::span<GangPrize> CurrentGang();

  // The retry of the error popups: starts again from the splash screen.
  void ReloadGM();
  // After an unusable reply: runs the start-up chain again behind whatever is on screen, after a
  // pause that grows while the replies stay unusable, until CONNECTION_ERROR asks the player.
  void ReloadGMFromFailedReload();
  // A restart in place leaves an open play its result, its choices and its bank.
  bool IsPlayOpenOnScreen() const;

  // One refresh and the products check, unless a refresh is already under way.
  Routine GameStatusForceRefresh();
  // One refresh, after any that is under way.
  Routine GameStatusForceRefreshWaitToServer();
  // Renews the time that GetServerTimeStatusRefresh gives.
  Routine GetPing();
  DateTime GetServerTimeStatusRefresh() const { return _statusRefresh.GetServerTime(); }

  // Questions about the current result, in game_manager_queries.cpp. A true answer means that the
  // optional records it names are present.
  bool HasAdvances() const;
  bool HasRetentions() const;
  bool HasDoubleOrBonus() const;
  bool HasUpOrBonus() const;
  bool HasMinigame() const;
  bool HasWonBonus() const;
  bool HasPrizedLines() const;
  bool GridIsEmpty() const;
  bool HasMissions() const;
  bool HasIncrementLines() const;
  bool HasWonIncrementLines() const;
  bool HasBatteries() const;
  bool HasBatteriesProgressiveInBet() const;
  bool HasTopProgressiveLeft() const;
  bool HasTopProgressiveRight() const;
  bool HasWonProgressive() const;
  bool HasWonProgressivePrize() const;
  bool HasFixWild() const;
  bool HasFixWildHalvory() const;
  bool HasFixWildSpecialAgent() const;
  bool HasBalas() const;
  bool HasWonBalas() const;

  void SaveGridToStoredPrefs();
  void SaveImprovedGrid() const;

 private:
  void Awake() override;

  void StartWaitingConnection();
  Routine WaitForConnection();
  Routine TestConnection(bool* reached);

  void RestartChain(float pause = 0);
  bool IsPastHome() const;
  Routine GameManagerInit(float pause);
  Routine StatusRefreshLoop();
  Routine ReloadGM_IE();

  const SlotPlayResult& result() const { return gameStatus.slotPlayResult; }
  const PlayResultStatus& features() const { return result().gameStatus; }
  bool HasCounter(int key) const;
  bool HasFixWildOn(const char* game) const;

  std::string _gridString;
  RoutineHandle _gmReload;
  bool _gmInit = false;
  bool _hasLoadedSinceSplash = false;
  int _restartsInPlace = 0;  // In a row, since the chain last finished.
  RoutineHandle _gmTestConnection;
  float _testConnectionCount = 1;  // The probe's next pause, in seconds.
};

inline Wait UntilGameIsLoaded() {
  return WaitUntil([] { return GameManager::instance().gameStatus.gameIsLoaded; });
}

}  // namespace zerrow
