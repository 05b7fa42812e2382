/*
 * Turns finished server exchanges into game state. ProcessRequest picks a handler by the request's
 * name, and the settings, status and result handlers parse a body completely before they replace
 * what GameManager holds, so an unusable one leaves the old records in place. Unusable settings,
 * statuses and first results go to ReportUnusable, which runs the start-up chain again. Replies
 * that leave the player's coins in doubt show CONNECTION_ERROR and return false instead.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/api_manager.h"
#include "core/brelix.h"
#include "core/game_manager.h"
#include "core/hooks.h"
#include "platform/services/json.h"
#include "shell/apps_flyer_manager.h"
#include "shell/firebase_manager.h"
#include "shell/one_signal_manager.h"
#include "shell/popup_manager.h"

namespace zerrow {
namespace {

using PopupType = PopupManager::PopupType;
using TAG = OneSignalManager::TAG;

// Whether the game can take its bets from these settings without a bad index or divisor.
bool AreUsable(const Settings& settings, const std::string& gameName) {
  const auto game = settings.games.find(gameName);
  if (game == settings.games.end()) return false;
  const GameModel& model = game->second;
  const std::vector<int>& bets = settings.mobile.bets;
  const ChallengeSettings& challenges = settings.mobile.challengeSettings;
  // Positions count from 1: with five bets, 1 to 5 pass while 0 and 6 fail. An empty list fails
  // every position.
  const auto isPosition = [&](int position) {
    return position >= 1 && position <= std::ssize(bets);
  };
  // The position checks must stay first, since they keep the start of the search inside the list
  // and its range non-empty. Bets below the minimum are not looked at: with bets 0, 10, 20 and a
  // minBetIndex of 2, the smallest is 10 and the settings pass.
  return isPosition(model.minBetIndex) && isPosition(model.defaultBetIndex) &&
         (!challenges.enable || isPosition(challenges.minBet)) &&
         *std::min_element(bets.begin() + model.minBetIndex - 1, bets.end()) > 0;
}

// Replaces the records that a status carries; false, with nothing changed, when it lacks one.
bool ApplyStatus(const std::string& body) {
  auto status = json::Read<Status>(body);
  // Both records are checked before the first move, so a status that lacks one cannot leave a new
  // store beside an old user.
  if (!status || !status->user || !status->store) return false;
  GameManager& game = GameManager::instance();
  game.settings.store = std::move(*status->store);
  game.user = std::move(*status->user);
  game.settings.notifications = std::move(status->notifications);
  // Drops what ProcessClaim has recorded as paid, so that a late status does not offer it again.
  std::erase_if(game.settings.notifications, [&game](const Notification& entry) {
    return game.claimedNotifications.contains(entry.idNotification);
  });
  return true;
}

// Reads the test fields together with the bare presence of `gameStatus`, which SlotPlayResult
// alone would not reveal.
struct ResultOutline : TestPlayResult {
  std::optional<RawJson> gameStatus;
  JSON_FIELDS_AFTER(TestPlayResult, gameStatus)
};

struct ResultReply {
  SlotPlayResult result;
  TestPlayResult test;
};

// A body without a `gameStatus` is no result, though it would read as an empty one.
std::optional<ResultReply> ReadResult(const std::string& body) {
  const auto outline = json::Read<ResultOutline>(body);
  auto result = json::Read<SlotPlayResult>(body);
  if (!outline || !outline->gameStatus || !result) return std::nullopt;
  // The cast copies only the TestPlayResult part and leaves the raw `gameStatus` behind.
  return ResultReply{std::move(*result), static_cast<const TestPlayResult&>(*outline)};
}

// The server says that it has acted, in a body that cannot be read. An empty one is no record.
template <class Record>
bool IsDamaged(const HttpResponse& reply) {
  // A 200 with broken JSON is damaged. A 500, or a 200 with no body, is not, and stays with the
  // handler that asked.
  return reply.status == kHttpOk && !reply.body.empty() && !json::Read<Record>(reply.body);
}

// Coins may have changed hands, and only the popup's reload can tell how many.
bool FailAsLost() {
  PopupManager::instance().ShowPopup(PopupType::CONNECTION_ERROR);
  return false;
}

void ShowRefusal(const std::string& body, GameStatus& state) {
  Brelix::Log("PlayResult 403");
  state.errorHandler = json::Read<ErrorHandler>(body);
  // An unreadable refusal leaves errorHandler empty, and the popup then gets kNoCode.
  const int code = state.errorHandler ? state.errorHandler->code : PopupManager::kNoCode;
  PopupManager::instance().ShowPopup(PopupType::KNOWN_ERROR, code);
}

}  // namespace

// False comes only from the play, recurring and purchase validation handlers, when their reply is
// lost. The other cases return true even after an unusable body, because ReportUnusable has
// already arranged the restart.
bool APIManager::ProcessRequest(const Exchange& exchange) {
  const HttpResponse& reply = exchange.reply;
  // Null when the exchange carries anything but an int; a challenge is then collected with -1.
  const int* index = std::get_if<int>(&exchange.AdditionalData);
  switch (exchange._requestMethodName) {
    case COLLECT_CHALLENGE:
      hooks().missions.CollectChallenge(reply, index ? *index : -1);
      break;
    case COLLECT_MISSION:
      hooks().missions.CollectMission(reply);
      break;
    case GET_CHALLENGES:
      hooks().missions.GetChallenges(reply, exchange.HasAdditionalData());
      break;
    case GET_INIT_STATUS:
      GetInitStatus(reply);
      break;
    case GET_PLAY_RESULT:
      return GetPlayResult(reply);
    case GET_RECURRING:
      return GetRecurring(reply);
    case GET_REFRESH_STATUS:
      RefreshStatus(reply);
      break;
    case GET_SETTINGS:
      GetSettings(reply);
      break;
    case GET_STATUS:
      GetStatus(reply);
      break;
    case PURCHASE_TOKEN:
      ProcessPurchaseToken(reply);
      break;
    case VALIDATE_PURCHASE:
      return ProcessValidateProduct(reply);
    case DELETE_NOTIFICATION:
      ProcessClaim(reply, std::get_if<std::string>(&exchange.AdditionalData));
      break;
    case VALIDATE_VIDEOADSTATE:
    case FORGET_IT:
    case PING:
      break;
  }
  return true;
}

// Logs the raw reply, then restarts the chain. The restart stops the start-up routine, so callers
// return straight after this and change no state.
void APIManager::ReportUnusable(const char* eventName, const HttpResponse& reply) {
  GameManager& game = GameManager::instance();
  FirebaseManager::LogEvent(eventName, {{"user_id", game.user.code},
                                        {"environment", ToString(game.apiType)},
                                        {"status_code", std::to_string(reply.status)},
                                        {"server_response_data", reply.body},
                                        {"build_ver", GetApplicationVersion()}});
  game.ReloadGMFromFailedReload();
}

void APIManager::GetSettings(const HttpResponse& reply) {
  GameManager& game = GameManager::instance();
  OneSignalManager::instance().SetOneSignalTag(TAG::UUID, androidSecureIdentifier);
  OneSignalManager::instance().SetOneSignalTag(TAG::GAME_VERSION, GetApplicationVersion());

  auto settings = json::Read<Settings>(reply.body);
  if (!settings || !AreUsable(*settings, game.gameName)) {
    return ReportUnusable("failed_getsettings", reply);
  }
  settings->buildVersion = FindHeader(reply.headers, "BuildVersion").value_or("");

  // On a restart, the screens go on reading these until their own replies have come.
  settings->store = std::move(game.settings.store);
  settings->notifications = std::move(game.settings.notifications);
  settings->mission = std::move(game.settings.mission);
  // This replaces the whole record, so the store, notifications and mission had to be moved across
  // before it. AdaptToSettings follows because it has to see the new values.
  game.settings = std::move(*settings);
  game.gameStatus.AdaptToSettings();

  // Only one popup is shown: a closed API takes precedence over a forced update.
  if (!game.settings.isApiUp) {
    PopupManager::instance().ShowPopup(PopupType::CONNECTION_ERROR);
  } else if (game.settings.forceUpdate) {
    PopupManager::instance().ShowPopup(PopupType::UPDATE);
  }
}

void APIManager::GetStatus(const HttpResponse& reply) {
  if (!ApplyStatus(reply.body)) return ReportUnusable("failed_getstatus", reply);
  GameManager& game = GameManager::instance();
  // The bank of an open play stays as it is on screen; otherwise it takes the credits just
  // received.
  if (!game.IsPlayOpenOnScreen()) game.gameStatus.bank = game.user.credits;
  Brelix::Log(fmt::format("OSUserID: {} -> User.Code: {}", game.osUserId(), game.user.code));
  OneSignalManager::instance().SetOneSignalTag(TAG::CODE, game.user.code);
  // Set last, so whoever sees the flag finds the user record filled.
  game.userIsSet = true;
}

void APIManager::RefreshStatus(const HttpResponse& reply) {
  if (!ApplyStatus(reply.body)) ReportUnusable("failed_refreshstatus", reply);
}

void APIManager::GetInitStatus(const HttpResponse& reply) {
  auto last = ReadResult(reply.body);
  if (!last) return ReportUnusable("failed_getinitstatus", reply);
  GameManager& game = GameManager::instance();
  // GameManagerInit tests this before it sends, but a play can open while the request is under
  // way, and its result must not be overwritten.
  if (game.IsPlayOpenOnScreen()) return;

  GameStatus& state = game.gameStatus;
  // The first result of a run reports the login; later ones find the flag set and clear the
  // previous play's values instead.
  if (std::exchange(state.hasPlayResult, true)) {
    state.ResetGameStatusValues();
  } else {
    AppsFlyerManager::instance().AF_Login(game.user.visits);
  }
  state.slotPlayResult = std::move(last->result);
  state.TakeBonosFromResult();
  // A gamble whose last reply never came has left its sums behind.
  if (!game.HasDoubleOrBonus()) GameStatus::ForgetDoubleSums();
  state.UpdateStatus();
}

bool APIManager::GetPlayResult(const HttpResponse& reply) {
  Brelix::Log(fmt::format("ServerResponse: {}", reply.status));
  GameManager& game = GameManager::instance();
  GameStatus& state = game.gameStatus;
  if (reply.status == kHttpForbidden) {
    ShowRefusal(reply.body, state);
    return true;
  }

  // Only a 200 is parsed; every other status except the 403 above counts as a lost play.
  auto play = reply.status == kHttpOk ? ReadResult(reply.body) : std::nullopt;
  if (!play) {
    Brelix::LogError("The play's reply is no result: " + reply.body);
    return FailAsLost();
  }

  // Has to precede ApplyPlay, which reads `finished` from it.
  _testPlayResult = play->test;
  ApplyPlay(std::move(play->result));
  Brelix::Log(reply.body);
  if (game.HasMinigame()) {
    Brelix::Log("MINIGAME " + state.slotPlayResult.minigame->minigameId);
    state.slotPlayResult.minigame->minigameFinished = false;
  }
  state.UpdateStatus();
  // Raised after the state is complete. A refused or lost play returns earlier and leaves the flag
  // untouched.
  tiradaIsReady = true;
  return true;
}

// A finished play brings only the state that follows it; the spin's own result stays.
void APIManager::ApplyPlay(SlotPlayResult result) {
  Brelix::Log("Getting new grid...");
  GameStatus& state = GameManager::instance().gameStatus;
  // Either mark is enough to treat the play as finished: the one in this reply or the one left in
  // the state.
  if (!_testPlayResult.finished && !state.playResultFinished) {
    state.slotPlayResult = std::move(result);
    return;
  }
  // Cleared at once, so that the mark is used for one reply only.
  state.playResultFinished = false;
  Brelix::Log("SLOT FINISHED TRUE", Brelix::Red);
  // The full reply is kept aside here, and only its gameStatus and playId reach the visible
  // result, whose grid is emptied.
  _slotPlayResultTemp = std::move(result);
  state.slotPlayResult.grid.clear();
  state.slotPlayResult.gameStatus = _slotPlayResultTemp.gameStatus;
  state.slotPlayResult.playId = _slotPlayResultTemp.playId;
}

void APIManager::ProcessClaim(const HttpResponse& reply, const std::string* idNotification) {
  // Written for every claim reply, so a successful claim also clears an earlier refusal. An id is
  // remembered only when the claim was accepted and the exchange carried one.
  claimWasRefused = reply.status >= kHttpBadRequest;
  if (claimWasRefused || !idNotification || idNotification->empty()) return;
  GameManager::instance().claimedNotifications.insert(*idNotification);
}

bool APIManager::GetRecurring(const HttpResponse& reply) {
  if (IsDamaged<Recurring>(reply)) return FailAsLost();
  // An error status or an empty body gets this far too, and the hook is then given whatever could
  // be read, possibly an empty optional.
  hooks().loyalty.SetRecurringResponse(json::Read<Recurring>(reply.body), DateOf(reply));
  return true;
}

void APIManager::ProcessPurchaseToken(const HttpResponse& reply) {
  if (reply.status == kHttpOk) {
    auto token = json::Read<PurchaseToken>(reply.body);
    // The store would take the money for a purchase that no validation could pay.
    if (token && token->purchaseToken.empty()) token.reset();
    hooks().purchaser.SetPurchaseToken(token);
  } else {
    PopupManager::instance().ShowPopup(PopupType::PURCHASE_ERROR);
  }
}

bool APIManager::ProcessValidateProduct(const HttpResponse& reply) {
  // Must come before the status test, or a 200 with unreadable coins would reach the success
  // callback.
  if (IsDamaged<ProductCoins>(reply)) return FailAsLost();
  if (reply.status == kHttpOk) {
    hooks().purchaser.PurchaseValidationCallbackSuccess(reply.body);
  } else {
    hooks().purchaser.PurchaseValidationCallbackError(reply.status);
  }
  return true;
}

// The default goes in first because SetInitialBet changes nothing when it finds no earlier bet on
// offer.
void APIManager::SetDefaultBetValues() {
  GameManager::instance().gameStatus.SetDefaultBetValues();
  SetInitialBet();
}

void APIManager::SetInitialBet() {
  GameManager& game = GameManager::instance();
  GameStatus& state = game.gameStatus;
  const std::optional<Ui>& ui = state.slotPlayResult.gameStatus.ui;
  if (!ui) return;

  // The result gives the bet per line, a fifth of the whole bet on a top game; the whole bet is
  // looked for among those on offer, from the minimum up.
  const std::vector<int>& bets = game.settings.mobile.bets;
  // Widened before multiplying, so a large bet cannot overflow an int. With 20 per line, 5 lines
  // and bets of 10, 50, 100 and 200, lastBet is 100 and the match gives betIndex 2.
  const std::int64_t lastBet = std::int64_t{ui->betsPerLine} * state.LinesOfLastPlay();
  const auto match = std::find(bets.begin() + state.minBetIndex(), bets.end(), lastBet);
  if (match == bets.end()) return;
  // betIndex counts from 0, unlike the positions that AreUsable checks.
  state.betIndex = static_cast<int>(match - bets.begin());
  state.bet = *match;
}

}  // namespace zerrow
