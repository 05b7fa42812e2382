/*
 * Translates between the cards of a minigame draw and the JSON its client exchanges.
 * MinigameRecord picks a layout by the draw's id, with helpers that write the cards in the form
 * each layout needs. ReadPick goes the other way, and WantedBoardRecord shows the gangs per bet
 * from the machine's saved arrests.
 */
#include "devserver/slot/minigame_record.h"

#include "devserver/settings.h"
#include "devserver/slot/minigames.h"

namespace devserver {
namespace {

// The numbers go into the records as they are, and Suspect calculates with them, so the order
// matters.
enum PrizeType { kCoinsType, kBonosType, kBulletsType };

PrizeType TypeOf(const Card& card) {
  if (card.bullets > 0) return kBulletsType;
  return card.bonos > 0 ? kBonosType : kCoinsType;
}

// A card of the decks holds one kind of prize, so the sum is that prize; bonos count at their
// worth in coins.
int ValueOf(const Card& card) { return card.coins + card.bonos * kBonoCoins + card.bullets; }

template <typename Items, typename Writer>
Json Each(const Items& items, Writer write) {
  Json records = Json::array();
  for (const auto& item : items) records.push_back(write(item));
  return records;
}

// Also a donut, whose mark makes its type 2 or 3 with coins and 4 or 5 with bonos.
Json Suspect(const Card& card) {
  int type = TypeOf(card);
  if (card.mark != Mark::None) type = 2 + 2 * type + (card.mark == Mark::Fingerprint);
  return {{"chosen", ValueOf(card)}, {"type", type}};
}

Json GalleryColumn(const Cards& cards) {
  return Each(cards, [](const Card& card) -> Json {
    return {{"type", TypeOf(card)}, {"value", ValueOf(card)}, {"isSurprise", card.surprise}};
  });
}

Json CrossFireTurn(const Cards& targets) {
  const auto badGuy = [](const Card& target) -> Json {
    return {{"id", target.character}, {"prize", target.coins}};
  };
  return {{"badGuys", Each(targets, badGuy)}};
}

Json CharacterValues(int bet) {
  Json values;
  for (int id = 0; id < std::ssize(kCrossFireBets); ++id) {
    values[std::to_string(id)] = kCrossFireBets[id] * bet;
  }
  return values;
}

// `badges` is a copy because the won badge is taken out of it. With no badge chosen (-1), the
// selected value is 0 and the whole row is left.
Json Badges(Cards badges, int chosen) {
  int selected = 0;
  if (chosen >= 0) {
    selected = badges[chosen].coins;
    badges.erase(badges.begin() + chosen);
  }
  return {{"selectedBadge", selected}, {"leftBadges", Each(badges, ValueOf)}};
}

Json Gang(int bet, const std::array<bool, kGangSize>& arrested) {
  Json gang = Json::array();
  for (const Card& member : GangPrizes(bet)) {
    // The size is read before the push, so it is the index of the member being added.
    gang.push_back({{"type", TypeOf(member)},
                    {"value", ValueOf(member)},
                    {"isArrested", arrested[gang.size()]}});
  }
  return gang;
}

Json PlayRecord(const MinigameDraw& draw, int bet) {
  const Cards& cards = draw.rows.front();
  if (draw.id == kDonutsId) return {{"turns", Each(cards, Suspect)}};
  if (draw.id == kBadgesId) return Badges(cards, draw.chosen);
  if (draw.id == kGalleryId) {
    return {{"bullets", draw.bullets}, {"turns", Each(draw.rows, GalleryColumn)}};
  }
  if (draw.id == kCrossFireId) {
    return {{"bullets", draw.bullets},
            {"turns", Each(draw.rows, CrossFireTurn)},
            {"charactersValue", CharacterValues(bet)}};
  }
  if (draw.id == kParadeId) {
    return {{"totalSuspects", Each(cards, Suspect)},
            {"finalSuspects", Each(std::span(cards).first(kLineupPlaces), Suspect)}};
  }
  Json wanted = {{"chosen", draw.chosen}};
  // The empty braces write every member as free, just as DrawWanted resets the gang on catching
  // the boss.
  if (draw.chosen == kBoss) wanted["evilMen"] = Gang(bet, {});
  return wanted;
}

}  // namespace

Json MinigameRecord(const MinigameDraw& draw, int bet) {
  return {{"minigameId", draw.id}, {"play", PlayRecord(draw, bet)}};
}

// One number per row of the draw: shots per column for the gallery, a target per turn for the
// cross-fire, and otherwise a single index.
std::vector<int> ReadPick(const std::string& minigameId, const Json& payload) {
  if (minigameId == kGalleryId || minigameId == kCrossFireId) return ReadInts(payload, "chosen");
  return {ReadInt(payload, minigameId == kBadgesId ? "chosen" : "turn")};
}

Json WantedBoardRecord(const MachineState& machine) {
  Json board;
  Json& gangs = board["gangPrizes"];
  for (const int bet : kPlayableBets) {
    const auto gang = machine.arrested.find(bet);
    const bool untouched = gang == machine.arrested.end();
    gangs[std::to_string(bet)] = untouched ? Gang(bet, {}) : Gang(bet, gang->second);
  }
  return board;
}

}  // namespace devserver
