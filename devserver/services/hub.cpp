/*
 * Serves a hub by long polling. Negotiate creates a connection and its token, and the other
 * requests, ping aside, must bring that token back. Call appends to the log of each of a player's
 * connections, and poll or reconnect returns what lies past the client's cursor. A log is not
 * trimmed while its connection lives, which is what lets a cursor be a plain index.
 */
#include "devserver/services/hub.h"

#include <fmt/core.h>

namespace devserver {
namespace {

constexpr char kHubName[] = "ChallengesHub";
constexpr char kProtocol[] = "1.5";
constexpr Time kForgetAfter = 5 * kMinute;

bool AsksForOurHub(const std::string& connectionData) {
  // Text that does not parse gives a discarded value, which is no array, so it is refused like a
  // wrong hub name.
  const Json hubs = Json::parse(connectionData, nullptr, /*allow_exceptions=*/false);
  return hubs.is_array() && std::ranges::any_of(hubs, [](const Json& hub) {
           return EqualsWithoutCase(ReadText(hub, "name"), kHubName);
         });
}

// With three calls logged, cursor 1 brings the last two and the new cursor "3". Asking again with
// 1 repeats them, so a lost reply loses no call.
Reply CallsAfter(const std::vector<Json>& calls, int cursor) {
  if (cursor < 0 || cursor > std::ssize(calls)) throw BadRequest("no such message id");
  Reply reply = JsonReply({{"C", std::to_string(calls.size())},
                           {"M", std::vector(calls.begin() + cursor, calls.end())}});
  reply.quiet = cursor == std::ssize(calls);
  return reply;
}

}  // namespace

Reply Hub::Handle(const std::string& action, Parameters parameters, Time now) {
  if (action == "ping") return JsonReply({{"Response", "pong"}});
  if (action == "negotiate") return Negotiate(parameters, now);

  const auto found = _connections.find(parameters["connectionToken"]);
  if (found == _connections.end()) throw BadRequest("unknown connection token");
  if (parameters["transport"] != "longPolling") throw BadRequest("only long polling is served");
  Connection& connection = found->second;
  connection.lastHeard = now;

  if (action == "connect") return JsonReply({{"C", "0"}, {"S", 1}, {"M", Json::array()}});
  if (action == "start") return JsonReply({{"Response", "started"}});
  if (action == "poll" || action == "reconnect") {
    return CallsAfter(connection.calls, ParseInt(parameters["messageId"]));
  }
  if (action != "abort") throw NotFound("no such hub request");
  _connections.erase(found);
  return {};
}

void Hub::Call(const std::string& playerCode, const char* method, Json arguments) {
  for (auto& [token, connection] : _connections) {
    if (connection.playerCode != playerCode) continue;
    connection.calls.push_back({{"H", kHubName}, {"M", method}, {"A", arguments}});
  }
}

Reply Hub::Negotiate(Parameters& parameters, Time now) {
  if (!AsksForOurHub(parameters["connectionData"])) throw BadRequest("no such hub");
  // Silent connections are dropped only when someone negotiates, so until then a late client can
  // still resume.
  std::erase_if(_connections,
                [=](const auto& entry) { return now > entry.second.lastHeard + kForgetAfter; });

  // The counter keeps tokens apart when two clients negotiate at the same time value.
  const std::string id = fmt::format("{}-{}", now, ++_negotiated);
  // Like a real token it has characters that a client must escape.
  const std::string token = "+/" + id + "=";
  _connections[token] = {.playerCode = parameters["name"], .lastHeard = now};
  return JsonReply({{"Url", "/signalr"},
                    {"ConnectionToken", token},
                    {"ConnectionId", id},
                    {"ProtocolVersion", kProtocol},
                    {"TryWebSockets", false},
                    {"KeepAliveTimeout", 20.0},
                    {"DisconnectTimeout", 30.0},
                    {"ConnectionTimeout", 110.0},
                    {"TransportConnectTimeout", 5.0},
                    {"LongPollDelay", 0.0}});
}

}  // namespace devserver
