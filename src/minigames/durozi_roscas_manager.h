#pragma once

#include <array>
#include <vector>

#include "minigames/roaming_minigame.h"
#include "minigames/single_item.h"

namespace zerrow {

// The donuts (roscas) game. A box opens on donuts that each show a prize, and a highlight roams
// over them. The donut that STOP finds it on is posted as the pick.
class DuroziRoscasManager final : public RoamingMinigame {
 public:
  DuroziRoscasManager() : RoamingMinigame(0.15f, 0.5f) {}

  // By donut.
  std::vector<SingleItem*> items;
  std::vector<Image*> itemsIcon;
  std::vector<Image*> itemsPrint;  // the battery mark that comes with some prizes
  std::vector<Image*> itemsDim;    // shown over every donut but the pick

  // The pick's prize, large, from the pick until the box closes. Its parts are laid out around
  // a donut's centre, and it hides them with itself.
  Image* pickPrize = nullptr;
  Label* pickValue = nullptr;
  Image* pickIcon = nullptr;

  Node* itemsContainer = nullptr;
  Image* DuroziRoscasBox = nullptr;
  std::vector<Sprite> DuroziRoscasBoxSprites;  // closed to open; at most five
  Sprite FingerprintSprite;
  Sprite FootprintSprite;
  float OpenSpriteSpeed = 0.1f;
  float FlickerSpeed = 0.1f;
  int FlickerTimes = 7;  // while muted; otherwise the blink lasts as long as the voice

  AudioClip _ac_v_EligeUnaRosca;
  AudioClip _ac_v_Mmmm;
  AudioClip _ac_t_RosquillasLoop;
  AudioClip _ac_t_RosquillasLoopFin;

 private:
  bool SetData() override;
  void SetDonut(int donut, const Suspect& prize);
  void SetPrizeShown(int donut, bool shown);
  void ShowPick();
  void ShowBox(int frame);
  void SetHighlight(int item, bool lit) override;

  Routine PlayIntroAnimation() override;
  Routine WaitEndSound();
  Routine PlayEndAnimation() override;
  Routine FlickerPrize();
  Routine ItemSpriteFlick(int times);

  // By frame: the box wobbles as its lid moves.
  static constexpr std::array<Vec2, 5> _boxPos{
      {{-44.6f, -460.3f}, {-42.2f, -460.1f}, {-35.4f, -460.1f}, {-28.8f, -460.1f}, {-37, -460}}};

  std::vector<Suspect> _turns;  // no more than there are donuts
};

}  // namespace zerrow
