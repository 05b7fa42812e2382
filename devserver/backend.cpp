/*
 * Answers the game's requests in place of its backend. Handle passes a request to Serve, which
 * sends hub traffic to ServeHub, answers two open paths itself, and puts the rest behind the API
 * key and through ServeApi. That tries plays, then missions, then the remaining paths, and the
 * players are saved once it has an answer. Failures travel as exceptions, which Handle turns into
 * error replies. Looking up a player for the API also makes it lastHeard, the one that the direct
 * calls, such as Coins, act on.
 */
#include "devserver/backend.h"

#include <set>

#include "devserver/player_store.h"
#include "devserver/services/hub.h"
#include "devserver/services/missions.h"
#include "devserver/services/rewards.h"
#include "devserver/services/shop.h"
#include "devserver/slot/machine.h"
#include "devserver/slot/result_record.h"

namespace devserver {
namespace {

// Matches a request against patterns such as "/api/settings/*/getStatus", and keeps what stood
// for the stars of the one that matched.
class Route {
 public:
  Route(std::string method, std::vector<std::string> segments)
      : _method(std::move(method)), _segments(std::move(segments)) {}

  bool Is(const char* method, const std::string& pattern) {
    if (_method != method) return false;
    const std::vector<std::string> expected = ParseTarget(pattern).segments;
    if (expected.size() != _segments.size()) return false;
    // A match that fails part way can leave values behind, so they mean something only after Is
    // has returned true.
    _values.clear();
    for (std::size_t i = 0; i < expected.size(); ++i) {
      if (expected[i] == "*") {
        _values.push_back(_segments[i]);
      } else if (expected[i] != _segments[i]) {
        return false;
      }
    }
    return true;
  }

  // Stars count from 0, and the index must be below the number of them in the pattern just
  // matched.
  const std::string& operator[](int star) const { return _values[star]; }

 private:
  std::string _method;
  std::vector<std::string> _segments;
  std::vector<std::string> _values;
};

const std::string kGame = kGameName;
const std::string kChallenges = "/api/v2/game/";

}  // namespace

struct Backend::Services {
  explicit Services(BackendOptions given)
      : options(std::move(given)), players(options.dataDir), machine(options.seed) {}

  Time Now() const { return std::chrono::system_clock::to_time_t(options.clock()); }

  Reply Serve(const Request& request);
  Reply ServeHub(const std::string& action, Parameters parameters);
  Json ServeApi(Route& route, const std::string& body);
  std::optional<Json> ServePlay(Route& route, const std::string& body);
  std::optional<Json> ServeMission(Route& route);

  Json Status(const std::string& codeOrPushId);
  Json Report(Player& player, const Result& result);
  void AnnounceRewards(const Player& player);
  void AnnounceMissionEnd(Player& player);

  Player& Known(const std::string& code);
  Player& Newcomer();
  Player& Current() { return lastHeard ? *lastHeard : Newcomer(); }

