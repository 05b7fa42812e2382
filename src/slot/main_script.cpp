// Entering and leaving the slot scene.
#include "slot/main_script.h"

#include "core/hooks.h"
#include "core/scene_names.h"
#include "hud/balas_manager.h"
#include "hud/batteries_manager.h"
#include "hud/bet_advisor_manager.h"
#include "hud/bet_manager.h"
#include "hud/combo_manager.h"
#include "hud/paytable_manager.h"
#include "hud/prog_top_manager.h"
#include "platform/runtime/frame.h"
#include "platform/services/numbers.h"
#include "shell/audio_manager.h"
#include "shell/popup_manager.h"
#include "slot/reels_manager.h"
#include "slot/slot_context.h"

namespace zerrow {

using namespace slot;

namespace {

// Shared by the bottom grid and its battery marks, so this log line alone does not tell which of
// the two failed to load.
constexpr char kBadBottomGrid[] = "Grid última bottom tirada cargado incorrectamente";

struct StoredGrid {
  const char* key;
  bool isBottom;
  bool isLeft;
  const char* error;
};

constexpr StoredGrid kBottomGrid{GameManager::kLastBottomGridKey, true, true, kBadBottomGrid};
constexpr StoredGrid kTopLeftGrid{GameManager::kLastTopLeftGridKey, false, true,
                                  "Grid última top left tirada cargado incorrectamente"};
constexpr StoredGrid kTopRightGrid{GameManager::kLastTopRightGridKey, false, false,
                                   "Grid última top right tirada cargado incorrectamente"};

// Integers joined by commas, where empty entries are skipped; nothing for any other text.
std::optional<std::vector<int>> ParseCells(std::string_view text) {
  // "3,,7" gives {3, 7}, and "3,x" gives nothing at all. An empty text gives an empty list, which
  // is a valid result and not a failure.
  std::vector<int> cells;
  while (!text.empty()) {
    const std::string_view entry = text.substr(0, text.find(','));
    // The last entry has no comma after it: for "12" the size plus one is 3, but only 2 characters
    // are left. Removing more than the view holds is undefined, hence the minimum.
    text.remove_prefix(std::min(entry.size() + 1, text.size()));
    if (entry.empty()) continue;
    const std::optional<int> cell = ParseInteger(entry);
    if (!cell) return std::nullopt;
    cells.push_back(*cell);
  }
  return cells;
}

// Footprints stand before the colon and fingerprints after it: "1,2:5" gives {1, 2} and {5}.
// Either side may be empty, but the colon is required, and one bad entry rejects both lists.
std::optional<BatteryCells> ParseMarks(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == text.npos) return std::nullopt;
  const auto footprints = ParseCells(text.substr(0, colon));
  const auto fingerprints = ParseCells(text.substr(colon + 1));
  if (!footprints || !fingerprints) return std::nullopt;
  return BatteryCells{*footprints, *fingerprints};
}

// The number of cells alone decides whether a stored grid is usable; the bottom game accepts two
// sizes, a top game one. Unreadable text becomes an empty list and takes the same path as a wrong
// size.
void RestoreGrid(ReelsManager& reels, const StoredGrid& stored) {
  const std::vector<int> grid = OrEmpty(ParseCells(Stored().GetString(stored.key)));
  const int cells = static_cast<int>(grid.size());
  const bool fits = stored.isBottom
                        ? cells == ReelsManager::kWindowCells || cells == ReelsManager::kStripCells
                        : cells == ReelsManager::kTopCells;
  if (fits) return reels.SetFigures(grid, true, stored.isLeft);
  reels.SetRandomFigures(stored.isBottom, stored.isLeft);
  // A key that was never stored is the normal case on a first visit, so only a grid that is
  // present but unusable is logged.
  if (Stored().HasKey(stored.key)) Brelix::LogError(stored.error);
}

void ForgetStoredView() {
  Brelix::Log("DELETING SAVED KEYS...", Brelix::Red);
  for (const char* key :
       {GameManager::kLastBottomGridKey, GameManager::kLastBatteriesKey,
        GameManager::kLastTopLeftGridKey, GameManager::kLastTopRightGridKey, "reminderShown",
        GameStatus::kCameraIsUpKey, GameStatus::kCameraIsTopRightKey}) {
    Stored().DeleteKey(key);
  }
}

// The index counts from zero and the minimum bet from one. With a minimum of 4, index 2 stands for
// bet 3 and qualifies, while index 3 does not.
bool BetIsNewlyBelowMissions() {
  return Game().HasMissions() && !Game().hasSeenChallengeMinBet &&
         State().betIndex + 1 < Game().settings.mobile.challengeSettings.minBet;
}

}  // namespace

