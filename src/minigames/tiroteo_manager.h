#pragma once

#include <cstdint>
#include <vector>

#include "minigames/anti_repeat_walk.h"
#include "minigames/shooting_minigame.h"
#include "minigames/tiroteo_positions.h"
#include "platform/ui/button.h"

namespace zerrow {

// The cross-fire (tiroteo). In each turn up to five characters show at the windows, one after
// another. The first one shot ends the turn and pays its prize; the last is shot by itself. The
// pick is the index of the character hit in each turn.
//
// A character that the scene has no pictures for never shows. Every turn needs one that does.
class TiroteoManager final : public ShootingMinigame {
 public:
  struct BadGuysPositions {
    int position = 0;  // the window
    int id = 0;        // the character
    int index = 0;     // in the turn's `badGuys`
  };
  struct BadGuysAnimations {
    std::vector<Sprite> spritesSpawning;  // played backwards to hide
    std::vector<Sprite> spritesShooted;
  };
  struct WindowsAnimations {
    std::vector<Sprite> sprites;  // played backwards to close
  };

  // By window.
  std::vector<Image*> positions;       // the character
  std::vector<Image*> positionWindow;  // the shutter
  std::vector<Image*> windowMask;      // the lit room that frames the character
  std::vector<Button*> positionButtons;
  std::vector<WindowsAnimations> windowsAnim;
  // By character; only the crooks are on the paytable.
  std::vector<BadGuysAnimations> badGuysAnim;
  std::vector<AudioClip> badGuysSound;
  std::vector<Label*> paytableItems;

  Label* prizesText = nullptr;
  Image* _cronoFillingBg = nullptr;
  Node* _cronoNeedle = nullptr;
  TiroteoPositions* tiroteoPositions = nullptr;
  float _windowOpeningSpeed = 0.3f;
  float _badguyAppearSpeed = 0.5f;
  float _waitTimeAfterAppeareance = 1;
  float _shootingTime = 1;
  float flickerSpeed = 0.1f;
  int flickerTimes = 5;
  bool moreRandomizationPositions = true;  // off, a window may come up twice in a row

  AudioClip _ac_v_Tiroteo;
  AudioClip _ac_t_TiroteoLoop;
  AudioClip _ac_t_TiroteoLoopEnd;
  AudioClip _ac_fx_TimeOut;
  AudioClip _ac_fx_TimeOutEnd;
  AudioClip _ac_fx_Disparo;
  AudioClip _ac_fx_Recarga;

  void Click();

 private:
  bool SetData() override;
  void FillPaytable();
  std::vector<BadGuysPositions> TargetsOf(const TiroteoTurn& turn) const;
  void SetRandomPositions();

  Routine PlayIntroAnimation() override;
  Routine ShowBadGuysAnimation();
  Routine ShowTarget(BadGuysPositions target);
  Routine HideTarget(BadGuysPositions target);
  void EmptyWindow(int window);
  void FillCronometer();
  void ResetCronometer();

  Routine AnimatingShoot();
  Routine FlickerPrize(int id);
  Routine ShootingAudio();
  Routine AnimateBadGuyShooted(int currentId, int currentPos);
  Routine WinPrize(int prize);

  std::vector<TiroteoTurn> _turns;
  std::vector<int> _chosen;
  std::int64_t finalPrice = 0;
  int _currentTurn = 0;
  int _currentBadGuy = 0;  // in `_badGuysPositions`
  std::vector<BadGuysPositions> _badGuysPositions;
  AntiRepeatWalk _windowWalk;
  int _cronoSteps = 0;
};

}  // namespace zerrow
