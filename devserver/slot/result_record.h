#pragma once

#include "devserver/slot/play.h"
#include "devserver/wire.h"

namespace devserver {

// Names the last play, and so whatever it left open.
std::string PlayId(const Player& player);

// A play as the client reads it: what it brought, and the machine's whole standing state.
Json ResultRecord(const Player& player, const Result& result);

}  // namespace devserver
