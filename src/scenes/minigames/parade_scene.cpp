/*
 * Builds a memory game's scene: a ring of eight photo cards around a camera, and a sliding lineup
 * of five suspects with thumbnails above it. Everything is built up front, and the manager
 * receives the root node of each group along with lists of the parts it fills in. Cards, faces and
 * suspects are separate lists; within the lineup, one place number finds the suspect, its texts,
 * its button and its thumbnail. The number of trouser colours decides how many suspects and
 * thumbnails there are. The lineup's row must exist before the suspects that are added to it.
 */
#include <array>

#include "minigames/rueda_de_reconocimiento_manager.h"
#include "minigames/scroll_rect_manager.h"
#include "platform/animation/animator.h"
#include "scenes/minigames/minigame_scenes.h"
#include "scenes/minigames/minigame_view.h"
#include "scenes/theme.h"

namespace zerrow {
namespace {

using Parade = RuedaDeReconocimientoManager;

struct CardSpot {
  Vec2 position;
  float tilt;
};

// A ring around the camera.
constexpr std::array<CardSpot, 8> kCards{{
    {{-348, 455}, 3},
    {{0, 465}, -1.5f},
    {{348, 455}, -3},
    {{-348, -20}, -2},
    {{348, -20}, 2.5f},
    {{-348, -495}, 2},
    {{0, -505}, -2},
    {{348, -495}, 1.5f},
}};
// By place in the lineup.
constexpr std::array kTrousers{"#4a5578", "#7a5230", "#2f5fae", "#55683c", "#6d3550"};
// Paths below "minigames/", since some faces come from a folder outside this scene's own.
constexpr std::array kFaces{"gang/0", "gang/1",           "gang/2",        "gang/3",
                            "gang/4", "parade/professor", "parade/sailor", "parade/granny"};
constexpr Vec2 kRoomSize{2200, 2520};

Sprite Art(const std::string& name) { return Sprite::Load("minigames/parade/" + name); }

void BuildRoom(Node& layer, Parade& game) {
  // Anchor and pivot are both at the middle of the left side, so the room's left edge meets the
  // screen's and the extra width runs off to the right.
  Node& room = theme::Anchored(layer, "Room", {-0.5f, 0});
  room.pivot = {-0.5f, 0};
  room.size = kRoomSize;
  Image& wall = theme::Picture(room, "Wall", Art("wall"), {0, 350});
  wall.includesChildren = true;
  theme::Picture(room, "Floor", Art("floor"), {0, -910});

  constexpr TextStyle kStencil{Font::Display, {}, Color::Hex(0x2c4a86)};
  for (int mark = 0; mark < 6; ++mark) {
    for (const float x : {-810.f, -270.f, 270.f, 810.f}) {
      // Six lines, from 200 at the top down to 100, each 20 less and 160 lower. They repeat every
      // 540 across the wall, so numbers stay in view along its width.
      theme::Text(wall.node(), "Height", std::to_string(200 - 20 * mark), {x, 84 - 160.f * mark},
                  {110, 50}, 44, kStencil);
    }
  }
  game.backgroundCanvas = &room;
}

// An instant photo, which lands with a flash as soon as it is switched on.
Node& BuildCard(Node& parent, int index) {
  Node& card = parent.AddChild("Card" + std::to_string(index), kCards[index].position);
  card.rotation = kCards[index].tilt;
  theme::Picture(card, "Paper", Art("photo"));
  Node& portrait = card.AddChild("Portrait", {0, 38});
  portrait.SetScale(1.28f);
  // Has no sprite yet, just as the value is empty and the icon blank: a card carries no face or
  // prize until the game gives it one.
  portrait.AddChild("Face").Add<Image>();
  theme::Text(card, "Value", "", {34, -158}, {180, 70}, 64);
  card.AddChild("Icon", {-96, -158}, {66, 66}).Add<Image>();

  Image& flash = theme::Glow(card, {0, 30}, {760, 760}, kWhite);
  auto& animator = card.Add<Animator>();
  // The card shrinks from 1.25 to its own size, overshooting a little because of the easing, while
  // the flash fades from full to nothing in the same 0.35 seconds.
  animator.AddState("Land", 0.35f)
      .Animate(card.localScale, {1.25f, 1.25f}, {1, 1}, {.ease = Ease::OutBack})
      .Animate(flash.color.a, 1, 0);
  animator.Play("Land");
  return card;
}

void BuildCards(Node& layer, Parade& game) {
  Node& cards = theme::Stretched(layer, "Cards");
  theme::Glow(cards, {0, -20}, {560, 560}, theme::kIce.WithAlpha(0.6f));
  theme::Picture(cards, "Camera", Art("camera"), {0, 0});
  // Drawn over the camera, in the gap that the ring of cards leaves in the middle.
  game.countdownText = &theme::Text(cards, "Countdown", "", {0, -52}, {130, 130}, 124);
  for (int card = 0; card < std::ssize(kCards); ++card) {
    game.items.push_back(&BuildCard(cards, card));
  }
  // Declared as a string so that the path can be joined with +, which two C strings do not allow.
  for (const std::string face : kFaces) game.sprites.push_back(Sprite::Load("minigames/" + face));
  game.totalItemsCanvas = &cards;
}

// Any face fits on any body, because the placard hides the join.
void BuildSuspect(Node& row, Parade& game, int place) {
  const std::string name = "Suspect" + std::to_string(place);
  // The spacing comes from the manager, so the row and the game agree on where a suspect stands.
  // Place 0 is at the row's origin, and the others follow to the right.
  Button& button =
      theme::TouchArea(row, name, {game.distanceBetweenFinalItems * place, -110}, {500, 1120});
  button.onClick.Bind(game, &Parade::SelectItem, place);
  game.finalItemsButton.push_back(&button);

  // The body hangs below the face as its child, so both share the scale of 2.4 and move together.
  // The first trouser colour is the drawn one, which leaves place 0 unchanged.
  Image& face = button.node().AddChild("Face", {0, 305}).Add<Image>();
  face.node().SetScale(2.4f);
  face.includesChildren = true;
  theme::Picture(face.node(), "Body", Art("body").Recolored({{"#4a5578", kTrousers[place]}}),
                 {0, -236});
  game.finalItems.push_back(&face);

  // A child of the button instead of the face, so it escapes the scale, and added after the face
  // so that it lies over the neck.
  Node& placard = button.node().AddChild("Placard", {0, -50});
  // Places count from 0, but the suspects are numbered from 1.
  theme::Text(placard, "Number", "SOSPECHOSO " + std::to_string(place + 1), {0, 62}, {300, 40}, 34,
              theme::kBoldText);
  game.finalItemsText.push_back(&theme::Text(placard, "Value", "", {0, -22}, {230, 110}, 100));
  game.finalItemsIcon.push_back(&placard.AddChild("Icon", {-158, -22}, {76, 76}).Add<Image>());
}

Button& ArrowButton(Node& parent, std::string name, float direction) {
  const Sprite face =
      theme::RoundButtonSprite(theme::Hue::Gold, 190, Sprite::Load("common/icon_arrow"));
  Node& holder = parent.AddChild("Arrow", {405 * direction, -825});
  // A direction of -1 mirrors the arrow to point left. The holder is flipped, not the button,
  // which leaves the button's own scale at 1.
  holder.localScale.x = direction;
  return theme::PictureButton(holder, std::move(name), face, {});
}

void BuildLineup(Node& layer, Parade& game) {
  Node& lineup = theme::Stretched(layer, "Lineup");
  game.finalItemsCanvas = &lineup;
  // Added before the slider, so the light falls behind the suspects.
  game.finalLightCanvas = &theme::Picture(lineup, "Spotlight", Art("spotlight"), {0, 240}).node();

  Node& view = lineup.AddChild("Slider", {}, {theme::kBackgroundSize.x, 1400});
  game.finalCanvas = &view.AddChild("Row");
  game.scrollRect = &view.Add<ScrollView>();
  game.scrollRect->content = game.finalCanvas;
  game.scrollRect->horizontal = true;
  game.scrollRect->vertical = false;
  // Without inertia the row stops where the finger leaves it and does not glide on past a suspect.
  game.scrollRect->inertia = false;
  // Sits on the same node as the scroll view and needs the game, to which it is linked here.
  view.Add<ScrollRectManager>()._minigameManager = &game;
  for (int place = 0; place < std::ssize(kTrousers); ++place) {
    BuildSuspect(*game.finalCanvas, game, place);
  }

  game.leftButton = &ArrowButton(lineup, "Left", -1);
  game.leftButton->onClick.Bind(game, &Parade::MoveLeft);
  game.rightButton = &ArrowButton(lineup, "Right", 1);
  game.rightButton->onClick.Bind(game, &Parade::MoveRight);
  // Fits between the arrows: it ends 285 from the middle, and they begin at 405 - 95 = 310.
  Node& hint = theme::Plate(lineup, "Hint", {570, 150}, {0, -825});
  theme::Paragraph(hint, "Text", "Desliza la fila y toca\nal que esté bajo el foco", {}, {510, 108},
                   42, theme::kBoldText);
}

void BuildThumbnails(Node& layer, Parade& game) {
  Node& strip = layer.AddChild("Thumbnails", {0, 600});
  // The same count as the lineup, so that thumbnail and suspect share a place. Subtracting 2
  // centres five of them, from x -400 to 400; a sixth colour would shift the strip off centre.
  for (int place = 0; place < std::ssize(kTrousers); ++place) {
    Button& button = theme::PictureButton(strip, "Thumbnail" + std::to_string(place),
                                          Art("thumbnail"), {200.f * (place - 2), 0});
    button.disabledTint = kWhite;  // only the spotlight dims it
    button.onClick.Bind(game, &Parade::TopClick, place);
    // The frame's image and the face's go into separate lists, both by place, so the game can tint
    // or fill one without the other.
    game.finalTopPortraits.push_back(button.node().Get<Image>());
    Node& face = button.node().AddChild("Face");
    face.SetScale(0.72f);
    game.finalTopImages.push_back(&face.Add<Image>());
  }
  game.finalTopImagesContainer = &strip;
}

void LoadSounds(Parade& game) {
  game._ac_v_UsaTuMemoria = AudioClip::Load("parade/voice_memory");
  game._ac_fx_Foto = AudioClip::Load("parade/photo");
  game._ac_fx_timeOut = AudioClip::Load("parade/tick");
  game._ac_fx_timeOut_fin = AudioClip::Load("parade/time_up");
  game._ac_v_RuedaDeReconocimiento = AudioClip::Load("parade/voice_lineup");
  game._ac_t_RuedaLoop = AudioClip::Load("parade/loop");
  game._ac_t_RuedaLoopFin = AudioClip::Load("parade/loop_end");
}

}  // namespace

void BuildParadeScene(Node& root) {
  Node& layer = theme::Layer(root, "Parade");
  auto& game = layer.Add<Parade>();
  game.litImageColor = kWhite;
  game.unlitImageColor = Color::Hex(0x717ca8);
  // From back to front: the room lies behind, and the thumbnails are drawn over the cards and the
  // lineup.
  BuildRoom(layer, game);
  BuildCards(layer, game);
  BuildLineup(layer, game);
  BuildThumbnails(layer, game);
  theme::MinigameHeading(layer, game, "RUEDA DE RECONOCIMIENTO", "¡RECUERDA CARAS Y PREMIOS!");
  LoadSounds(game);
}

}  // namespace zerrow
