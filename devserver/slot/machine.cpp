/*
 * Turns a client's request into one play: it reads the body, checks it against what the machine is
 * waiting for, and only then charges it and passes it to the game's rules. A spin needs nothing to
 * be open; a hold, nudge, gamble or pick needs its own feature open and the id of the current
 * play. Begin marks the divide, so the checks that can refuse a request come before it. The rules
 * leave their outcome in the Play's result, which is handed back, and may open the next feature in
 * the machine's state.
 */
#include "devserver/slot/machine.h"

#include <algorithm>
#include <numeric>

#include "devserver/settings.h"
#include "devserver/slot/bottom_game.h"
#include "devserver/slot/gambles.h"
#include "devserver/slot/minigame_record.h"
#include "devserver/slot/minigames.h"
#include "devserver/slot/result_record.h"
#include "devserver/slot/top_game.h"

namespace devserver {
namespace {

constexpr int kMostHolds = 2;

// The action that spins each game; with "trap" after it, the spin is a forced one.
constexpr std::pair<const char*, Game> kSpinActions[] = {
    {"play", Game::Bottom}, {"playtop", Game::TopLeft}, {"playtopalternative", Game::TopRight}};

Refusal Illegal(const char* why) { return Forbidden(KnownError::IllegalChoice, why); }

// Begin changes the play number, so an id from an earlier play no longer matches and a repeated
// request is refused.
void RequireOpen(const Play& play, Feature feature, const std::string& id) {
  if (play.machine.open != feature || id != PlayId(play.player)) {
    throw Forbidden(KnownError::OutOfStep, "no such choice is waiting under that play id");
  }
}

// From here on the play is accepted: it has a new id, and what was open is closed.
void Begin(Play& play) {
  ++play.machine.playNumber;
  play.machine.open = Feature::None;
}

// The product is taken in 64 bits, so huge numbers cannot overflow into a valid bet. Being on the
// list of bets also makes the final cast lossless.
int ReadBet(Game game, const Json& body) {
  const int lines = ReadInt(body, "lines");
  const std::int64_t bet = std::int64_t{lines} * ReadInt(body, "betsPerLine");
  if (lines != (game == Game::Bottom ? 1 : top::kLines) ||
      std::ranges::count(kPlayableBets, bet) == 0) {
    throw Forbidden(KnownError::BadBet, "that bet is not on offer");
  }
  return static_cast<int>(bet);
}

// The left top game also costs the bet's worth in bonos, and the right one twice that.
void BeginSpin(Play& play, Game game, const Json& body) {
  const int bet = ReadBet(game, body);
  // Rests on the order of Game: Bottom is 0 and costs no bonos, TopLeft is 1 and TopRight 2.
  const int bonos = static_cast<int>(game) * bet / kBonoCoins;
  if (play.machine.open != Feature::None) {
    throw Forbidden(KnownError::OutOfStep, "the last play is waiting for a choice");
  }
  if (play.player.coins < bet) throw Forbidden(KnownError::NoCoins, "not enough coins");
  if (play.player.bonos < bonos) throw Forbidden(KnownError::NoBonos, "not enough bonos");

  Begin(play);
  play.player.coins -= bet;
  play.player.bonos -= bonos;
  play.machine.game = game;
  play.machine.bet = bet;
  play.Count(Goal::Spins);
  if (game != Game::Bottom) play.Count(Goal::TopSpins);
}

void SpinFor(Play& play, Outcome outcome) {
  play.machine.game == Game::Bottom ? bottom::Spin(play, outcome) : top::Spin(play, outcome);
}

// `most` is itself allowed. The size is tested along with the range, so the return can index three
// values.
PerReel ToPerReel(const std::vector<int>& values, int most) {
  const auto outOfRange = [=](int value) { return value < 0 || value > most; };
  if (values.size() != kReels || std::ranges::any_of(values, outOfRange)) {
    throw Illegal("one number within range is needed for each reel");
  }
  return {values[0], values[1], values[2]};
}

int Sum(const PerReel& values) { return std::accumulate(values.begin(), values.end(), 0); }

// The numbers of a preset, or else the figures of the centre row.
void ForcedSpin(Play& play, Game game, const Json& body) {
  std::vector<int> numbers;
  if (body.contains("payLoad")) {
    const Json& payload = ReadObject(body, "payLoad");
    numbers = {ReadInt(payload, "TrapDistribution"), ReadInt(payload, "TrapMode")};
  } else {
    numbers = ReadInts(body, "result");
  }
  // A payload gives two numbers, so it can only match a preset; three figures must come from
  // `result`. Nothing is charged until one or the other is recognised.
  if (const auto outcome = PresetOutcome(game, numbers)) {
    BeginSpin(play, game, body);
    return SpinFor(play, *outcome);
  }

  const bool onBottom = game == Game::Bottom;
  if (numbers.size() != kReels ||
      !std::ranges::all_of(numbers, onBottom ? bottom::IsFigure : top::IsFigure)) {
    throw Illegal("neither a preset nor three figures of this game");
  }
  BeginSpin(play, game, body);
  (onBottom ? bottom::SpinTo : top::SpinTo)(play, {numbers[0], numbers[1], numbers[2]});
}

void Hold(Play& play, const Json& body) {
  RequireOpen(play, Feature::Holds, ReadText(body, "id"));
  const PerReel held = ToPerReel(ReadInts(body, "selectedRetentions"), 1);
  // ToPerReel has limited the entries to 0 and 1, so the sum counts the held reels: {1, 1, 1}
  // gives 3 and is refused.
  if (Sum(held) > kMostHolds) throw Illegal("one reel at least must spin");
  Begin(play);
  bottom::Hold(play, held);
}

void Nudge(Play& play, const Json& body) {
  RequireOpen(play, Feature::Nudges, ReadText(body, "id"));
  const int allowed = play.machine.nudges.allowed;
  const PerReel nudges = ToPerReel(ReadInts(body, "selectedAdvances"), allowed);
  const int used = ReadInt(body, "usedAdvances");
  // Each reel may pass on its own and the total still be too high: with 3 allowed, {2, 2, 0} gets
  // through ToPerReel but uses 4.
  if (used != Sum(nudges) || used > allowed) throw Illegal("the nudges do not add up");
  Begin(play);
  bottom::Nudge(play, nudges);
}

}  // namespace

Result Machine::Act(Player& player, const std::string& action, const Json& body) {
  Play play(player, _chance);
  const auto spin = std::ranges::find_if(kSpinActions, [&](const auto& entry) {
    return action == entry.first || action == std::string(entry.first) + "trap";
  });
  if (spin != std::end(kSpinActions)) {
    action == spin->first ? Spin(play, spin->second, body) : ForcedSpin(play, spin->second, body);
  } else if (action == "playretentions") {
    Hold(play, body);
  } else if (action == "playadvances") {
    Nudge(play, body);
  } else if (action == "playuporbonus") {
    Gamble(play, Feature::Ladder, body);
  } else if (action == "playdoubleorbonus") {
    Gamble(play, Feature::Double, body);
  } else {
    throw NotFound("no such play");
  }
  return std::move(play.result);
}

Result Machine::Pick(Player& player, const std::string& minigameId, const Json& body) {
  Play play(player, _chance);
  const Json& payload = ReadObject(body, "payLoad");
  RequireOpen(play, Feature::Minigame, ReadText(payload, "playId"));
  if (minigameId != play.machine.minigame.id) {
    throw Forbidden(KnownError::OutOfStep, "another minigame is waiting");
  }
  // The pick is judged against the stored draw before Begin, so a refused pick leaves the minigame
  // open for another try.
  const auto cards = PickedCards(play.machine.minigame, ReadPick(minigameId, payload));
  if (!cards) throw Illegal("the draw does not allow that pick");

  Begin(play);
  PayCards(play, *cards);
  play.result.finished = true;
  return std::move(play.result);
}

// Random picks are paid to the player, but the reply is built afresh, so those winnings do not
// show in it; only `achieved` is carried over from that play.
Result Machine::Resume(Player& player) {
  Play play(player, _chance);
  if (play.machine.open == Feature::Minigame) {
    Begin(play);
    PayCards(play, RandomlyPickedCards(play.machine.minigame, _chance));
  }
  Result standing;
  standing.showsGrid = !play.machine.grid.empty();
  if (play.machine.open == Feature::Double) standing.collected = play.machine.gamble.lastKept;
  standing.achieved = std::move(play.result.achieved);
  return standing;
}

void Machine::Spin(Play& play, Game game, const Json& body) {
  BeginSpin(play, game, body);
  // Takes the oldest queued outcome that this game can bring now; those it passes over keep their
  // places for a later spin. BeginSpin has to run first, as it sets the game and bet in the
  // machine state that CanBring is given.
  const auto forced = std::ranges::find_if(_forcedSpins, [&](Outcome outcome) {
    return GameHas(game, outcome) && top::CanBring(play.machine, game, outcome);
  });
  if (forced == _forcedSpins.end()) {
    return SpinFor(play, game == Game::Bottom ? bottom::DrawOutcome(play) : top::DrawOutcome(play));
  }
  SpinFor(play, *forced);
  _forcedSpins.erase(forced);
}

void Machine::Gamble(Play& play, Feature gamble, const Json& body) {
  const bool keep = ReadBool(body, "keep");
  RequireOpen(play, gamble, ReadText(body, "id"));
  Begin(play);
  // Keeping returns before the queue is touched, so a forced result waits for the next risk. Begin
  // has closed the feature; RiskRung and EndTurn open it again if the gamble goes on.
  if (keep) return gamble == Feature::Ladder ? KeepRung(play) : KeepStake(play);

  std::optional<GambleResult> forced;
  if (!_forcedGambles.empty()) {
    forced = _forcedGambles.front();
    _forcedGambles.pop_front();
  }
  gamble == Feature::Ladder ? RiskRung(play, forced) : RiskStake(play, forced);
}

}  // namespace devserver
