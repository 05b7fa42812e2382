/*
 * Keeps score of automatic play from two sides: the responses, heard before the game gets them,
 * and the state of the game after each frame. OnResponse only notes requests and leaves marks;
 * AfterFrame acts on them once the game has taken the result in. A spin counts as played when the
 * slot has come to rest, and the balances on screen are then compared with the in-process backend.
 * Too long without progress is reported as a stall.
 */
#include "tools/playtest/scorekeeper.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "hud/big_win_manager.h"
#include "hud/hud_manager.h"
#include "shell/marquee_manager.h"
#include "shell/popup_manager.h"
#include "shop/cross_selling_script.h"
#include "slot/main_script.h"
#include "slot/reels_manager.h"

namespace zerrow {
namespace {

using PopupType = PopupManager::PopupType;

// Two minutes of game time, or 7200 frames.
constexpr uint64_t kStallFrames = 120 * HeadlessGame::kFramesPerSecond;

// Things seen, by a piece of the address of the request that brings them.
constexpr std::pair<std::string_view, const char*> kSeenByRequest[] = {
    {"/playtopalternative", "topRight"},
    {"/playtop", "topLeft"},
    {"/collect/challenge/", "challenge"},
    {"/collect/mission/", "mission"}};

bool Has(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }
const GameStatus& State() { return GameManager::instance().gameStatus; }

// Skips whatever is not a digit, so "1.234" gives 1234 and "-1.250" gives -1250. A label without
// digits gives 0.
int64_t DigitsOf(const Label& label) {
  int64_t value = 0;
  for (const char letter : label.text()) {
    if (letter >= '0' && letter <= '9') value = value * 10 + (letter - '0');
  }
  return label.text().starts_with('-') ? -value : value;
}

}  // namespace

Scorekeeper::Scorekeeper(HeadlessGame& game) : _game(game) {
  _game.SetWatcher([this](const auto& url, const auto& response) { OnResponse(url, response); });
}

// The watcher holds a pointer to this object, and the game outlives it.
Scorekeeper::~Scorekeeper() { _game.SetWatcher({}); }

void Scorekeeper::OnResponse(const std::string& url, const HttpResponse& response) {
  if (response.state != HttpState::Finished || response.status != kHttpOk) return;
  // Only the first match counts. "/playtop" is also in "/playtopalternative", so the longer piece
  // has to stay ahead of it in the table.
  for (const auto& [piece, name] : kSeenByRequest) {
    if (!Has(url, piece)) continue;
    Note(name);
    break;
  }
  if (url.ends_with("/redeemRecurringBonus") && Has(response.body, "true")) Note("bag");
  if (!Has(url, "/games/") || !Has(url, "/play")) return;

  _lastProgress = _report.frames;
  // The game has not seen this response yet, so its state is read only in AfterFrame.
  _resultArrived = true;
  const bool isPick = Has(url, "Minigame/");
  // A pick in a minigame is progress but no spin: a URL ending in "/play" adds 1, and the same
  // with "Minigame/" in it adds 0.
  _unfinishedSpins += !isPick && (url.ends_with("/play") || Has(url, "/playtop"));
}

void Scorekeeper::AfterFrame() {
  ++_report.frames;
  if (!_scene) OnScene();
  if (std::exchange(_resultArrived, false)) NoteResult();
  NoteWhatShows();

  // Results that arrive before the slot rests are counted together, and compared once. Before
  // that, the shown balances may lag behind the backend.
  if (_unfinishedSpins > 0 && IsAtRest()) {
    _report.plays += std::exchange(_unfinishedSpins, 0);
    _lastProgress = _report.frames;
    if (_game.isInProcess()) CompareWithBackend();
  }
  // Equality reports each stall once: with the last progress at frame 1000 it is true at frame
  // 8200, and not again until something has moved.
  if (_report.frames - _lastProgress == kStallFrames) {
    ++_report.stalls;
    Complain("stall");
  }
}

void Scorekeeper::OnScene() {
  _scene = Scenes::ActiveRoot();
  // Null in a scene without a slot, such as a minigame, so the other methods test it before use.
  _slot = _scene->GetInChildren<MainScript>();
  _crossSelling = _scene->GetInChildren<CrossSellingScript>();
  if (_scene->name.ends_with("Minigame") && State().slotPlayResult.minigame) {
    Note(State().slotPlayResult.minigame->minigameId);
    _lastProgress = _report.frames;
  }
}

void Scorekeeper::NoteResult() {
  const GameManager& hub = GameManager::instance();
  if (hub.HasWonBonus()) Note("bonos");
  if (hub.HasWonBalas()) Note("bullets");
  // The pointers followed below are not tested, and rely on this check.
  if (!hub.HasWonProgressive()) return;

  // A battery that took marks and now holds none has filled.
  const MultipleProgressives& meters = *State().slotPlayResult.gameStatus.multipleProgressives;
  const auto counts = meters.counters.find(meters.won->key);
  if (meters.won->key < 2 || counts == meters.counters.end()) return;
  const std::vector<int>& added = *meters.won->value;
  // Marks added {0, 2} with counters now at {5, 0} note one full battery, the second. The shorter
  // list sets the end.
  for (size_t i = 0; i < std::min(added.size(), counts->second.size()); ++i) {
    if (added[i] > 0 && counts->second[i] == 0) Note("batteryFull");
  }
}

void Scorekeeper::NoteWhatShows() {
  const auto popup =
      PopupManager::IsInstanceNull() ? std::nullopt : PopupManager::instance().shownType();
  // Without a slot the status passes for NORMAL, so none of the sights that depend on it show.
  const StatusType status = _slot ? State().status : StatusType::NORMAL;
  const HUDManager* hud = _slot ? MarqueeManager::instance().hudManager.get() : nullptr;
  const std::pair<const char*, bool> sights[] = {
      {"holds", status == StatusType::RETENTIONS},
      {"nudges", status == StatusType::ADVANCES},
      {"autoNudges", status == StatusType::ADVANCES && hud && hud->autoAdvancesIsToggled &&
                         State().usedAdvances > 0},
      {"ladder", status == StatusType::UP_OR_BONUS},
      {"double", status == StatusType::DOUBLE_OR_BONUS},
      {"bigWin", _slot && _slot->_bigWinManager->_bigWinCanvas->enabled()},
      {"fixedWild", _slot && _slot->_reelsManager->animatingWildFix},
      {"progressiveDraw", _slot && _slot->_reelsManager->animatingProgresivoTop},
      {"daily", popup == PopupType::DAILY},
      {"freeCredits", popup == PopupType::FREE_CREDITS},
      {"purchase", popup == PopupType::PURCHASE_SUCCESS},
      {"crossSelling", _crossSelling && _crossSelling->crossSellingCanvasPopup->enabled()}};

  // Each sight has a bit, so that it is noted when it appears and not on every frame it stays.
  // With "holds" (1) showing before, and now "nudges" (2) too, only "nudges" is noted and the mask
  // becomes 3. The mask has room for 32 sights.
  const uint32_t before = std::exchange(_showing, 0);
  for (uint32_t bit = 1; const auto& [name, shows] : sights) {
    if (shows && !(before & bit)) Note(name);
    if (shows) _showing |= bit;
    bit <<= 1;
  }
}

bool Scorekeeper::IsAtRest() const {
  // Also false away from the slot, so a spin that leads to another scene stays unfinished until
  // the slot is back and quiet.
  if (!_slot || !_slot->_tiradaTerminada() || State().status != StatusType::NORMAL) return false;
  // Coins may still be flying from a popup into the bank, or a reload be on its way.
  if (!PopupManager::instance().IsIdle() || !State().gameIsLoaded) return false;
  const ReelsManager& reels = *_slot->_reelsManager;
  return !reels.animatingWildFix && !reels.animatingProgresivoTop;
}

void Scorekeeper::CompareWithBackend() {
  const MarqueeManager& bar = MarqueeManager::instance();
  // Taken from the labels and not from the game's state, so that what the player reads is what
  // gets checked.
  const std::pair shown{DigitsOf(bar.bankText()), DigitsOf(*bar.hudManager->_bonosText)};
  const std::pair real{_game.backend().Coins(), _game.backend().Bonos()};
  if (shown == real) return;
  ++_report.mismatches;
  Complain(fmt::format("mismatch: {} coins and {} bonos shown, {} and {} on the backend",
                       shown.first, shown.second, real.first, real.second));
}

void Scorekeeper::Complain(const std::string& what) const {
  std::string offered;
  for (const OfferedControl& control : OfferedControls()) offered += " " + control.node->name;
  // Goes to standard error, since standard output carries the answers to commands.
  fmt::print(stderr, "autoplay: {} (play {}, frame {}, in {}, {} after {}); on offer:{}\n", what,
             _report.plays, _game.frames(), Scenes::ActiveName(), ToString(State().status),
             ToString(State().oldStatus), offered);
}

}  // namespace zerrow
