#pragma once

#include <optional>

#include "devserver/slot/outcome.h"
#include "devserver/slot/play.h"

// The two gambles. A risked prize goes up, turns into bonos or, now and then, is lost; the odds
// make risking it worth as much as keeping it.
namespace devserver {

void KeepRung(Play& play);
void RiskRung(Play& play, std::optional<GambleResult> forced);

void KeepStake(Play& play);
void RiskStake(Play& play, std::optional<GambleResult> forced);

}  // namespace devserver
