#pragma once

#include "devserver/player.h"
#include "devserver/wire.h"

// The challenge service: one mission a day (UTC), of five challenges.
namespace devserver {

// Moves on to today's mission, unless the last one still has rewards to collect. Play does not
// count until then.
void RenewMission(Player& player, Time now);

// A past mission is sent while it has rewards, and once more after the last has been collected:
// the client shows it emptied before it asks for the next.
Json FetchMission(Player& player, Time now);

// Both return whether a challenge was finished by it.
bool Advance(Player& player, Goal goal, int times, Time now);
bool Finish(Challenge& challenge);

// The number on the client's mission badge.
int RewardsWaiting(const Mission& mission);
bool HasEnded(const Mission& mission, Time now);

// Each reward is paid once; asking again is answered like the first time.
void CollectChallenge(Player& player, const std::string& missionId, int index, Time now);
void CollectMission(Player& player, const std::string& missionId, Time now);

}  // namespace devserver
