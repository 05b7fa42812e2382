#include "tools/playtest/auto_player.h"

#include "core/game_manager.h"
#include "hud/combo_manager.h"
#include "shell/popup_manager.h"
#include "tools/playtest/scorekeeper.h"

namespace zerrow {
namespace {

using PopupType = PopupManager::PopupType;

constexpr int kFramesBetweenTouches = 12;
constexpr int kLongHoldFrames = 90;
constexpr int64_t kComfortableBank = 50000;
constexpr double kUsualWeight = 10;
constexpr double kIdleWeight = 10;

// How much the player likes a control, by a piece of its path. The first match counts.
constexpr std::pair<std::string_view, double> kWeights[] = {
    {"PlayTrap", 0},          {"/Quit", 0},      {"TopBar/Menu", 0.1}, {"TopBar/Shop", 0.1},
    {"TopBar/Missions", 0.6}, {"/Opener", 0.03}, {"/Bet", 0.15},       {"/AutoNudge", 0.3},
    {"/EndNudges", 2},        {"Switch", 4},     {"/Close", 5},        {"/Play", 60},
};

std::optional<PopupType> ShownPopup() {
  return PopupManager::IsInstanceNull() ? std::nullopt : PopupManager::instance().shownType();
}

// Popups that a player can only answer by closing the game.
bool IsDeadEnd(std::optional<PopupType> popup) {
  return popup == PopupType::API_DOWN || popup == PopupType::UPDATE;
}

double WeightOf(const Node& control) {
  // A battery prize waits for the bet drop-down, so it is never left closed for long.
  if (control.name == "Opener" && !control.GetInParents<ComboManager>()->opened) return 2;
  const std::string path = control.path();
  // It buys when it is running out, and otherwise hardly ever.
  if (path.find("/Tiles/") != path.npos) {
    return GameManager::instance().gameStatus.bank < kComfortableBank ? kUsualWeight : 0.3;
  }
  for (const auto& [piece, weight] : kWeights) {
    if (path.find(piece) != path.npos) return weight;
  }
  return kUsualWeight;
}

}  // namespace

AutoPlayer::AutoPlayer(HeadlessGame& game, AutoPlayOptions options)
    : _game(game), _dice(options.seed) {
  if (options.faults) _faults.emplace(game, _dice);
}

AutoPlayReport AutoPlayer::Play(int plays) {
  Scorekeeper score(_game);
  if (_faults) _faults->Arm();
  while (score.report().plays < plays && score.report().stalls == 0) {
    if (!_game.isInProcess() && ShownPopup() && PopupManager::instance().IsShowingFailure()) break;
    Act(score);
    for (int i = 0; i < kFramesBetweenTouches && score.report().plays < plays; ++i) {
      RunFrames(1, score);
    }
  }
  if (_faults) score.Note("faults", _faults->Disarm());
  return score.report();
}

void AutoPlayer::Act(Scorekeeper& score) {
  if (IsDeadEnd(ShownPopup()) || _game.runtime().frame().quitRequested) {
    Restart(score);
  } else if (const std::optional<OfferedControl> control = Choose()) {
    _game.runtime().PointerDown(control->spot);
    // Now and then the finger stays down, which is how a gamble is collected fast.
    RunFrames(_dice.OneIn(20) ? kLongHoldFrames : 1, score);
    _game.runtime().PointerUp();
  }
}

std::optional<OfferedControl> AutoPlayer::Choose() {
  std::optional<OfferedControl> choice;
  double total = kIdleWeight;
  for (const OfferedControl& control : OfferedControls()) {
    const double weight = WeightOf(*control.node);
    total += weight;
    if (_dice.Share() * total < weight) choice = control;
  }
  return choice;
}

void AutoPlayer::RunFrames(int count, Scorekeeper& score) {
  for (int i = 0; i < count; ++i) {
    if (_faults && _faults->Meddle() == FaultInjector::Verdict::KillTheGame) Restart(score);
    _game.Step();
    score.AfterFrame();
  }
}

void AutoPlayer::Restart(Scorekeeper& score) {
  _game.Restart();
  score.Note("restarts");
  if (_faults) _faults->Arm();
}

}  // namespace zerrow
