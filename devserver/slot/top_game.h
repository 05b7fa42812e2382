#pragma once

#include "devserver/slot/outcome.h"
#include "devserver/slot/play.h"

// The two 3x3 games of five lines. They differ in their small prizes and their minigames.
namespace devserver::top {

inline constexpr int kLines = 5;

// False for what the client cannot show in the present state of that game's fixed wild.
bool CanBring(const MachineState& machine, Game game, Outcome outcome);

Outcome DrawOutcome(Play& play);
void Spin(Play& play, Outcome outcome);

bool IsFigure(int id);
// Brings what three figures on the centre row stand for.
void SpinTo(Play& play, const PerReel& centreRow);

}  // namespace devserver::top