void MainScript::Start() { StartRoutine(EnterScene()); }

void MainScript::Update() {
  // This is polled every frame, and `_goingHome` keeps a held key from starting the load again.
  // The order matters too: `CheckBeforePlaying` runs only once the key is held and no popup or
  // marquee blocks it.
  if (Input::BackHeld() && !PopupManager::instance()._popupDeployed &&
      !MarqueeManager::instance().BlocksBackKey() && !_goingHome && CheckBeforePlaying(true) &&
      State().status != RETENTIONS && !_reelsManager->reelsAreRandom) {
    _goingHome = true;
    Brelix::LoadSceneAsync(kHomeScene);
  }
}

Routine MainScript::EnterScene() {
  // Has to come before the restore steps below, which read these same keys.
  if (deleteIniGrids) ForgetStoredView();
  co_await UntilGameIsLoaded();
  AudioManager::instance().StopAllSounds();
  _paytableManager = _comboBetPaytable->node().Get<PaytableManager>();
  _betManager = _comboBetPaytable->node().Get<BetManager>();
  // A reload may have cut a view switch short.
  State().cameraIsMoving = false;
  CheckUltimaTirada();
  RestoreCamera();
  CheckTopRightStatus();
  co_await LayOutMetersAndHud();

  // A minigame's pick has left the flag raised, but its result is not ready to stage until the
  // minigame has been marked as finished.
  Game().apiManager.tiradaIsReady = false;
  // The sequencer starts with the flag lowered. `ResumePlay` raises it only when a feature was
  // left open, and after it has prepared the result.
  StartRoutine(TratarRespuesta());
  co_await ResumePlay();

  _comboBetPaytable->SetBets();
  StartRoutine(SetFastDoubleListener());
  if (!_comboBetPaytable->opened) _comboBetPaytable->OpenCombo();
  if (BetIsNewlyBelowMissions()) {
    co_await WaitUntil([this] { return _tt; });
    StartRoutine(_betAdvisorManager->DisplayToaster());
  }
}

// Lays the figures of the last play (última tirada) of each game.
void MainScript::CheckUltimaTirada() {
  RestoreGrid(*_reelsManager, kBottomGrid);
  RestoreMarks();
  RestoreGrid(*_reelsManager, kTopLeftGrid);
  RestoreGrid(*_reelsManager, kTopRightGrid);
}

void MainScript::RestoreMarks() {
  // Marks belong to the bottom grid restored just before. They are left out while nudges are
  // pending.
  if (!Stored().HasKey(GameManager::kLastBatteriesKey) || Game().HasAdvances()) return;
  const std::optional<BatteryCells> marks =
      ParseMarks(Stored().GetString(GameManager::kLastBatteriesKey));
  if (!marks) return Brelix::LogError(kBadBottomGrid);
  // The marks are stored in the result, and also in the open holds when there are any, so that
  // both agree with what the reels show.
  Result().improvedGridPositions = marks;
  if (State().status == RETENTIONS && Features().retentions) {
    Features().retentions->improvedGridPositions = marks;
  }
  _reelsManager->SetImprovements(*marks);
}

void MainScript::RestoreCamera() {
  GameStatus& state = State();
  if (state.cameraIsDown && Stored().GetInt(GameStatus::kCameraIsUpKey) != 1) return;
  // A top game stays in view only with bonos left or a minigame open. With 0 bonos and a normal
  // status the view falls back to the bottom game, and the stored flag is cleared so that the next
  // entry agrees.
  state.cameraIsDown = state.bonos <= 0 && state.status != MINIGAME;
  if (state.cameraIsDown) {
    Stored().SetInt(GameStatus::kCameraIsUpKey, 0);
  } else {
    playerPanel->localPosition.y = topJuego;
  }
}

