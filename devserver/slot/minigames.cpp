/*
 * Deals the minigames and settles what is won in them. AwardMinigame draws the cards up front and
 * puts them in the result; a draw that already names its winner is paid at once, and any other is
 * stored in the machine as the open feature. Later PickedCards turns the player's pick into cards,
 * or RandomlyPickedCards picks for them, and PayCards pays those. The cards are fixed before the
 * player chooses, so a pick is checked only against the stored draw.
 */
#include "devserver/slot/minigames.h"

#include <algorithm>
#include <span>

#include "devserver/settings.h"

namespace devserver {
namespace {

constexpr Weighted<Outcome> kLeftMinigames[] = {{Outcome::Gallery, 1}, {Outcome::Parade, 1}};
// The weights add up to 6, so Badges and FixedBadge together come as often as CrossFire or Wanted.
constexpr Weighted<Outcome> kRightMinigames[] = {
    {Outcome::CrossFire, 2}, {Outcome::Badges, 1}, {Outcome::FixedBadge, 1}, {Outcome::Wanted, 2}};

constexpr int kFreeBullets = 3;
constexpr int kMostSavedBullets = 3;
constexpr int kMostBulletsOnACard = 2;
constexpr int kGalleryColumns = 3;
// Enough for every shot at one column, which holds one card of bullets like the others.
constexpr int kGalleryCards =
    kFreeBullets + kMostSavedBullets + kGalleryColumns * kMostBulletsOnACard;
constexpr int kCrossFireTargets = 5;

// Prizes are in bets here, and in coins and bonos once dealt.
constexpr Card kDonuts[] = {{.coins = 2},
                            {.coins = 10},
                            {.bonos = 4},
                            {.coins = 3},
                            {.coins = 1, .mark = Mark::Footprint},
                            {.bonos = 2, .mark = Mark::Fingerprint}};
constexpr Card kSuspects[] = {{.coins = 2},  {.coins = 3},  {.coins = 5}, {.coins = 8},
                              {.coins = 12}, {.coins = 20}, {.bonos = 4}, {.bonos = 6}};
constexpr Card kBadges[] = {{.coins = 5}, {.coins = 10}, {.coins = 20}, {.coins = 40}};
constexpr Card kGang[kGangSize] = {
    {.coins = 40}, {.coins = 15}, {.coins = 10}, {.bonos = 8}, {.bonos = 6}};
// The weights add up to 100 and read as percentages, before one card of each column is replaced by
// bullets.
constexpr Weighted<Card> kGalleryTargets[] = {{{.coins = 1}, 50}, {{.coins = 2}, 22},
                                              {{.coins = 5}, 6},  {{.coins = 25}, 1},
                                              {{.bonos = 1}, 13}, {{.bonos = 2}, 8}};
constexpr int kSurprisePercent = 25;
constexpr Weighted<int> kCrossFireCharacters[] = {{0, 22}, {1, 22}, {2, 20}, {3, 12},
                                                  {4, 8},  {5, 8},  {6, 8}};

// The division is whole, so a bet that is not a multiple of kBonoCoins loses the remainder in
// bonos. Bullets and marks do not scale.
Card AtBet(Card card, int bet) {
  card.coins *= bet;
  card.bonos *= bet / kBonoCoins;
  return card;
}

Cards AtBet(std::span<const Card> deck, int bet) {
  Cards cards;
  for (const Card& card : deck) cards.push_back(AtBet(card, bet));
  return cards;
}

MinigameDraw Deal(Play& play, const char* id, std::span<const Card> deck) {
  Cards cards = AtBet(deck, play.bet());
  play.chance.Shuffle(cards);
  return {.id = id, .rows = {std::move(cards)}};
}

MinigameDraw DrawDonuts(Play& play) {
  MinigameDraw draw = Deal(play, kDonutsId, kDonuts);
  // Half the time the two marks change places, so either can come with coins or with bonos, and
  // there is still one of each.
  if (play.chance.Percent(50)) {
    for (Card& donut : draw.rows.front()) {
      if (donut.mark == Mark::None) continue;
      donut.mark = donut.mark == Mark::Footprint ? Mark::Fingerprint : Mark::Footprint;
    }
  }
  return draw;
}

// The bullets saved on the reels are extra shots.
int LoadBullets(Play& play) {
  // With 5 saved, 3 are loaded for 6 shots and 2 stay for a later game.
  const int saved = std::min(play.machine.bullets, kMostSavedBullets);
  play.machine.bullets -= saved;
  return kFreeBullets + saved;
}

MinigameDraw DrawGallery(Play& play) {
  MinigameDraw draw = {.id = kGalleryId, .bullets = LoadBullets(play)};
  draw.rows.assign(kGalleryColumns, Cards(kGalleryCards));
  for (Cards& column : draw.rows) {
    for (Card& card : column) card = AtBet(play.chance.Draw(kGalleryTargets), play.bet());
    const int bullets = 1 + play.chance.Below(kMostBulletsOnACard);
    // Lands among the first 6 of the 12 cards and replaces a target already dealt. `surprise` is
    // set afterwards because this assignment would clear it.
    column[play.chance.Below(kGalleryCards / 2)] = {.bullets = bullets};
    for (Card& card : column) card.surprise = play.chance.Percent(kSurprisePercent);
  }
  return draw;
}

MinigameDraw DrawCrossFire(Play& play) {
  MinigameDraw draw = {.id = kCrossFireId, .bullets = LoadBullets(play)};
  draw.rows.assign(draw.bullets, Cards(kCrossFireTargets));
  for (Cards& turn : draw.rows) {
    for (Card& target : turn) {
      target.character = play.chance.Draw(kCrossFireCharacters);
      // A character beyond the table keeps 0 coins: it can be hit but pays nothing.
      if (target.character < std::ssize(kCrossFireBets)) {
        target.coins = play.Bets(kCrossFireBets[target.character]);
      }
    }
  }
  return draw;
}

MinigameDraw DrawFixedBadge(Play& play) {
  MinigameDraw draw = Deal(play, kBadgesId, kBadges);
  // The cards are shuffled, so the first is a random one.
  draw.chosen = 0;
  return draw;
}

// Catches a member who is still free; the boss takes the gang with him, and a new one is wanted.
MinigameDraw DrawWanted(Play& play, bool catchBoss) {
  auto& arrested = play.machine.arrested[play.bet()];
  int caught = kBoss;
  if (!catchBoss) {
    // Ends because the boss is never left arrested: catching him clears the gang, so at least one
    // member is free. A bet seen for the first time starts with nobody arrested.
    do {
      caught = play.chance.Below(kGangSize);
    } while (arrested[caught]);
  }
  arrested[caught] = true;
  if (caught == kBoss) arrested = {};
  return {.id = kWantedId, .rows = {GangPrizes(play.bet())}, .chosen = caught};
}

MinigameDraw Draw(Play& play, Outcome which) {
  switch (which) {
    case Outcome::Donuts:
      return DrawDonuts(play);
    case Outcome::Gallery:
      return DrawGallery(play);
    case Outcome::Parade:
      return Deal(play, kParadeId, kSuspects);
    case Outcome::CrossFire:
      return DrawCrossFire(play);
    case Outcome::Badges:
      return Deal(play, kBadgesId, kBadges);
    case Outcome::FixedBadge:
      return DrawFixedBadge(play);
    case Outcome::Wanted:
    case Outcome::WantedBoss:
      return DrawWanted(play, which == Outcome::WantedBoss);
    default:
      // Any other outcome means a random minigame of the current side. The tables hold only
      // outcomes with a case above, so this recurses once.
      return Draw(play, play.machine.game == Game::TopLeft ? play.chance.Draw(kLeftMinigames)
                                                           : play.chance.Draw(kRightMinigames));
  }
}

// Of the shuffled suspects, only those in the line-up can be picked.
int Choices(const MinigameDraw& draw) {
  return draw.id == kParadeId ? kLineupPlaces : std::ssize(draw.rows.front());
}

// The bullets left after the first `taken[c]` shots at each column c, whatever their order.
int BulletsLeft(const MinigameDraw& draw, const std::array<int, kGalleryColumns>& taken) {
  int bullets = draw.bullets;
  for (int column = 0; column < kGalleryColumns; ++column) {
    // A shot costs one bullet and gives those on its card, so a card with 2 adds 1 net.
    for (int card = 0; card < taken[column]; ++card) bullets += draw.rows[column][card].bullets - 1;
  }
  return bullets;
}

// The shots must use up exactly the bullets given and won, in an order that could be played: the
// game ends when the bullets run out, so a bullet card behind that point cannot have been reached.
std::optional<Cards> GalleryCards(const MinigameDraw& draw, const std::vector<int>& shots) {
  constexpr int kSide = kGalleryCards + 1;
  for (int column = 0; column < kGalleryColumns; ++column) {
    if (shots[column] < 0 || shots[column] > kGalleryCards) return std::nullopt;
  }
  const std::array<int, kGalleryColumns> all{shots[0], shots[1], shots[2]};
  // With 3 bullets and a 1-bullet card fourth in column 0, four shots there come to 3 - 4 + 1 = 0.
  // That passes here, yet the bullets run out after the third shot, so the walk below rejects it.
  if (BulletsLeft(draw, all) != 0) return std::nullopt;

  // Which counts of shots per column can be reached with a bullet in hand for every shot.
  std::vector<bool> reached(kSide * kSide * kSide);
  reached[0] = true;
  const auto index = [](const std::array<int, kGalleryColumns>& at) {
    return (at[0] * kSide + at[1]) * kSide + at[2];
  };
  std::array<int, kGalleryColumns> at{};
  // A shot only raises a count, so going upwards visits a position after everything that leads to
  // it, and one pass is enough.
  for (at[0] = 0; at[0] <= all[0]; ++at[0]) {
    for (at[1] = 0; at[1] <= all[1]; ++at[1]) {
      for (at[2] = 0; at[2] <= all[2]; ++at[2]) {
        if (!reached[index(at)] || BulletsLeft(draw, at) < 1) continue;
        for (int column = 0; column < kGalleryColumns; ++column) {
          if (at[column] == all[column]) continue;
          std::array<int, kGalleryColumns> next = at;
          ++next[column];
          reached[index(next)] = true;
        }
      }
    }
  }
  if (!reached[index(all)]) return std::nullopt;

  Cards hit;
  for (int column = 0; column < kGalleryColumns; ++column) {
    hit.insert(hit.end(), draw.rows[column].begin(), draw.rows[column].begin() + shots[column]);
  }
  return hit;
}

}  // namespace

Cards GangPrizes(int bet) { return AtBet(kGang, bet); }

void AwardMinigame(Play& play, Outcome which) {
  const MinigameDraw& draw = play.result.minigame.emplace(Draw(play, which));
  play.Count(Goal::Minigames);
  if (draw.chosen >= 0) return PayCards(play, {draw.rows.front()[draw.chosen]});
  play.machine.open = Feature::Minigame;
  play.machine.minigame = draw;
}

std::optional<Cards> PickedCards(const MinigameDraw& draw, const std::vector<int>& pick) {
  if (pick.size() != draw.rows.size()) return std::nullopt;
  if (draw.id == kGalleryId) return GalleryCards(draw, pick);
  Cards cards;
  for (std::size_t row = 0; row < pick.size(); ++row) {
    if (pick[row] < 0 || pick[row] >= Choices(draw)) return std::nullopt;
    cards.push_back(draw.rows[row][pick[row]]);
  }
  return cards;
}

Cards RandomlyPickedCards(const MinigameDraw& draw, Chance& chance) {
  std::vector<int> pick(draw.rows.size());
  if (draw.id == kGalleryId) {
    // Plays shot by shot, so the counts form a valid pick and value() below has something to
    // return. At most 3 + 3 + 3 * 2 = 12 shots are fired, so even if they fall in one column the
    // index stays within its 12 cards.
    for (int bullets = draw.bullets; bullets > 0; --bullets) {
      const int column = chance.Below(kGalleryColumns);
      bullets += draw.rows[column][pick[column]++].bullets;
    }
  } else {
    for (int& index : pick) index = chance.Below(Choices(draw));
  }
  return PickedCards(draw, pick).value();
}

// Bullets on a card are not paid here: they have already been spent as shots. What WinMarks
// returns joins the coins of the cards in one payment.
void PayCards(Play& play, const Cards& cards) {
  int coins = 0;
  for (const Card& card : cards) {
    coins += card.coins;
    play.WinBonos(card.bonos);
    if (card.mark != Mark::None) coins += play.WinMarks(card.mark, 1);
  }
  play.WinCoins(coins);
}

}  // namespace devserver
