/*
 * Builds three columns of cards from the draw and plays a shot for each accepted click until the
 * bullets or the cards run out. Click tallies the shot in `_rowChoices`, and AnimatingShoot takes
 * it through the aim, the hit, the prize and the slide. `shootsReceived` names the front card
 * until SlideColumn raises it, so steps that need the card just shot must come earlier or hold on
 * to it. The idle highlights blink in a routine of their own, which a shot holds back through
 * `_canFlickerIdleItems`.
 */
#include "minigames/galeria_de_tiro_manager.h"

#include <algorithm>
#include <limits>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "platform/runtime/frame.h"
#include "shell/odometer_manager.h"

namespace zerrow {
namespace {

// A turn of another type leaves its card's text as it was, and its shot adds no prize.
enum PrizeType { kCoins, kBonos, kBullets };

constexpr float kColumnDropGap = 0.25f;
constexpr float kColumnDropSeconds = 1;
constexpr float kRollSeconds = 0.4f;
constexpr float kPrizePause = 0.25f;
constexpr float kSurprisePause = 0.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideSettleSeconds = 0.35f;
// Bullets are counted aloud one by one, so an absurd prize would hold the game up for ever.
constexpr int kMostBulletsCounted = 30;

Image& HighlightOf(const SingleItem& card) { return *card.node().child(0).Get<Image>(); }
Image& HoleOf(const SingleItem& card) { return *card.node().child(2).Get<Image>(); }
Image& ShadeOf(const SingleItem& card) { return *card.node().child(3).Get<Image>(); }

}  // namespace

bool GaleriaDeTiroManager::SetData() {
  _turns = ReadTurns<std::vector<GaleriaDeTiroTurns>>();
  // Gives a column without turns an empty list and drops surplus columns, so `_turns[row]` exists
  // for each row.
  _turns.resize(kColumns);
  balasText->SetText(std::to_string(_playResult.bullets));
  for (int row = 0; row < kColumns; ++row) BuildColumn(row);
  LightFrontCards();
  SetPickOpen(false);
  return CanShoot();
}

void GaleriaDeTiroManager::BuildColumn(int row) {
  for (int turn = 0; turn < std::ssize(_turns[row]); ++turn) {
    Node& card = _itemTemplate.Instantiate(rows[row].row);
    // Turns 0, 1 and 2 stand at -450, 0 and 450. Each slide lowers the column by 450, which brings
    // the next card to where the first one stood.
    card.localPosition.y = kCardSpacing * static_cast<float>(turn - 1);
    SingleItem* item = rows[row].items.emplace_back(card.Get<SingleItem>());
    // The prize stays hidden until HitFrontCard writes the real text.
    if (_turns[row][turn].isSurprise) {
      item->text->SetText("?");
    } else {
      SetItemText(row, turn);
    }
  }
}

void GaleriaDeTiroManager::SetItemText(int row, int numTurn) {
  const GaleriaDeTiroTurns& prize = _turns[row][numTurn];
  Label& label = *rows[row].items[numTurn]->text;
  if (prize.type == kBullets) {
    TMP_Manager::UpdateFont(label, _tmpBalas);
    label.SetText(Brelix::IntToFormatString(prize.value) + "\nBALAS");
  } else if (prize.type == kBonos) {
    TMP_Manager::UpdateFont(label, _tmpBonosOn);
    label.SetText(BonosText(prize.value) + "\nBONOS");
  } else if (prize.type == kCoins) {
    ShowPrize(label, prize.value, false);
  }
}

// Shades the cards that are still to come behind each column's front card. Those already shot
// are put away.
void GaleriaDeTiroManager::LightFrontCards() {
  for (const GaleriaRow& column : rows) {
    for (int card = 0; card < std::ssize(column.items); ++card) {
      ShadeOf(*column.items[card]).SetEnabled(card > column.shootsReceived);
    }
  }
}

Routine GaleriaDeTiroManager::PlayIntroAnimation() {
  FadeInInstructions();
  SoundCue::Play(_ac_v_GaleriaDeTiro);
  StartMusic(_ac_t_GaleriaLoop);
  // The drops overlap: they begin at 0.25, 0.5 and 0.75 seconds and last one second each. The wait
  // after the loop runs from the start of the last one, so the pick opens once all three have
  // landed.
  for (GaleriaRow& column : rows) {
    co_await WaitSeconds(kColumnDropGap);
    MoveLocalY(*column.row, 0, kColumnDropSeconds);
  }
  co_await WaitSeconds(kColumnDropSeconds);
  StartRoutine(IdleHandAnimation());
  StartRoutine(IdleItemsAnimation());
  SetPickOpen(true);
}

Routine GaleriaDeTiroManager::IdleItemsAnimation() {
  while (!_isfinished) {
    for (int row = 0; row < kColumns; ++row) {
      if (const SingleItem* card = FrontCard(row)) {
        HighlightOf(*card).SetEnabled(!HighlightOf(*card).enabled());
      }
    }
    co_await WaitSeconds(itemIdleflickerTime);
    // A shot holds the loop here, so that the hit card's blink is the only one.
    co_await WaitUntil([this] { return _canFlickerIdleItems; });
  }
}

void GaleriaDeTiroManager::SetPickOpen(bool open) {
  _isAnimating = !open;
  // A column with no cards left stays disabled even when the pick opens.
  for (int row = 0; row < kColumns; ++row) rows[row].button->interactable = open && FrontCard(row);
}

void GaleriaDeTiroManager::Click(int row) {
  if (_isAnimating || _playResult.bullets <= 0 || !FrontCard(row)) return;
  ++_rowChoices[row];
  StartRoutine(AnimatingShoot(row));
}

Routine GaleriaDeTiroManager::AnimatingShoot(int row) {
  // Held from the start, because SlideColumn moves the front on to the next card while SetItem
  // still has to put this one away.
  SingleItem& card = *FrontCard(row);
  const GaleriaDeTiroTurns prize = _turns[row][rows[row].shootsReceived];
  const auto pose = static_cast<Pose>(row);
  SetPickOpen(false);
  _isShooting = true;

  co_await Aim(&card.node(), pose);
  HitFrontCard(row);
  Play(_ac_fx_disparo);
  co_await Fire(pose);
  co_await _aSource.UntilOver();
  Play(_ac_fx_recargaBala);
  // Comes before the prize, since WinBullets adds to the count it finds.
  SpendBullet();

  if (prize.type == kBullets) co_await WinBullets(prize.value);
  if (prize.type == kBonos) co_await WinBonos(prize.value);
  if (prize.type == kCoins) co_await WinCoins(prize.value);
  co_await WaitSeconds(kPrizePause);
  if (prize.isSurprise) co_await WaitSeconds(kSurprisePause);
  co_await SlideColumn(row);

  // Tested after the prize, so that bullets won by the last shot keep the game going, and after
  // the slide, so that a column just emptied no longer counts.
  if (!CanShoot()) {
    co_await PlayEndAnimation(_rowChoices, _ac_t_GaleriaLoopEnd);
    co_return;
  }
  SetItem(row, card);
  _canFlickerIdleItems = true;
  _isShooting = false;
  SetPickOpen(true);
}

void GaleriaDeTiroManager::HitFrontCard(int row) {
  const SingleItem& card = *FrontCard(row);
  Image& hole = HoleOf(card);
  hole.node().localPosition = {Random::Range(holeMinPosition.x, holeMaxPosition.x),
                               Random::Range(holeMinPosition.y, holeMaxPosition.y)};
  hole.SetEnabled(true);
  SetItemText(row, rows[row].shootsReceived);

  // The idle loop stops where it is, perhaps with the highlights lit, so they are put out here as
  // well.
  _canFlickerIdleItems = false;
  for (int column = 0; column < kColumns; ++column) {
    if (const SingleItem* front = FrontCard(column)) HighlightOf(*front).SetEnabled(false);
  }
  // Not awaited: the card blinks while the shot is fired.
  StartRoutine(FlickerPrize(&HighlightOf(card)));
}

Routine GaleriaDeTiroManager::FlickerPrize(Image* highlight) {
  co_await Blink(highlight, FlickerTimes, FlickerSpeed);
  // The blink ends lit, and once the column slides this card is no longer a front card that the
  // idle loop would toggle.
  highlight->SetEnabled(false);
}

// Lets the reload finish first.
Routine GaleriaDeTiroManager::Announce(AudioClip voice) {
  co_await _aSource.UntilOver();
  co_await PlayToEnd(voice);
}

Routine GaleriaDeTiroManager::WinBullets(int bullets) {
  co_await Announce(_ac_v_MasBalas);
  const int before = _playResult.bullets;
  // A negative prize counts as none, and the sum cannot pass the largest int.
  const int won = std::clamp(bullets, 0, std::numeric_limits<int>::max() - before);
  // With 4 bullets left and 50 won, the counter starts at 4 + 50 - 30 = 24 and runs to 54. With 5
  // won it starts at 4 and runs to 9.
  co_await OdometerManager::instance().IndividualOdometerNSounds(
      balasText, before + won - std::min(won, kMostBulletsCounted), before + won, true,
      _ac_fx_recargaBala);
  _playResult.bullets += won;
}

Routine GaleriaDeTiroManager::WinBonos(int amount) {
  co_await Announce(_ac_v_Bonos);
  // The running total is in bonos, while the prize arrives in coins.
  const std::int64_t total = finalBonosPrice + ToBonos(amount);
  co_await OdometerManager::instance().IndividualOdometer(acumulatedBonosText, finalBonosPrice,
                                                          total, kRollSeconds, true, _ac_fx_bonos);
  finalBonosPrice = total;
}

Routine GaleriaDeTiroManager::WinCoins(int amount) {
  const std::int64_t bet = GameManager::instance().gameStatus.bet;
  // With a bet of 20 and the threshold at 25, a prize of 500 coins is enough for the voice.
  if (amount >= buenaPunteriaThresholdMultiplier * bet) co_await Announce(_ac_v_BuenaPunteria);
  co_await OdometerManager::instance().IndividualOdometer(acumulatedPrizeText, finalMoneyPrice,
                                                          finalMoneyPrice + amount, kRollSeconds);
  finalMoneyPrice += amount;
}

Routine GaleriaDeTiroManager::SlideColumn(int row) {
  Node& column = *rows[row].row;
  // Raised before the shading is redone, so that the next card is already lit as it slides in.
  ++rows[row].shootsReceived;
  LightFrontCards();
  // The target is reckoned from where the column stands now, so it must be at rest: starting in
  // mid-slide would leave it out of step with the cards.
  MoveLocalY(column, column.localPosition.y - kCardSpacing, kSlideSeconds);
  co_await LowerHand();
  co_await WaitSeconds(kSlideSettleSeconds);
}

// Puts a shot card away, hidden behind the last of its column.
void GaleriaDeTiroManager::SetItem(int row, SingleItem& card) {
  // In a column of four, card 0 goes from -450 to 1350, one place beyond card 3 at 900. It stays
  // in `items`, so the indexes still match the turns.
  card.node().localPosition.y += kCardSpacing * static_cast<float>(rows[row].items.size());
  card.text->SetEnabled(false);
  card.sprite->SetEnabled(false);
  HoleOf(card).SetEnabled(false);
}

SingleItem* GaleriaDeTiroManager::FrontCard(int row) const {
  const GaleriaRow& column = rows[row];
  return column.shootsReceived < std::ssize(column.items) ? column.items[column.shootsReceived]
                                                          : nullptr;
}

bool GaleriaDeTiroManager::CanShoot() const {
  // The columns are written out one by one, so a change to kColumns has to reach this line too.
  return _playResult.bullets > 0 && (FrontCard(0) || FrontCard(1) || FrontCard(2));
}

}  // namespace zerrow