void MainScript::CheckTopRightStatus() {
  if (State().cameraIsTopLeft && Stored().GetInt(GameStatus::kCameraIsTopRightKey) != 1) return;
  State().cameraIsTopLeft = false;
  // The outer panel moves 1440 to the left to bring the right top game into view. The bottom panel
  // inside it moves 1440 to the right, so the two cancel out and the bottom game stays in place.
  playerPanel->localPosition.x = -kTopGamesDistance;
  bottomPanel->localPosition.x = kTopGamesDistance;
}

Routine MainScript::LayOutMetersAndHud() {
  MarqueeManager& marquee = MarqueeManager::instance();
  // Each wait guards the calls that follow it: marquee, then reels, then HUD. Moving a call above
  // its wait would use an object that may not be ready yet.
  co_await WaitUntil([&marquee] { return marquee.marqueeIsLoaded; });
  if (!marquee.marqueeIsShowing) marquee.ShowMarquee(false);

  co_await WaitUntil([this] { return _reelsManager->reelsStarted; });
  _batteriesManager->ActivarBateriasBet();
  _progTopManager->ActivarProgresivosTopIni();
  _progTopManager->ActivarWantedIni();

  co_await WaitUntil(HudExists);
  Hud().CheckHUDObjects();
  Hud().SetChangeTopGameSprite();
  Hud().SetGameBtnState();
  if (Game().HasFixWild()) _reelsManager->FixWildIni();
  if (Game().HasBalas() && !State().cameraIsDown) co_await _balasManager->SetBalas();
}

// Has the sequencer stage whatever the last result left open.
Routine MainScript::ResumePlay() {
  GameStatus& state = State();
  if (state.status == NORMAL) {
    // The play client is still held if the scene was left while a result was being staged.
    ReleasePlay();
    if (hooks().notifications.HasNotifications()) {
      co_await hooks().notifications.RedeemNotifications();
    }
    co_return;
  }

  SetButtonsInteractables(false);
  // After a reload the old status is that of a scene that is gone. The feature opens afresh, as it
  // does when the app starts.
  state.oldStatus = NORMAL;
  if (state.status == ADVANCES) {
    Brelix::Log(ToString(state.status));
    Result().grid = OrEmpty(Features().advances).grid;
  } else if (state.status == RETENTIONS) {
    Result().grid = OrEmpty(Features().retentions).grid;
  } else if (state.status == MINIGAME) {
    Brelix::Log("COMES FROM A MINIGAME", Brelix::Red);
    // The minigame is marked as finished before the status is worked out again, as the result is
    // not ready to stage until then.
    if (Result().minigame) Result().minigame->minigameFinished = true;
    state.UpdateStatus();
  }
  // Raised last, once the grid and status are in place, because from here the sequencer may take
  // the result.
  Game().apiManager.tiradaIsReady = true;
}

Routine MainScript::SetFastDoubleListener() {
  co_await WaitUntil(HudExists);
  Hud().SetFastDoubleListener(*this, [this] { PlayUpDoubleOrBonus(true); });
}

// The push channel holds its effects back until the play is over.
void MainScript::SetTiradaTerminada(bool finished) {
  // The member changes at once, but the push channel hears of it only when the HUD exists. The
  // routine reads the member after that wait, so of two quick calls both report the later value.
  _tt = finished;
  StartRoutine(WaitForHUDManager());
}

Routine MainScript::WaitForHUDManager() {
  co_await WaitUntil(HudExists);
  hooks().signalR.SetTiradaTerminada(_tt);
}

// The reels keep their own copy of this flag; setting it through here keeps the two equal.
void MainScript::SetRetentionsAreReady(bool ready) {
  _retReady = ready;
  _reelsManager->retentionsAreReady = ready;
}

}  // namespace zerrow
