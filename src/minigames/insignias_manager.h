#pragma once

#include <vector>

#include "minigames/minigame.h"
#include "minigames/single_item.h"
#include "platform/ui/button.h"

namespace zerrow {

// The badges (insignias) game, a shell game (trile). Badges come out of a box, show their prizes,
// turn back and are shuffled. A free pick is posted, and pays the badge's own prize. When the
// server has fixed the prize, whichever badge is picked shows it and nothing is posted.
class InsigniasManager final : public Minigame {
 public:
  // By badge. A badge keeps its index wherever the shuffle takes it.
  std::vector<SingleItem*> items;
  std::vector<Image*> itemImages;
  std::vector<Button*> itemButtons;

  Image* boxes = nullptr;
  std::vector<Sprite> boxesOpen;
  Sprite boxesEmpty;
  std::vector<Sprite> itemRot;  // face down to face up
  float rotationAnimSpeed = 0.1f;
  float flickerSpeed = 0.5f;
  float flickerPrizeSpeed = 0.1f;
  int flickerPrizeTimes = 5;
  float ShuffleSpeedPreSorted = 0.15f;
  float ShuffleSpeedNotPreSorted = 0.22f;
  int shuffleTimes = 15;

  AudioClip _ac_v_AtrapaLasInsignias;
  AudioClip _ac_t_InsigniasLoop;
  AudioClip _ac_t_InsigniasLoopEnd;
  AudioClip _ac_fx_MuestraValor;
  AudioClip _ac_fx_TrileroInsignias;

  void SelectItem(int column);

 private:
  bool SetData() override;
  int badgeCount() const { return static_cast<int>(_shuffledItems.size()); }
  void SetPickOpen(bool open);
  void SetHighlights(bool lit);

  Routine PlayIntroAnimation() override;
  Routine TakeOutOfTheBox();
  Routine PlayShowItems();
  Routine RotateItem(int item, bool forward);
  Routine PlayShuffleAnimation();
  // `speed` is the seconds that a move takes.
  void ShuffleOnce(float speed);
  void ShuffleItemsRotatingForward(float speed);
  void ShuffleItemsRotatingBackwards(float speed);
  void ShuffleItems(int item1, int item2, float speed);
  void MoveToPlaces(float speed);
  Routine FlickerItems();
  Routine PlayShowPriceAnimation();
  Routine FlickerItem();

  std::vector<int> _shuffledItems;  // the prize of each badge in play
  // Kept apart from the views, since a move may begin a frame before the last one has arrived.
  std::vector<Vec2> _places;
  int _trileroLoopClipChannel = 0;
  int _selectedBox = -1;
  bool preSorted = false;  // the server has fixed the prize
};

}  // namespace zerrow
