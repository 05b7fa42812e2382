/*
 * Makes the named sprites of the bottom games, the top games and the ladder out of single
 * drawings. Each list function walks a constant table and derives its sprites with filters and
 * overlays: a shine form for a bottom figure, a lit and a dimmed row for a rung. `FigureSprite`
 * goes the other way and works out from the suffix of a name which recipe to run. Nothing is
 * cached here, so every call repeats the work.
 */
#include "scenes/figures.h"

#include <array>
#include <string>

namespace zerrow {
namespace {

constexpr Vec2 kBottomSize{170, 170};
constexpr Vec2 kTopSize{220, 220};
// Larger than the 170x170 figure, so the halo reaches 30 units past it on each side.
constexpr Vec2 kHaloSize{230, 230};
constexpr Vec2 kRungSize{240, 84};
constexpr Vec2 kRungFigureSize{84, 84};
// Less than the 84 units of a figure, so neighbours overlap by 6 and the row fills the rung
// exactly: 2 * 78 + 84 = 240.
constexpr float kRungFigureSpacing = 78;

constexpr SpriteFilter kShining{.saturation = 1.15f, .brightness = 1.2f, .whiten = 0.18f};
constexpr SpriteFilter kDimmed{.saturation = 0.45f, .brightness = 0.5f};

// The list functions append these suffixes and `FigureSprite` parses them, so a drawing whose own
// name ended in one would be taken for a derived sprite.
constexpr std::string_view kShineSuffix = "-blink";
constexpr std::string_view kLitSuffix = "-on";
constexpr std::string_view kDimmedSuffix = "-off";

constexpr std::array kBottomFigures{"diamante-azul", "diamante-rojo", "diamante-verde", "sandia",
                                    "fresa",         "pera",          "ciruela",        "naranja",
                                    "rosquilla",     "bonos",         "comodin"};

constexpr std::array kTopFigures{"7-azul",
                                 "7-rojo",
                                 "7-verde",
                                 "lupa",
                                 "wild-loco",
                                 "balas",
                                 "halvoria-sudadera",
                                 "halvoria-gorra",
                                 "halvoria-examenes",
                                 "halvoria-zerrow",
                                 "agente-chaleco",
                                 "agente-esposa",
                                 "agente-casos",
                                 "agente-zerrow"};

// The name is the stem of the two catalogue names, and the figures are drawing names in order from
// left to right.
struct Rung {
  std::string_view name;
  std::array<std::string_view, 3> figures;
};

constexpr Rung ThreeOfAKind(std::string_view name, std::string_view figure) {
  return {name, {figure, figure, figure}};
}

constexpr std::array kRungs{
    Rung{"mixtos", {"diamante-verde", "diamante-rojo", "diamante-azul"}},
    ThreeOfAKind("naranjas", "naranja"),
    ThreeOfAKind("ciruelas", "ciruela"),
    ThreeOfAKind("peras", "pera"),
    ThreeOfAKind("fresas", "fresa"),
    ThreeOfAKind("sandias", "sandia"),
    ThreeOfAKind("diamantes-verdes", "diamante-verde"),
    ThreeOfAKind("diamantes-rojos", "diamante-rojo"),
    ThreeOfAKind("diamantes-azules", "diamante-azul"),
};

// "bonos" and "lupa" are the bono icon's magnifying glass at the size of their reels.
Sprite Drawing(std::string_view name) {
  if (name == "bonos") return Sprite::Load("common/bono").Sized(kBottomSize).Named("bonos");
  if (name == "lupa") return Sprite::Load("common/bono").Sized(kTopSize).Named("lupa");
  return Sprite::Load(std::string("figures/").append(name));
}

// The halo is gold because a white one would vanish on the cream reels.
Sprite ShineForm(const Sprite& figure) {
  const ColorSwaps toGold{{"#ffffff", "#ffa200"}};
  const Sprite sparkle = Sprite::Load("common/sparkle");
  // Overlays stack in the order they are added: the halo lies behind the figure and the sparkles
  // in front of it. The blank base keeps the result at 170x170 although the halo is larger.
  return Sprite::Blank(kBottomSize)
      .WithOverlay(Sprite::Load("common/glow").Recolored(toGold), {}, kHaloSize)
      .WithOverlay(Sprite::Load("common/rays").Recolored(toGold), {}, kHaloSize)
      .WithOverlay(figure.Filtered(kShining))
      .WithOverlay(sparkle, {38, 40}, {64, 64})
      .WithOverlay(sparkle, {-40, -30}, {44, 44})
      .Named(std::string(figure.name()).append(kShineSuffix));
}

Sprite RowOfFigures(const Rung& rung) {
  Sprite row = Sprite::Blank(kRungSize);
  // The three figures land at x = -78, 0 and 78, centred on the rung.
  float x = -kRungFigureSpacing;
  for (std::string_view figure : rung.figures) {
    // `WithOverlay` returns a new sprite, so the result has to be assigned back or the figure
    // would be lost.
    row = row.WithOverlay(Drawing(figure), {x, 0}, kRungFigureSize);
    x += kRungFigureSpacing;
  }
  return row;
}

}  // namespace

std::vector<Sprite> BottomFigureSprites() {
  std::vector<Sprite> sprites;
  for (std::string_view name : kBottomFigures) {
    const Sprite figure = Drawing(name);
    // The plain figure and its shine form stay next to each other in the list, for example "fresa"
    // and then "fresa-blink".
    sprites.push_back(figure);
    sprites.push_back(ShineForm(figure));
  }
  return sprites;
}

std::vector<Sprite> TopFigureSprites() {
  std::vector<Sprite> sprites;
  sprites.reserve(kTopFigures.size());
  for (std::string_view name : kTopFigures) sprites.push_back(Drawing(name));
  return sprites;
}

std::vector<Sprite> LadderFigureSprites() {
  std::vector<Sprite> sprites;
  for (const Rung& rung : kRungs) {
    // Both forms come from one unnamed row, so they differ only in filter and name, as in
    // "peras-on" and "peras-off".
    const Sprite row = RowOfFigures(rung);
    sprites.push_back(row.Named(std::string(rung.name).append(kLitSuffix)));
    sprites.push_back(row.Filtered(kDimmed).Named(std::string(rung.name).append(kDimmedSuffix)));
  }
  return sprites;
}

Sprite FigureSprite(std::string_view name) {
  if (name.ends_with(kShineSuffix)) {
    // Cuts the suffix off before loading: "fresa-blink" has 11 characters and the suffix 6, which
    // leaves "fresa".
    return ShineForm(Drawing(name.substr(0, name.size() - kShineSuffix.size())));
  }
  if (name.ends_with(kLitSuffix) || name.ends_with(kDimmedSuffix)) {
    // Builds the whole ladder list to find one sprite, which is costly if called often. A name
    // that matches no rung falls through and is tried as a plain drawing.
    for (const Sprite& sprite : LadderFigureSprites()) {
      if (sprite.name() == name) return sprite;
    }
  }
  return Drawing(name);
}

}  // namespace zerrow
