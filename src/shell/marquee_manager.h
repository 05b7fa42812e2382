#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/single_instance.h"
#include "platform/ui/canvas.h"
#include "platform/ui/particle_system.h"
#include "shell/button_notification.h"
#include "shell/play_btn.h"

namespace zerrow {

class HUDManager;

// The part of the slot screen's HUD that the layers below it work with. `HUDManager` derives from
// it and calls `MarqueeManager::RegisterHud` when it starts.
class MarqueeHud : public Component {
 public:
  PlayBtn* playButton = nullptr;
  Button* changeGameBtn = nullptr;
  Button* changeGameTopBtn = nullptr;

  virtual void SetAutoAdvancesInteractables(bool isInteractable) = 0;
  virtual void UpdateBonosHUD() = 0;
};

// The bar across the top of the home, slot and shop screens: the bank, the menu with its help and
// settings panels, the shop and mission buttons. It also owns the app-wide lock on the controls,
// the black curtain around minigame loads and the coins that fly into the bank.
//
// Slides and fades always finish, even when the routine that waits for them is destroyed.
class MarqueeManager final : public SingleInstance<MarqueeManager> {
 public:
  static constexpr char kTemplate[] = "PrefabsBrelix/MarqueeManager";
  static constexpr char GENERAL_NOTIFICATIONS_TAG[] = "generalConfigIsActive";
  static constexpr char OFFERS_NOTIFICATIONS_TAG[] = "offersConfigIsActive";
  static constexpr char FREE_COINS_NOTIFICATION_TAG[] = "freeCoinsConfigIsActive";
  // The stored toggle of the free coins' reminders: 1 or missing for on, 0 for off.
  static constexpr char kFreeCoinsKey[] = "notFreeCoinsIsToggled";
  static constexpr int64_t kCurrentBank = -1;

  // Local heights. The bar and the panels hang from the screen's top edge.
  static constexpr float kPanelShownY = 0;
  static constexpr float kBarHiddenY = 211;
  static constexpr float kMenuHiddenY = 1850;
  static constexpr float kHelpHiddenY = 1876;
  static constexpr float kSettingsHiddenY = 1463;

  // Where the knobs of a settings toggle come to rest.
  struct KnobStops {
    float onX;
    float offX;
  };
  static constexpr KnobStops kNotificationStops{44.32f, -66};
  static constexpr KnobStops kMusicStops{48, -60};

  // Where the parts of the help panel stand while one of its tabs is selected.
  struct TabLayout {
    float barX;
    float dotX;
    float lowerPageX;
    float upperPageX;
    float lowerHeaderAlpha;
  };
  static constexpr TabLayout kLowerTab{-236.7f, -20.1f, 0, 967, 1};
  static constexpr TabLayout kUpperTab{237.6f, 19.6f, -967, 0, 0};

  Canvas* _marqueeCanvas = nullptr;
  Button* _burgerBtn = nullptr;
  Button* _shopMarqueeBtn = nullptr;
  Button* _missionBtn = nullptr;
  Node* monedaMarqueePos = nullptr;  // the coin ("moneda") beside the bank
  Node* _marquee = nullptr;
  Label* _bankText = nullptr;
  float deploymentTime = 0.5f;
  float bgFadeInOpacity = 0.7f;
  float bgFadeOutOpacity = 0;
  Node* _menuPopup = nullptr;
  Node* _helpPopup = nullptr;
  Node* _settingsPopup = nullptr;
  Image* _bgShadowMenuImg = nullptr;  // the panels' dimmer, and the curtain
  Node* _shopBtn = nullptr;
  Label* _idText = nullptr;
  Image* _settingsInfo = nullptr;

