/*
 * Builds the minigame roulette: a shade and two panels of icons, one with two choices and one with
 * three. Every choice has a dimmed picture with a lit copy on top, and the pointer to that copy
 * goes into a MinigameSelector field, so lighting an icon means enabling one image. The selector
 * must exist before the panels, because their choices refer to its fields.
 */
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "scenes/hud/meters_view.h"
#include "scenes/slot/main_layers.h"
#include "scenes/theme.h"
#include "slot/minigame_selector.h"

namespace zerrow {
namespace {

struct Choice {
  std::string art;
  std::string title;
  // A reference to the selector's pointer, which lets BuildChoice set it even through a const
  // Choice. It also makes a Choice impossible to reassign.
  Image*& light;
};

// The lit picture covers a dimmed one.
void BuildChoice(Node& panel, const Choice& choice, float x, float scale) {
  const Sprite picture = Sprite::Load("meters/icon_" + choice.art);
  Node& icon = theme::Picture(panel, choice.art, picture.Filtered(theme::kDimmed), {x, 60}).node();
  icon.SetScale(scale);
  choice.light = &theme::Picture(icon, "Lit", picture);
  // The halo is a child of the lit picture and goes on and off with it.
  choice.light->includesChildren = true;
  choice.light->SetEnabled(false);
  theme::Picture(choice.light->node(), "Halo", "meters/icon_halo");
  // The title's distance and width follow the icon's scale, but its font does not. At a pitch of
  // 300 the scale is about 0.91, which puts the title near -118 and makes it 300 wide.
  theme::Paragraph(panel, "Title", choice.title, {x, 60 - 196 * scale}, {330 * scale, 88}, 44,
                   theme::kWhiteText);
}

Node& BuildPanel(Node& parent, std::string name, const std::vector<Choice>& choices, float pitch) {
  constexpr float kIconPitch = 330;
  Node& root = parent.AddChild(std::move(name));
  root.SetActive(false);
  theme::Rays(root, {}, 1500);
  Node& panel = theme::Panel(root, "Panel", {1000, 720});
  theme::Title(panel, "¡MINIJUEGO!", {0, 340});

  // Centres the row: two choices at a pitch of 400 stand at -200 and 200, three at 300 stand at
  // -300, 0 and 300. The cast comes before the subtraction so that it is not done in unsigned
  // arithmetic.
  float x = -pitch * (static_cast<float>(choices.size()) - 1) / 2;
  for (const Choice& choice : choices) {
    BuildChoice(panel, choice, x, pitch / kIconPitch);
    x += pitch;
  }

  Node& prompt = theme::Text(panel, "Prompt", "Pulsa STOP para parar la ruleta", {0, -262},
                             {800, 60}, 48, theme::kGoldText)
                     .node();
  theme::Breathe(prompt, 0.9f, 1.06f);
  return root;
}

}  // namespace

MinigameSelector& BuildRoulette(const MainLayers& layers) {
  Node& root = layers.features.AddChild("Roulette", {0, 87});
  auto& roulette = root.Add<MinigameSelector>();
  // Starts fully transparent, so the scene is not darkened until its colour is changed.
  roulette._bgShadow = &theme::Shade(root, "Shadow", kClear);

  // The list of choices is temporary and gone after this statement; what lasts are the image
  // pointers written into the selector.
  roulette._leftMinigames = &BuildPanel(root, "Left",
                                        {{"gallery", "GALERÍA DE TIRO", roulette._galeria},
                                         {"parade", "RUEDA DE RECONOCIMIENTO", roulette._rueda}},
                                        400);
  roulette._rightMinigames = &BuildPanel(root, "Right",
                                         {{"crossfire", "TIROTEO", roulette._tiroteo},
                                          {"badges", "INSIGNIAS", roulette._insignias},
                                          {"wanted", "SE BUSCA", roulette._sebusca}},
                                         300);
  return roulette;
}

}  // namespace zerrow
