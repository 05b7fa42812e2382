/*
 * Builds the home screen: sky and skyline, logo, tips, play button, loading bar, cross-selling and
 * the text presets. Four of these parts get their entrance through Intro, which registers an
 * animator with HomeScript and returns a state two seconds long for the caller to fill. The logo's
 * drift and the play button's breathing sit on a parent of the node with the intro, so that loop
 * and entrance don't write the same value.
 */
#include "scenes/shell/shell_views.h"
#include "scenes/shop/cross_selling_view.h"
#include "scenes/widgets.h"
#include "shell/home_script.h"
#include "shell/tips_manager.h"
#include "shell/tmp_manager.h"

namespace zerrow {
namespace {

constexpr float kIntroSeconds = 2;
constexpr Vec2 kLogoAt{0, 510};

// Setting the bool Start to true is what enters the state. It is returned so that the caller can
// chain its events and movements.
AnimatorState& Intro(Node& node, HomeScript& home) {
  auto& animator = node.Add<Animator>();
  animator.OnBool("Start", true, "Intro");
  home._animators.push_back(&animator);
  return animator.AddState("Intro", kIntroSeconds);
}

void Beacon(Node& street, Vec2 position, Color color, bool litFirst) {
  Node& glow = theme::Glow(street, position, {260, 260}, color).node();
  // The two beacons swing between 0 and 0.9 from opposite ends, so one fades as the other lights
  // up.
  glow.Add<Animator>().Idle(0.9f).Swing(glow.opacity, litFirst ? 0.9f : 0, litFirst ? 0 : 0.9f);
}

// The city rises into view, its nearest layer the farthest.
void BuildSkyline(Node& layer, HomeScript& home) {
  constexpr const char* kLayers[] = {"skyline_far", "skyline_mid", "skyline_near"};
  // kLayers, kRise and HomeScript::kSkylineY are read with the same index, so they need the same
  // length. Each rise is how far below its resting place a layer starts.
  constexpr float kRise[] = {450, 650, 900};
  Node& skyline = layer.AddChild("Skyline");
  AnimatorState& intro = Intro(skyline, home);
  for (size_t i = 0; i < HomeScript::kSkylineY.size(); ++i) {
    const float restY = HomeScript::kSkylineY[i];
    Image& image = theme::Picture(skyline, kLayers[i], std::string("home/") + kLayers[i],
                                  {0, restY - kRise[i]});
    intro.AnimateTo(image.node().localPosition.y, restY, {0, 1.3f, Ease::OutCubic});
    home._skylineImgs[i] = &image;
  }

  Node& street = home._skylineImgs.back()->node();
  // The beacons belong to the nearest layer and rise with it, while their positions are given for
  // the skyline. Subtracting the layer's resting place converts them; its current place wouldn't
  // do, as it is still 900 lower.
  const Vec2 rest{0, HomeScript::kSkylineY.back()};
  Beacon(street, Vec2{-360, -150} - rest, theme::kSirenRed, true);
  Beacon(street, Vec2{-300, -150} - rest, theme::kBonoCyan, false);
}

void BuildLogo(Node& layer, HomeScript& home) {
  Node& holder = layer.AddChild("LogoHolder", kLogoAt);
  holder.SetScale(0.86f);
  holder.Add<Animator>().Idle(3).Swing(holder.localPosition.y, kLogoAt.y, kLogoAt.y - 14);
  Image& logo = theme::Picture(holder, "Logo", "common/logo");
  logo.SetEnabled(false);
  home._zerrowLogoImg = &logo;

  auto& sound = holder.Add<HomePlaySound>();
  sound._introSound = AudioClip::Load("shell/intro");
  // These handlers run after this function has returned. Capturing by reference still works
  // because sound and logo are themselves references, so the handlers refer to the components,
  // which must live as long as the animator can fire.
  Intro(logo.node(), home)
      .EventAt(0.05f, [&sound] { sound.PlayIntroSound(); })
      .EventAt(0.9f, [&logo] { logo.SetEnabled(true); })
      .Animate(logo.node().localScale, {0, 0}, {1, 1}, {0.9f, 1.6f, Ease::OutBack});
}

void BuildPlayButton(Node& layer, HomeScript& home) {
  Node& holder = layer.AddChild("PlayHolder", {0, -450});
  theme::Breathe(holder, 1.3f, 1.05f);
  Node& entrance = holder.AddChild("Entrance");
  home._btnPlay = &theme::ScaleWidget(
      entrance, "Play", theme::ButtonSprite(theme::Hue::Green, {480, 190}, "JUGAR"), {});
  home._btnPlay->thisButton()->onClick.Bind(home, &HomeScript::GoToMain);
  home.EnablePlay(false);

  // It shows a moment before it can be pressed.
  Image& face = *home._btnPlay->buttonImg();
  // The face shows from 1.6 s, but EnablePlay(true) waits for the end of the state at 2 s, when
  // the button has reached full size.
  Intro(entrance, home)
      .EventAt(1.6f, [&face] { face.SetEnabled(true); })
      .Animate(entrance.localScale, {0, 0}, {1, 1}, {1.6f, kIntroSeconds, Ease::OutBack})
      .OnEnd([&home] { home.EnablePlay(true); });
}

// The officer comes up once the street has settled under him.
void BuildTips(Node& layer, HomeScript& home) {
  constexpr float kRestY = -680;
  // Built in place, since a later visit has no intro.
  Node& corner = layer.AddChild("Tips", {0, kRestY});
  // Entering the state drops the corner to -1680, and it climbs back to -680 between 0.7 s and 1.5
  // s.
  Intro(corner, home)
      .OnEnter([&corner] { corner.localPosition.y -= 1000; })
      .AnimateTo(corner.localPosition.y, kRestY, {0.7f, 1.5f, Ease::OutCubic});
  theme::Picture(corner, "Officer", "common/officer", {385, 236}, {240, 336});
  Node& board = theme::Plate(corner, "Board", {1020, 160});
  theme::Paragraph(board, "Tip", "", {}, {930, 116}, 46, theme::kBoldText)
      .node()
      .Add<TipsManager>();
}

// It stands on the screen's bottom edge, and sinks below it.
void BuildLoadingBar(Node& layer, HomeScript& home) {
  Node& container = theme::Anchored(layer, "Loading", {0, -0.5f});
  home._loadingBarContainer = &container;
  Node& track = theme::Picture(container, "Track", "shell/loading_track", {0, 90}).node();
  home._loadingImage = &theme::Picture(track, "Fill", "shell/loading_fill");
  home._loadingImage->fillAmount = 0;
  home._cargandoImg = &theme::Picture(
      track, "Caption", Sprite::Blank({400, 60}).WithCaption({"CARGANDO", theme::kWhiteText, 36}));
}

void AddTextPresets(Node& root) {
  auto& presets = root.AddChild("TMP_Manager").Add<TMP_Manager>();
  presets._challengeTitleAchieved = presets._missionTimerOnMat = presets._missionPrizeOnMat =
      presets._descriptionAndTitleNormal = theme::kOutline;
  presets._challengeProgress = presets._missionTimerOffMat = presets._missionPrizeOffMat =
      presets._descriptionAndTitleRedeemed = theme::kThinOutline;
  presets._descriptionAndTitlesGradientColor = {kWhite, theme::kIce};
  presets._prizeOnGradientColor = theme::kGoldGradient;
  presets._prizeOffGradientColor = {theme::kIce, theme::kSteel};
  presets._timerOnColor = theme::kGoldLight;
  presets._progressOnColor = kWhite;
  presets._timerOffColor = theme::kSteel;
  presets._progressOffColor = theme::kIce;
}

}  // namespace

void BuildHome(Node& root) {
  Node& layer = theme::Layer(root, "Home");
  auto& home = layer.Add<HomeScript>();
  theme::Background(layer, "home/sky");
  BuildSkyline(layer, home);
  BuildLogo(layer, home);
  BuildTips(layer, home);
  BuildPlayButton(layer, home);
  BuildLoadingBar(layer, home);
  // Cross-selling and the presets go on the root itself, not in the Home layer.
  BuildCrossSelling(root);
  AddTextPresets(root);
}

}  // namespace zerrow
