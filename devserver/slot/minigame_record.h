#pragma once

#include "devserver/slot/machine_state.h"
#include "devserver/wire.h"

namespace devserver {

// A draw in the shape that its minigame reads.
Json MinigameRecord(const MinigameDraw& draw, int bet);

// The pick in the payload that the minigame sends, in the form that PickedCards takes.
std::vector<int> ReadPick(const std::string& minigameId, const Json& payload);

// The gang of every bet.
Json WantedBoardRecord(const MachineState& machine);

}  // namespace devserver
