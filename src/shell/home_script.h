#pragma once

#include <array>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/runtime/audio_source.h"
#include "shell/button_pressed.h"

namespace zerrow {

// Runs the scene "Home". The first visit plays the intro while the loading bar follows the start-up
// requests, then lets the missions and notifications in; later visits are ready at once.
class HomeScript final : public Component {
 public:
  // Where the skyline's layers come to rest, farthest first.
  static constexpr std::array<float, 3> kSkylineY{-381, -490, -584};

  Node* _loadingBarContainer = nullptr;
  Image* _cargandoImg = nullptr;  // the "loading" caption
  Image* _loadingImage = nullptr;
  ButtonPressed* _btnPlay = nullptr;
  std::array<Image*, kSkylineY.size()> _skylineImgs{};
  Image* _zerrowLogoImg = nullptr;
  std::vector<Animator*> _animators;  // their intro must end by calling `EnablePlay`

  void EnablePlay(bool enable);
  void GoToMain();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void SkipIntro();
  Routine FollowLoading();
  Routine FillAfterRequest(int count);
  Routine AdmitPopups();
  Routine LoadMain();

  bool _isFirstVisit = true;
  bool _playPressed = false;
  bool _isFading = false;  // the loading bar is back, for the slot scene
  bool _exiting = false;   // this screen's exit popup is up
};

// Plays the intro's sound on an event of its animation.
class HomePlaySound final : public Component {
 public:
  AudioClip _introSound;

  void PlayIntroSound();
};

}  // namespace zerrow
