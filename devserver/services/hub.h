#pragma once

#include <map>
#include <string>
#include <vector>

#include "devserver/calendar.h"
#include "devserver/wire.h"

namespace devserver {

// The server end of the challenges hub: classic SignalR, protocol 1.5, long polling. Connections
// live in memory only, so a restart makes every client negotiate again.
class Hub {
 public:
  // `action` is the segment after "/signalr"; `parameters` join the query and the form body.
  Reply Handle(const std::string& action, Parameters parameters, Time now);

  // Calls a client method on every connection of the player.
  void Call(const std::string& playerCode, const char* method, Json arguments);

  void DropConnections() { _connections.clear(); }

 private:
  struct Connection {
    std::string playerCode;
    Time lastHeard;
    std::vector<Json> calls = {};  // A cursor is how many of these the client has had.
  };

  Reply Negotiate(Parameters& parameters, Time now);

  std::map<std::string, Connection> _connections;  // By token.
  int _negotiated = 0;
};

}  // namespace devserver
