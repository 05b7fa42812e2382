#pragma once

#include <vector>

#include "minigames/minigame.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace zerrow {

// The identity parade (rueda de reconocimiento), a memory game. Cards show each suspect's face and
// prize; then some of the suspects stand in a sliding lineup with their prizes hidden. The player
// brings one into the spotlight and taps it, and its place is posted as the pick.
class RuedaDeReconocimientoManager final : public Minigame {
 public:
  // The cards. Child 1 holds the face, child 2 is the prize's value and child 3 its icon.
  std::vector<Node*> items;
  std::vector<Sprite> sprites;  // the faces, at least one for each card
  Node* totalItemsCanvas = nullptr;
  Label* countdownText = nullptr;

  // By place in the lineup.
  std::vector<Button*> finalItemsButton;  // on the node that holds the whole suspect
  std::vector<Image*> finalItems;
  std::vector<Label*> finalItemsText;
  std::vector<Image*> finalItemsIcon;
  std::vector<Image*> finalTopImages;     // the thumbnails
  std::vector<Image*> finalTopPortraits;  // their frames, which hold them

  Node* finalTopImagesContainer = nullptr;
  Node* finalItemsCanvas = nullptr;
  Node* finalCanvas = nullptr;  // what slides
  Node* finalLightCanvas = nullptr;
  Node* backgroundCanvas = nullptr;  // held by its left edge; its two children take the light
  ScrollView* scrollRect = nullptr;
  Button* leftButton = nullptr;
  Button* rightButton = nullptr;
  float distanceBetweenFinalItems = 550;
  float FlickerSpeed = 0.1f;
  int FlickerTimes = 7;
  Color unlitImageColor;
  Color litImageColor;

  AudioClip _ac_v_UsaTuMemoria;
  AudioClip _ac_fx_Foto;
  AudioClip _ac_fx_timeOut;
  AudioClip _ac_fx_timeOut_fin;
  AudioClip _ac_v_RuedaDeReconocimiento;
  AudioClip _ac_t_RuedaLoop;
  AudioClip _ac_t_RuedaLoopFin;

  // Picks the suspect at that place, if it is the centred one.
  void SelectItem(int item);
  void MoveRight() { TopClick(_currentItem + 1); }
  void MoveLeft() { TopClick(_currentItem - 1); }
  // Slides that place to the centre.
  void TopClick(int item);
  void ScrollRectStartMoving();
  // The drag has ended: snaps to the nearest place.
  void ScrollRectValueChanged();

 private:
  bool SetData() override;
  std::vector<int> DealCards() const;
  void SetCard(Node& card, const Suspect& suspect, const Sprite& face);
  void SetPlace(int place, const Sprite& face);
  void SetScene();
  void ShowLineup(bool shown);

  Routine PlayIntroAnimation() override;
  Routine PlayNextItemAnimation();
  Routine CountDown();
  Wait PlayForItsLength(AudioClip clip);
  Routine ShowFinalItems();
  Routine PlayEndAnimation();
  Routine FlickerPrize();

  void Update() override;
  bool TakesTaps() const { return !_isAnimating && !_hasSelectedItem && !_scrollRectMoving; }
  float PositionOf(int place) const { return -distanceBetweenFinalItems * place; }
  void SlideTo(int place, float seconds);
  Routine Animating(float time, bool disableScrollRect);
  void SetLit(int place, bool lit);
  void SetSpotlight(int place, bool lit);

  // As much of the draw as the scene has room for.
  int _cardCount = 0;
  int _placeCount = 0;

  int _currentSuspectDisplayed = 0;  // the next card to show
  int _currentItem = 2;              // the centred place
  int _lastCurrentItem = 2;          // the place that was lit last
  bool _scrollRectMoving = false;
  bool _hasSelectedItem = false;
  Tween _scrollMovement;
};

}  // namespace zerrow