  // Each toggle has two knobs, which slide together and fade into each other.
  Node* _toggleGeneral = nullptr;
  Node* _toggleOfertas = nullptr;
  Node* _toggleFreeCoins = nullptr;
  Node* _toggleMusica = nullptr;
  Image* _toggleGeneralImgOn = nullptr;
  Image* _toggleGeneralImgOff = nullptr;
  Image* _toggleOfertasImgOn = nullptr;
  Image* _toggleOfertasImgOff = nullptr;
  Image* _toggleFreeCoinsImgOn = nullptr;
  Image* _toggleFreeCoinsImgOff = nullptr;
  Image* _toggleMusicaImgOn = nullptr;
  Image* _toggleMusicaImgOff = nullptr;
  AudioClip _toggleSFX;
  // The help's tabs: underline, page dot, and the lower and upper screen ("pantalla").
  Image* _barraSelected = nullptr;
  Image* _puntoSelected = nullptr;
  Image* _pantallaInfImg = nullptr;
  Image* _pantallaSupImg = nullptr;
  Node* _pantallaInfContent = nullptr;
  Node* _pantallaSupContent = nullptr;
  ParticleSystem* particleSys = nullptr;
  ButtonNotification* missionsNotifications = nullptr;
  ButtonNotification* shopNotifications = nullptr;

  bool btnsInteractables = true;
  bool marqueeIsLoaded = false;
  bool _marqueeIsMoving = false;  // the bar or a panel slides
  bool marqueeIsShowing = false;
  bool _menuIsShowing = false;
  bool _helpIsShowing = false;
  bool _settingsIsShowing = false;
  bool fadeToBlackTransition = false;  // the curtain is fully drawn

  // One object under two types, null outside the slot scene.
  Ref<HUDManager> hudManager;
  Ref<MarqueeHud> hud;

  template <class Hud>
  void RegisterHud(Hud& registered) {
    hudManager = &registered;
    hud = &registered;
  }

  Label& bankText() const { return *_bankText; }
  void UpdateBankMarquee(int64_t bank = kCurrentBank);

  // The app-wide lock: the bar's three buttons and the HUD's controls.
  void SetButtonsInteractables(bool isInteractable);
  // The slot, while it has a play or a change of game under way. Another flow that ends meanwhile
  // gives back only the controls that the play may need, and no way out of it.
  Ref<Component> busySlot;
  // The bar is locked, sliding or has a panel open, so a screen must leave the back key alone.
  bool BlocksBackKey() const;

  void ShowMarquee(bool showWithAnim);
  void HideMarquee(bool showWithAnim);
  Routine FadeToBlack();
  Routine FadeToWhite();
  // Undoes what an interrupted flow has left behind: panels and curtain go at once, the lock and
  // the stale bank when the game has loaded again.
  void RecoverFromReload();

  // The bar's controls.
  void ShowMenu();
  void HideMenu();
  void GoToShop();
  void GoToShopFromMenu();
  void ShowHelpBtn();
  void HideHelp();
  void OpenSettings();
  void HideSettings();
  void GetChallenges();
  void PantallaInfSelected() { SelectTab(kLowerTab); }
  void PantallaSupSelected() { SelectTab(kUpperTab); }

  // The settings and the links.
  void ToggleNotGenerales();
  void ToggleNotOfertas();
  void ToggleNotFreeCoins();
  void ToggleMusic();
  void ShowSettingsInfo(bool show);
  void ContactEmailBtn();
  void FAQsBtn();
  void TermsAndConditionsBtn();
  void RateUsBtn();
  static std::string MyEscapeURL(std::string_view url);

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void CheckMainCamera();
  Routine FillWhenLoaded();
  Routine UnlockWhenLoaded();
  void ShowLoadedPlayer();
  Tween FadeDimmer(Color to);

  bool CanReachShop();
  Routine OpenShopThenHideMenu();
  Routine SlidePanel(Node* panel, float toY);
  Routine OpenPanel(Node* panel, bool* isShowing);
  Routine ReplaceMenu(Node* panel, bool* isShowing);
  Routine ClosePanel(Node* panel, float hiddenY, bool* isShowing);
  void ClosePanelsAtOnce();
  void SelectTab(const TabLayout& tab);

  void RestoreToggles();
  void FlipNotifications(bool& isToggled, const char* key, const char* tag);

  float _originalMarqueeYPos = 0;
  bool _notGeneralesIsToggled = true;
  bool _notOfertasIsToggled = true;
  bool _notFreeCoinsIsToggled = true;
  bool _musicaIsToggled = true;
  Color _toColorIn;
  Color _toColorOut;
  Tween _showSlide;
  RoutineHandle _panelRoutine;
  RoutineHandle _recovery;
};

}  // namespace zerrow