  // Must stay declared before players and machine, which are initialised from it.
  BackendOptions options;
  Settings settings;
  PlayerStore players;
  Machine machine;
  Hub hub;
  // Points at a player that the store holds, so that player must not move or go while this is set.
  Player* lastHeard = nullptr;
  std::set<std::string> gifted;  // This run.
};

Reply Backend::Services::Serve(const Request& request) {
  Target target = ParseTarget(request.url);
  Route route(request.method, std::move(target.segments));
  if (route.Is("GET", "/signalr/*") || route.Is("POST", "/signalr/*")) {
    // Parameters may come in the URL or the body. Where both name one, the URL's wins, since merge
    // leaves existing keys alone.
    target.query.merge(ParseForm(request.body));
    return ServeHub(route[0], std::move(target.query));
  }
  // Like the hub, these two are answered without the key, so they have to stay above the check.
  if (route.Is("GET", "/api/ping")) return JsonReply("pong");
  if (route.Is("GET", kStorePage)) return StorePage();
  if (HeaderValue(request.headers, "DeviceInfo") != options.apiKey) {
    throw Refusal(401, "wrong API key");
  }
  const Json body = ServeApi(route, request.body);
  // A request that throws does not get here, so it causes no save.
  players.Save();
  return JsonReply(body);
}

// There is no timer: a waiting poll is asked about again and again, and that notices midnight.
Reply Backend::Services::ServeHub(const std::string& action, Parameters parameters) {
  Player* player = players.FindByCode(parameters["name"]);
  // Only negotiating insists on a known player; other actions reach the hub even without one.
  if (action == "negotiate" && !player) throw BadRequest("no such player");
  // Comes before the hub answers, so that the news is already there for this same poll.
  if (action == "poll" && player) AnnounceMissionEnd(*player);
  return hub.Handle(action, std::move(parameters), Now());
}

Json Backend::Services::ServeApi(Route& route, const std::string& body) {
  if (auto reply = ServePlay(route, body)) return std::move(*reply);
  if (auto reply = ServeMission(route)) return std::move(*reply);
  if (route.Is("GET", "/api/settings")) return SettingsRecord(settings);
  // Takes the raw segment instead of going through Known, because it may be a push id that no
  // player has yet.
  if (route.Is("GET", "/api/settings/*/getStatus")) return Status(route[0]);
  if (route.Is("GET", "/api/settings/*/redeemRecurringBonus")) {
    return RedeemBag(Known(route[0]), settings, Now());
  }
  if (route.Is("POST", "/api/purchases/*"))
    return BeginPurchase(Known(route[0]), ParseObject(body));
  if (route.Is("POST", "/api/purchases/*/validate")) {
    return ValidatePurchase(Known(route[0]), ParseObject(body), Now());
  }

  if (route.Is("DELETE", "/api/notifications/*/*")) {
    ClaimNotification(Known(route[0]), route[1]);
  } else if (route.Is("GET", "/api/unityads/*/finish/*")) {
    ReportVideo(Known(route[0]), settings, ParseInt(route[1]), Now());
  } else {
    // Mission paths end here too while settings.missions is off, because ServeMission then
    // declines them.
    throw NotFound("no such path");
  }
  return Json::object();
}

// Gives nothing when the path is not a play, which lets ServeApi try its other routes.
std::optional<Json> Backend::Services::ServePlay(Route& route, const std::string& body) {
  if (route.Is("GET", "/api/games/bar/" + kGame + "/*/getinitstatus")) {
    Player& player = Known(route[0]);
    return Report(player, machine.Resume(player));
  }
  const bool underBar = route.Is("POST", "/api/games/bar/" + kGame + "/*/*");
  // When the first pattern fits, this one is not tried, and the stars stay as they were. Either
  // way star 0 is the player's code and star 1 the action.
  if (underBar || route.Is("POST", "/api/games/" + kGame + "/*/*")) {
    const bool bottomSpin = route[1] == "play" || route[1] == "playtrap";
    // "play" and "playtrap" belong to the path without "bar", and the other actions to the one
    // with it. So "play" under "bar" is refused (true == true), and so is another action without
    // it (false == false).
    if (bottomSpin == underBar) throw NotFound("no such play");
    Player& player = Known(route[0]);
    return Report(player, machine.Act(player, route[1], ParseObject(body)));
  }
  // Would also fit the "play" path handled above, so it has to come after it. Here the player's
  // code is the second star, not the first.
  if (route.Is("POST", "/api/games/*/*/play")) {
    Player& player = Known(route[1]);
    return Report(player, machine.Pick(player, route[0], ParseObject(body)));
  }
  return std::nullopt;
}

std::optional<Json> Backend::Services::ServeMission(Route& route) {
  if (!settings.missions) return std::nullopt;
  if (route.Is("GET", kChallenges + kGame + "/*")) return FetchMission(Known(route[0]), Now());
  // The path has the number before the text, while CollectChallenge takes them the other way
  // round.
  if (route.Is("GET", kChallenges + "collect/challenge/" + kGame + "/*/*/*")) {
    CollectChallenge(Known(route[0]), route[2], ParseInt(route[1]), Now());
  } else if (route.Is("GET", kChallenges + "collect/mission/" + kGame + "/*/*")) {
    CollectMission(Known(route[0]), route[1], Now());
  } else {
    return std::nullopt;
  }
  return Json::object();
}

// The game names its push id when it starts, which is a visit, and its player code after that.
Json Backend::Services::Status(const std::string& codeOrPushId) {
  Player* player = players.FindByCode(codeOrPushId);
  // Anything that is not a known code is taken as a push id. An id seen before finds its player
  // again; a new one claims the newcomer, who then no longer counts as free.
  if (!player) {
    player = players.FindByPushId(codeOrPushId);
    if (!player) player = &Newcomer();
    player->pushId = codeOrPushId;
    ++player->visits;
  }
  lastHeard = player;
  OfferDailyReward(*player, Now());
  // The insertion succeeds once for each code, which limits the gift to one a run. While the gift
  // is 0 no code is recorded, so turning it on later still reaches everyone.
  if (settings.gift > 0 && gifted.insert(player->code).second) OfferGift(*player, settings.gift);
  // Built after the offers above, so that this reply can already show them.
  return {{"notifications", NotificationsRecord(*player)},
          {"user", UserRecord(*player, settings)},
          {"store", StoreRecord(*player, Now())}};
}

Json Backend::Services::Report(Player& player, const Result& result) {
  // Plays below this bet leave the challenges as they are.
  if (settings.missions && player.machine.bet >= kBets[kMissionBetIndex]) {
    bool finishedOne = false;
    for (const auto& [goal, times] : result.achieved) {
      // Uses |= and not ||, which would skip Advance for the remaining goals once one challenge
      // was finished.
      finishedOne |= Advance(player, goal, times, Now());
    }
    if (finishedOne) AnnounceRewards(player);
  }
  return ResultRecord(player, result);
}

void Backend::Services::AnnounceRewards(const Player& player) {
  hub.Call(player.code, "OnChallengeCompleted", Json::array({RewardsWaiting(player.mission)}));
}

void Backend::Services::AnnounceMissionEnd(Player& player) {
  Mission& mission = player.mission;
  // Polls repeat, so the flag is what keeps the end of a mission from being announced again at
  // each one.
  if (!settings.missions || mission.endAnnounced || !HasEnded(mission, Now())) return;
  mission.endAnnounced = true;
  hub.Call(player.code, "OnMissionFinished", Json::array());
}

// Finds a player for an API call or throws. Hub requests look players up directly instead, so
// polling does not change whom the direct calls act on.
Player& Backend::Services::Known(const std::string& code) {
  Player* player = players.FindByCode(code);
  if (!player) throw NotFound("no such player");
  lastHeard = player;
  return *player;
}

// The player that no device has taken yet.
Player& Backend::Services::Newcomer() {
  // Until a device takes this player, repeated calls give the same one. Coins set before the first
  // visit therefore belong to the player that Status hands to the first new push id.
  if (Player* waiting = players.FindByPushId("")) return *waiting;
  Player& player = players.Add();
  player.joined = Now();
  OfferDailyReward(player, Now());
  RenewMission(player, Now());
  return player;
}

Backend::Backend(BackendOptions options)
    : _services(std::make_unique<Services>(std::move(options))) {}

// Defined here, where Services is complete, because unique_ptr needs that to delete it.
Backend::~Backend() = default;

Reply Backend::Handle(const Request& request) {
  Reply reply;
  try {
    reply = _services->Serve(request);
  } catch (const Refusal& refusal) {
    reply = ErrorReply(refusal);
  } catch (const std::exception& error) {
    reply = ErrorReply({500, error.what()});
  }
  // Added after the try block, so error replies carry these headers too. The date follows the
  // clock in the options, not the system's.
  reply.headers.emplace_back("Date", HttpDate(_services->Now()));
  reply.headers.emplace_back("BuildVersion", "dev");
  return reply;
}

std::int64_t Backend::Coins() { return _services->Current().coins; }
std::int64_t Backend::Bonos() { return _services->Current().bonos; }
// Writes the field itself, without the cap in Player::Credit. Nothing is saved here; the next API
// request that succeeds does that.
void Backend::SetCoins(std::int64_t coins) { _services->Current().coins = coins; }
void Backend::SetBonos(std::int64_t bonos) { _services->Current().bonos = bonos; }

void Backend::ForceNextSpin(const std::string& outcome) {
  const auto named = OutcomeNamed(outcome);
  if (!named) throw std::invalid_argument("no outcome is named " + outcome);
  _services->machine.Force(*named);
}

void Backend::ForceNextGamble(GambleResult result) { _services->machine.Force(result); }

void Backend::AddNotification(const std::string& type, int prize, const std::string& title,
                              const std::string& message) {
  Notify(_services->Current(), {.type = type, .prize = prize, .title = title, .message = message});
}

void Backend::ClearNotifications() { _services->Current().notifications.clear(); }

void Backend::FinishChallenge(int index) {
  Player& player = _services->Current();
  // An index outside the mission's challenges makes at() throw. The game hears of it only when
  // Finish reports true.
  if (Finish(player.mission.challenges.at(index))) _services->AnnounceRewards(player);
}

void Backend::DropHubConnections() { _services->hub.DropConnections(); }

// The reference is to the live settings, so a change takes effect from the next request.
Settings& Backend::settings() { return _services->settings; }

}  // namespace devserver
