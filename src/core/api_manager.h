#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "core/api_commands.h"
#include "core/play_result.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"
#include "platform/services/clock.h"
#include "platform/services/http_client.h"
#include "platform/services/json_fields.h"

namespace zerrow {

struct UserAgent {
  std::string IP;
  std::string OS;
  std::string Device;
  JSON_FIELDS(IP, OS, Device)
};

// The road to the backend and the challenge service. It sends a request, turns a failure into a
// popup, and hands a usable reply to the handler of the request's kind. Sends may overlap: each
// keeps its own kind, data and reply.
class APIManager final : public Object {
 public:
  // What a reply is for.
  enum class API_METHOD {
    COLLECT_CHALLENGE,
    COLLECT_MISSION,
    DELETE_NOTIFICATION,
    GET_CHALLENGES,
    GET_INIT_STATUS,
    GET_PLAY_RESULT,
    GET_RECURRING,
    GET_REFRESH_STATUS,
    GET_SETTINGS,
    GET_STATUS,
    PURCHASE_TOKEN,
    VALIDATE_PURCHASE,
    VALIDATE_VIDEOADSTATE,
    FORGET_IT,
    PING,
  };
  using enum API_METHOD;

  // A value for the handler: the challenge's index, the claimed notification's id, or `true` on the
  // start-up GET_CHALLENGES.
  using Data = std::variant<std::monostate, bool, int, std::string>;

  // The connect and total time-outs, in seconds.
  static constexpr double _ConnectionTS = 4;
  static constexpr double _TimeOutTS = 10;

  // False from a send until a reply has been handled and no other is awaited; after a play, until
  // SendToServerTrue. Sending does not check it.
  bool CanSendToServer = true;
  // A play (tirada) result has been applied and waits for the slot to stage it.
  bool tiradaIsReady = false;
  // The last notification's claim was answered with an error. Its popup then closes without paying,
  // and the server offers the reward again with the next status.
  bool claimWasRefused = false;
  bool canDeleteChallengeStatus = false;
  bool challengesNotWorking = false;
  UserAgent userAgent;
  std::string userAgentString;
  std::string androidSecureIdentifier;  // The device's "android_id".

  APIManager();

  // Ends when the reply has been handled. If the request fails it never ends, and what waits for
  // it stays where it is until the popup's retry reloads the game. A failed GET_CHALLENGES is the
  // exception: it ends, with nothing handled.
  Routine SendToServer(GameRequest gameRequest, API_METHOD requestMethodName, Data data = {});
  // The same for a caller that must get over a failure: it always ends, and says how in `handled`,
  // which has to outlive it.
  Routine TrySendToServer(GameRequest gameRequest, API_METHOD requestMethodName, bool* handled,
                          Data data = {});

  // Frees the client once a play has been staged.
  void SendToServerTrue();
  bool IsHeldByPlay() const { return _play != nullptr; }
  // For a reload: the open play's reply is never staged, and the next one handled frees the client.
  void AbandonPlay();

  // The date of the last usable reply; the device's while there is none or it has no date.
  DateTime GetServerTime() const;
  static DateTime DateOf(const HttpResponse& reply);
  const std::string& GetApplicationVersion();

  // The last step of the start-up chain.
  void SetDefaultBetValues();
  // The last play's bet wins over the default one.
  void SetInitialBet();

 private:
  // One send, shared by its routine and its completion callback.
  struct Exchange {
    // Dropped: over with nothing handled, and nothing for the player to retry.
    enum class State { Waiting, Answered, Handled, Dropped, Failed };

    API_METHOD _requestMethodName;
    Data AdditionalData;
    State state = State::Waiting;
    HttpResponse reply = {};

    bool HasAdditionalData() const { return AdditionalData.index() != 0; }
    bool IsOpen() const { return state == State::Waiting || state == State::Answered; }
  };
  class DropOnExit;

  Routine Transact(GameRequest gameRequest, API_METHOD kind, Data data, bool* handled);
  std::shared_ptr<Exchange> Begin(GameRequest gameRequest, API_METHOD kind, Data data);
  HttpRequest BuildRequest(GameRequest gameRequest);
  void ProcessRequestResponse(Exchange& exchange, const HttpResponse& response);
  void ReportChallengesFailure(const Exchange& exchange);
  void Close(Exchange& exchange, Exchange::State outcome);

  // Handlers, in api_manager_replies.cpp. ProcessRequest is false when the request counts as
  // failed.
  bool ProcessRequest(const Exchange& exchange);
  void GetSettings(const HttpResponse& reply);
  void GetStatus(const HttpResponse& reply);
  void RefreshStatus(const HttpResponse& reply);
  void GetInitStatus(const HttpResponse& reply);
  bool GetPlayResult(const HttpResponse& reply);
  void ApplyPlay(SlotPlayResult result);
  void ProcessClaim(const HttpResponse& reply, const std::string* idNotification);
  bool GetRecurring(const HttpResponse& reply);
  void ProcessPurchaseToken(const HttpResponse& reply);
  bool ProcessValidateProduct(const HttpResponse& reply);
  void ReportUnusable(const char* eventName, const HttpResponse& reply);

  std::optional<HttpResponse> _serverResponse;
  TestPlayResult _testPlayResult;          // Whether the last play reply ended its play.
  SlotPlayResultBase _slotPlayResultTemp;  // The last one that did, in full.
  int _openExchanges = 0;
  std::shared_ptr<Exchange> _play;  // The play that holds the client.
  std::string _appVersion;
  std::string _osVersion;
};

using API_METHOD = APIManager::API_METHOD;

const char* ToString(API_METHOD kind);

}  // namespace zerrow
