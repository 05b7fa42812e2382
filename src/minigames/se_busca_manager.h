#pragma once

#include <vector>

#include "minigames/roaming_minigame.h"

namespace zerrow {

// The wanted (se busca) game. A highlight roams over the free members of the current bet's gang;
// wherever STOP finds it, the member that the server has chosen is caught. Nothing is posted. A
// member other than the boss is marked as arrested in `GameManager`'s wanted record.
class SeBuscaManager final : public RoamingMinigame {
 public:
  SeBuscaManager() : RoamingMinigame(0.1f, 0.3f) {}

  // By member; the boss is the first.
  std::vector<Image*> evilManItems;
  std::vector<Image*> evilManImages;
  std::vector<Image*> evilManCaptured;  // the bars
  std::vector<Image*> evilManOutlines;
  std::vector<Label*> frameValues;
  std::vector<Image*> frameImages;
  std::vector<Image*> prizeIcons;
  std::vector<Sprite> _evilManCapturedFrameSprite;

  float flickerSpeed = 0.1f;
  int flickerTimes = 5;
  Color capturedImageColor;

  AudioClip _ac_v_SeBusca;
  AudioClip _ac_t_SeBuscaLoop;
  AudioClip _ac_t_SeBuscaLoopEnd;
  AudioClip _ac_t_FinDeLaBandaLoopEnd;
  AudioClip _ac_fx_Capturado;
  AudioClip _ac_fx_Seleccion;

 private:
  bool SetData() override;
  void ShowMember(int member, const GangPrize& prize);
  void ShowArrested(int member);
  void SetHighlight(int item, bool lit) override;

  Routine PlayIntroAnimation() override;
  Routine PlayEndAnimation() override;
  Routine FlickerPrize(int member);
  void AnnounceCapture(int member);
};

}  // namespace zerrow
