/*
 * Builds the requests for the backend and the challenge service without sending them. Each builder
 * fills a path template with escaped values, puts the service's base URL in front and, for a POST,
 * adds a JSON body. The game name, user code, mission and base URLs are read from the GameManager
 * at the moment of the call, so a request reflects the state when it was built and has to be built
 * again after that state changes.
 */
#include "core/api_commands.h"

#include <fmt/core.h>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "core/hooks.h"
#include "platform/services/json.h"
#include "platform/services/url.h"

namespace zerrow {
namespace {

// The placeholders are positional, and their meaning differs by path: in "settings/{0}" the first
// is the user, in "games/{0}/{1}" it is the game and the user comes second. The order of the
// arguments to Fill must follow.
constexpr char URL_GET_CHALLENGES[] = "{0}/{1}";
// Game name, user code, challenge index, mission id: "bar", "u7", 2 and "m1" give
// "collect/challenge/bar/u7/2/m1".
constexpr char URL_COLLECT_CHALLENGE[] = "collect/challenge/{0}/{1}/{2}/{3}";
constexpr char URL_COLLECT_MISSION[] = "collect/mission/{0}/{1}/{2}";
constexpr char URL_INIT_PURCHASES[] = "purchases/{0}";
constexpr char URL_VALIDATE_RECEIPT[] = "purchases/{0}/validate";
constexpr char URL_GET_RECURRING[] = "settings/{0}/redeemRecurringBonus";
constexpr char URL_GET_STATUS[] = "settings/{0}/getStatus";
constexpr char URL_GET_INIT_STATUS[] = "games/bar/{0}/{1}/getinitstatus";
constexpr char URL_GET_SETTINGS[] = "settings";
constexpr char URL_GET_PING[] = "ping";
constexpr char URL_DELETE_NOTIFICATION[] = "notifications/{0}/{1}";
constexpr char URL_PLAY[] = "games/{0}/{1}/play";
constexpr char URL_PLAY_TRAP[] = "games/{0}/{1}/playtrap";
constexpr char URL_PLAY_ADVANCES[] = "games/bar/{0}/{1}/playadvances";
constexpr char URL_PLAY_RETENTIONS[] = "games/bar/{0}/{1}/playretentions";
constexpr char URL_PLAY_DOUBLE_OR_BONUS[] = "games/bar/{0}/{1}/playdoubleorbonus";
constexpr char URL_PLAY_UP_OR_BONUS[] = "games/bar/{0}/{1}/playuporbonus";
constexpr char URL_PLAY_TOP[] = "games/bar/{0}/{1}/playtop";
constexpr char URL_PLAY_TOPTRAP[] = "games/bar/{0}/{1}/playtoptrap";
constexpr char URL_PLAY_TOPALT[] = "games/bar/{0}/{1}/playtopalternative";
constexpr char URL_PLAY_TOPALTTRAP[] = "games/bar/{0}/{1}/playtopalternativetrap";
constexpr char URL_SEND_VIDEO_AD_STATE[] = "unityads/{0}/finish/{1}";

const GameManager& Game() { return GameManager::instance(); }

const std::string& UserCode() { return Game().user.code; }

// Empty while the settings hold no mission; the collect requests are built all the same.
std::string MissionId() {
  const std::optional<Mission>& mission = Game().settings.mission;
  return mission ? mission->missionId : "";
}

// The values come from outside, so none may add or climb a segment.
template <class... Values>
std::string Fill(const char* path, const Values&... values) {
  // The template arrives as a parameter, so fmt cannot check it when compiling. Too few values for
  // its placeholders would throw at run time, and surplus ones would be ignored.
  return fmt::format(fmt::runtime(path), UrlEscapeSegment(values)...);
}

// Expects a path that is already filled in, since nothing is escaped here.
GameRequest Get(const std::string& path) { return {HttpMethod::Get, Game().sBaseUrl() + path}; }

GameRequest Post(const std::string& path, std::string body) {
  return {HttpMethod::Post, Game().sBaseUrl() + path, std::move(body)};
}

// For the paths whose two placeholders are the game name and then the user code.
GameRequest PostPlay(const char* path, std::string body) {
  return Post(Fill(path, Game().gameName, UserCode()), std::move(body));
}

// One flag picks the path for both the top play and its trap variant, so the two stay on the same
// top game as long as the flag does not change between them.
const char* ByTopGame(const char* left, const char* right) {
  return Game().gameStatus.cameraIsTopLeft ? left : right;
}

// The game name and the user code take {0} and {1}, so the caller's own values start at {2}.
// Collecting is a GET as well, with everything in the path.
template <class... Values>
GameRequest GetFromChallenges(const char* path, const Values&... values) {
  return {HttpMethod::Get,
          Game().sChallengesUrl() + Fill(path, Game().gameName, UserCode(), values...)};
}

}  // namespace

GameRequest APICommands::PrepareGetSettings() { return Get(URL_GET_SETTINGS); }

GameRequest APICommands::PrepareGetStatus() { return Get(Fill(URL_GET_STATUS, Game().osUserId())); }

// The same path as PrepareGetStatus, but with the user code in place of the push player id, so it
// can be used only once that code is known.
GameRequest APICommands::PrepareRefreshStatus() { return Get(Fill(URL_GET_STATUS, UserCode())); }

GameRequest APICommands::PrepareGetInitStatus() {
  return Get(Fill(URL_GET_INIT_STATUS, Game().gameName, UserCode()));
}

GameRequest APICommands::PrepareGetPing() { return Get(URL_GET_PING); }

GameRequest APICommands::PrepareGetRecurring() { return Get(Fill(URL_GET_RECURRING, UserCode())); }

GameRequest APICommands::PrepareDeleteNotification() {
  const std::vector<Notification>& list = Game().settings.notifications;
  // A negative index turns into a huge unsigned number, so the one comparison below catches it as
  // well as an index past the end. Either way the id is empty.
  const auto index = static_cast<std::size_t>(hooks().notifications.NotificationIndex());
  return PrepareDeleteNotification(index < list.size() ? list[index].idNotification : "");
}

GameRequest APICommands::PrepareDeleteNotification(const std::string& idNotification) {
  return {HttpMethod::Delete,
          Game().sBaseUrl() + Fill(URL_DELETE_NOTIFICATION, UserCode(), idNotification)};
}

GameRequest APICommands::PreparePlay(const PlayRequest& request) {
  return PostPlay(URL_PLAY, json::Write(request));
}

GameRequest APICommands::PreparePlayTop(const PlayRequest& request) {
  return PostPlay(ByTopGame(URL_PLAY_TOP, URL_PLAY_TOPALT), json::Write(request));
}

GameRequest APICommands::PreparePlayRetentions(const PlayRetentionsRequest& request) {
  return PostPlay(URL_PLAY_RETENTIONS, json::Write(request));
}

GameRequest APICommands::PreparePlayAdvances(const PlayAdvanceRequest& request) {
  return PostPlay(URL_PLAY_ADVANCES, json::Write(request));
}

GameRequest APICommands::PreparePlayUpOrBonus(const PlayUpOrBonusRequest& request) {
  return PostPlay(URL_PLAY_UP_OR_BONUS, json::Write(request));
}

GameRequest APICommands::PreparePlayDoubleOrBonus(const PlayDoubleOrBonusRequest& request) {
  return PostPlay(URL_PLAY_DOUBLE_OR_BONUS, json::Write(request));
}

GameRequest APICommands::PreparePlayTrap(const PlayTrapRequest& request) {
  return PreparePlayTrapDistribution(json::Write(request));
}

// The body is sent as given, so it must already be JSON; PreparePlayTrap comes through here after
// writing its own.
GameRequest APICommands::PreparePlayTrapDistribution(std::string request) {
  return PostPlay(URL_PLAY_TRAP, std::move(request));
}

GameRequest APICommands::PreparePlayTopTrap(const PlayTrapRequest& request) {
  return PreparePlayTopTrapDistribution(json::Write(request));
}

// Takes ready JSON like PreparePlayTrapDistribution, but the path still depends on which top game
// is up.
GameRequest APICommands::PreparePlayTopTrapDistribution(std::string request) {
  return PostPlay(ByTopGame(URL_PLAY_TOPTRAP, URL_PLAY_TOPALTTRAP), std::move(request));
}

GameRequest APICommands::PrepareMinigamePlay(std::string request) {
  const std::optional<MinigamePrize>& minigame = Game().gameStatus.slotPlayResult.minigame;
  // Shares the template of PreparePlay, with the minigame's id in the place of the game name: "m3"
  // and "u7" give "games/m3/u7/play". The id comes from the last slot result, so that result must
  // still be in place when this is called.
  return Post(Fill(URL_PLAY, minigame ? minigame->minigameId : "", UserCode()), std::move(request));
}

GameRequest APICommands::InitPurchases(const ProductData& product) {
  return Post(Fill(URL_INIT_PURCHASES, UserCode()), json::Write(product));
}

GameRequest APICommands::ValidatePurchaseReceipt(const PurchaseResult& purchaseResult) {
  return Post(Fill(URL_VALIDATE_RECEIPT, UserCode()), json::Write(purchaseResult));
}

// The state travels in the path and there is no body: state 2 for user "u7" gives
// "unityads/u7/finish/2".
GameRequest APICommands::SendVideoAdState(int videoAdState) {
  const std::string state = std::to_string(videoAdState);
  GameRequest request = Get(Fill(URL_SEND_VIDEO_AD_STATE, UserCode(), state));
  Brelix::Log("User: " + UserCode());
  Brelix::Log("videoState: " + state);
  Brelix::Log("EndPoint Video: " + Game().sBaseUrl() + URL_SEND_VIDEO_AD_STATE);
  Brelix::Log("Info: " + request.UrlAction);
  return request;
}

GameRequest APICommands::GetChallenges() { return GetFromChallenges(URL_GET_CHALLENGES); }

GameRequest APICommands::CollectChallenge(int index) {
  // The index becomes text first because Fill escapes every value as a path segment. It is not
  // checked against the list of challenges.
  return GetFromChallenges(URL_COLLECT_CHALLENGE, std::to_string(index), MissionId());
}

GameRequest APICommands::CollectMission() {
  return GetFromChallenges(URL_COLLECT_MISSION, MissionId());
}

}  // namespace zerrow
