#pragma once

#include "devserver/player.h"
#include "devserver/wire.h"

namespace devserver {

// The products. An offer runs on a player's first day and on every other day after it.
Json StoreRecord(const Player& player, Time now);

Json BeginPurchase(Player& player, const Json& body);

// Pays each transaction once. The client does not credit a restored purchase, so that one is paid
// through a notification. There is no real store to ask, so any well-formed receipt is believed.
Json ValidatePurchase(Player& player, const Json& body, Time now);

// Where the cross-selling offer leads, in place of the sibling game's page in a real store.
Reply StorePage();

}  // namespace devserver
