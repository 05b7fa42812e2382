#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "minigames/shooting_minigame.h"
#include "minigames/single_item.h"
#include "platform/runtime/resources.h"
#include "platform/ui/button.h"

namespace zerrow {

// A column of cards.
struct GaleriaRow {
  int shootsReceived = 0;  // also the index of the front card
  Node* row = nullptr;
  Button* button = nullptr;
  std::vector<SingleItem*> items = {};
};

// The shooting gallery. Each bullet takes the front card of one of three columns, and wins coins,
// bonos or more bullets. The pick is the number of shots taken at each column.
//
// A column with no cards left cannot be shot, and the game ends early if all three run out.
class GaleriaDeTiroManager final : public ShootingMinigame {
 public:
  static constexpr int kColumns = 3;
  static constexpr float kCardSpacing = 450;

  // A SingleItem whose child 0 is a highlight, child 2 a bullet hole and child 3 a shade, which
  // is shown on the cards that wait behind the one that their column's next shot hits.
  Template _itemTemplate;
  std::array<GaleriaRow, kColumns> rows;
  Label* acumulatedPrizeText = nullptr;
  Label* acumulatedBonosText = nullptr;
  Vec2 holeMinPosition{-15, 100};
  Vec2 holeMaxPosition{15, 160};
  float itemIdleflickerTime = 0.5f;
  float FlickerSpeed = 0.1f;
  int FlickerTimes = 5;
  int buenaPunteriaThresholdMultiplier = 25;  // the bets in a prize that earns a "good aim"
  TMP_Manager::TMP_VALUES _tmpBalas;

  AudioClip _ac_v_GaleriaDeTiro;
  AudioClip _ac_t_GaleriaLoop;
  AudioClip _ac_t_GaleriaLoopEnd;
  AudioClip _ac_fx_disparo;
  AudioClip _ac_fx_recargaBala;
  AudioClip _ac_v_MasBalas;
  AudioClip _ac_v_BuenaPunteria;
  AudioClip _ac_v_Bonos;
  AudioClip _ac_fx_bonos;

  void Click(int row);

 private:
  bool SetData() override;
  void BuildColumn(int row);
  void SetItemText(int row, int numTurn);
  void LightFrontCards();

  Routine PlayIntroAnimation() override;
  Routine IdleItemsAnimation();
  void SetPickOpen(bool open);

  Routine AnimatingShoot(int row);
  void HitFrontCard(int row);
  Routine FlickerPrize(Image* highlight);
  Routine Announce(AudioClip voice);
  Routine WinBullets(int bullets);
  Routine WinBonos(int amount);
  Routine WinCoins(int amount);
  Routine SlideColumn(int row);
  void SetItem(int row, SingleItem& card);

  // Null when the column has none left.
  SingleItem* FrontCard(int row) const;
  bool CanShoot() const;

  bool _canFlickerIdleItems = true;
  std::int64_t finalMoneyPrice = 0;
  std::int64_t finalBonosPrice = 0;
  std::vector<int> _rowChoices = std::vector<int>(kColumns);
  std::vector<std::vector<GaleriaDeTiroTurns>> _turns;
};

}  // namespace zerrow
