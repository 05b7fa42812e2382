#pragma once

#include <array>
#include <optional>

#include "devserver/slot/outcome.h"
#include "devserver/slot/play.h"

namespace devserver {

inline constexpr char kDonutsId[] = "donutMinigame";
inline constexpr char kGalleryId[] = "shootingGalleryMinigame";
inline constexpr char kParadeId[] = "identityParadeMinigame";
inline constexpr char kCrossFireId[] = "crossFireMinigame";
inline constexpr char kBadgesId[] = "theBadgesMinigame";
inline constexpr char kWantedId[] = "wantedMinigame";

inline constexpr int kLineupPlaces = 5;  // The first of the parade's suspects.
inline constexpr int kBoss = 0;
inline constexpr std::array kCrossFireBets = {1, 2, 4, 10};  // By character; the others pay none.

// The prizes on the heads of the gang that is wanted at a bet.
Cards GangPrizes(int bet);

// Draws the minigame and waits for its pick, or pays it at once where the client sends none.
void AwardMinigame(Play& play, Outcome which);

// A pick is the shots at each column in the gallery, and otherwise one index for each row.
// Gives the cards that it wins, or nothing when the rules do not allow it.
std::optional<Cards> PickedCards(const MinigameDraw& draw, const std::vector<int>& pick);

// What chance picks for a player who left before picking.
Cards RandomlyPickedCards(const MinigameDraw& draw, Chance& chance);

void PayCards(Play& play, const Cards& cards);

}  // namespace devserver
