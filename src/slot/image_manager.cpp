#include "slot/image_manager.h"

#include "core/game_manager.h"

namespace zerrow {
namespace {

FigureTable::Entry Figure(int id, std::string name, std::string normal, std::string shining) {
  return {id, {std::move(name), true, {}, std::move(normal), std::move(shining)}};
}

FigureTable::Entry Bottom(int id, const std::string& sprite, const std::string& name) {
  return Figure(id, "figure-" + name, sprite, sprite + "-blink");
}

FigureTable::Entry TopLeft(int id, const std::string& sprite, const std::string& name) {
  return Figure(id, "figure-top-left-" + name, sprite, sprite);
}

FigureTable::Entry TopRight(int id, const std::string& sprite, const std::string& name) {
  return Figure(id, "figure-top-right-" + name, sprite, sprite);
}

FigureTable::Entry Rung(int multiplier, const std::string& sprite, const std::string& name) {
  return Figure(multiplier, "sube-" + name, sprite + "-off", sprite + "-on");
}

FigureTable BottomFigures() {
  return {
      Bottom(1, "diamante-azul", "diamond-blue"),
      Bottom(2, "diamante-rojo", "diamond-red"),
      Bottom(3, "diamante-verde", "diamond-green"),
      Bottom(4, "sandia", "watermelon"),
      Bottom(5, "fresa", "strawberry"),
      Bottom(6, "pera", "pear"),
      Bottom(7, "ciruela", "plum"),
      Bottom(8, "naranja", "orange"),
      Bottom(10, "rosquilla", "rosquilla"),
      Bottom(11, "bonos", "bono"),
      Bottom(12, "comodin", "comodin"),
  };
}

FigureTable TopLeftFigures() {
  return {
      TopLeft(1, "7-azul", "seven-blue"),        TopLeft(2, "7-rojo", "seven-red"),
      TopLeft(3, "7-verde", "seven-green"),      TopLeft(5, "halvoria-sudadera", "sudadera"),
      TopLeft(6, "halvoria-gorra", "gorra"),     TopLeft(8, "lupa", "lupa"),
      TopLeft(9, "halvoria-examenes", "examen"), TopLeft(11, "halvoria-zerrow", "zerrow"),
      TopLeft(12, "wild-loco", "comodin"),       TopLeft(13, "balas", "balas"),
  };
}

FigureTable TopRightFigures() {
  return {
      TopRight(1, "7-azul", "seven-blue"),    TopRight(2, "7-rojo", "seven-red"),
      TopRight(3, "7-verde", "seven-green"),  TopRight(5, "agente-chaleco", "chaleco"),
      TopRight(6, "agente-esposa", "esposa"), TopRight(8, "lupa", "lupa"),
      TopRight(9, "agente-casos", "casos"),   TopRight(11, "agente-zerrow", "zerrow"),
      TopRight(12, "wild-loco", "comodin"),   TopRight(13, "balas", "balas"),
  };
}

FigureTable LadderFigures() {
  return {
      Rung(2, "mixtos", "mixtos"),
      Rung(4, "naranjas", "naranjas"),
      Rung(8, "ciruelas", "ciruelas"),
      Rung(12, "peras", "peras"),
      Rung(16, "fresas", "fresas"),
      Rung(20, "sandias", "sandias"),
      Rung(50, "diamantes-verdes", "diamante-verde"),
      Rung(100, "diamantes-rojos", "diamante-rojo"),
      Rung(500, "diamantes-azules", "diamante-azul"),
  };
}

}  // namespace

ToggleAssetObject::ToggleAssetObject(std::string name, bool shineable, Sprite sprite,
                                     std::string normal, std::string shining)
    : spriteName(std::move(name)),
      isShineable(shineable),
      spriteObject(std::move(sprite)),
      ImageNormal(std::move(normal)),
      ImageShinning(std::move(shining)) {}

const ToggleAssetObject* FigureTable::Find(int id) const {
  for (const auto& [key, figure] : _entries) {
    if (key == id) return &figure;
  }
  return nullptr;
}

std::vector<int> FigureTable::Ids() const {
  std::vector<int> ids;
  for (const auto& [id, figure] : _entries) ids.push_back(id);
  return ids;
}

ImageManager::ImageManager(std::vector<Sprite> figures)
    : sprites(std::move(figures)),
      dictFigureAssets(BottomFigures()),
      dictTopLeftFigureAssets(TopLeftFigures()),
      dictTopRightFigureAssets(TopRightFigures()),
      dictUpOrBonusFigures(LadderFigures()) {}

Sprite ImageManager::GetSpriteByName(std::string_view name) const {
  for (const Sprite& sprite : sprites) {
    if (sprite.name() == name) return sprite;
  }
  return {};
}

Sprite ImageManager::GetShineSprite(std::string_view name) const {
  for (const auto& [id, figure] : TableOnScreen()) {
    if (figure.ImageNormal == name) return GetSpriteByName(figure.ImageShinning);
  }
  return {};
}

const FigureTable& ImageManager::TableOnScreen() const {
  const GameStatus& state = GameManager::instance().gameStatus;
  if (state.cameraIsDown) return dictFigureAssets;
  return state.cameraIsTopLeft ? dictTopLeftFigureAssets : dictTopRightFigureAssets;
}

Sprite ImageManager::NormalSprite(const FigureTable& table, int id) const {
  const ToggleAssetObject* figure = table.Find(id);
  return figure ? GetSpriteByName(figure->ImageNormal) : Sprite();
}

Sprite ImageManager::ShiningSprite(const FigureTable& table, int id) const {
  const ToggleAssetObject* figure = table.Find(id);
  return figure ? GetSpriteByName(figure->ImageShinning) : Sprite();
}

}  // namespace zerrow
