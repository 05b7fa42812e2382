/*
 * Builds the splash scene: a still background with rays, a logo that drifts 16 units up and back,
 * a caption whose opacity swings between 1 and 0.45, and a fixed notice.
 */
#include "platform/animation/animator.h"
#include "scenes/shell/shell_views.h"
#include "scenes/theme.h"
#include "shell/splash_screen_loader.h"

namespace zerrow {

void BuildSplash(Node& root) {
  constexpr Vec2 kLogoAt{0, 470};
  Node& layer = theme::Layer(root, "Splash");
  theme::Background(layer, "home/splash");
  theme::Rays(layer, kLogoAt, 1300, theme::kIce.WithAlpha(0.2f));

  Node& logo = theme::Picture(layer, "Logo", "common/logo", kLogoAt).node();
  logo.Add<Animator>().Idle(2.4f).Swing(logo.localPosition.y, kLogoAt.y, kLogoAt.y + 16);

  Node& caption = theme::Text(layer, "Caption", "Llamando a la central...", {0, -720}, {900, 90},
                              58, theme::kBoldText)
                      .node();
  caption.Add<Animator>().Idle(1.4f).Swing(caption.opacity, 1, 0.45f);
  theme::Text(layer, "Notice", "Se juega con monedas virtuales, sin premios en dinero real",
              {0, -860}, {960, 50}, 34, theme::kBodyText);

  // Added once the whole picture stands, and given no pointers to the nodes above.
  layer.Add<SplashScreenLoader>();
}

}  // namespace zerrow
