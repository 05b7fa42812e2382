#pragma once

#include "devserver/slot/outcome.h"
#include "devserver/slot/play.h"

// The three-reel game, whose centre row pays.
namespace devserver::bottom {

Outcome DrawOutcome(Play& play);
void Spin(Play& play, Outcome outcome);

bool IsFigure(int id);
void SpinTo(Play& play, const PerReel& centreRow);

// `held` is 1 for each reel that stays; `nudges` is how many figures each reel comes down.
void Hold(Play& play, const PerReel& held);
void Nudge(Play& play, const PerReel& nudges);

}  // namespace devserver::bottom
