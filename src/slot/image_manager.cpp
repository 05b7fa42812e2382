/*
 * Keeps the fixed lists that tie numeric figure ids to sprite names, and resolves ids or names to
 * sprites. The four tables are built once with the manager and stay const, so lookups share no
 * changing state of their own. An id is resolved in two steps: a table scan yields the entry, then
 * the entry's sprite name is searched for in the list given to the constructor. Lookups that start
 * from a sprite name instead depend on the camera flags in the game state, which choose the table
 * to search.
 */
#include "slot/image_manager.h"

#include "core/game_manager.h"

namespace zerrow {
namespace {

// The sprite object stays empty in each entry; lookups use the two names and resolve them against
// the loaded list on every call.
FigureTable::Entry Figure(int id, std::string name, std::string normal, std::string shining) {
  return {id, {std::move(name), true, {}, std::move(normal), std::move(shining)}};
}

// A top game's figure has no shining form of its own.
FigureTable::Entry Figure(int id, std::string name, const std::string& sprite) {
  return Figure(id, std::move(name), sprite, sprite);
}

// Ids have gaps, such as 9 here, so an id is not a position in the list and has to go through
// `Find`.
FigureTable BottomFigures() {
  return {
      Figure(1, "figure-diamond-blue", "diamante-azul", "diamante-azul-blink"),
      Figure(2, "figure-diamond-red", "diamante-rojo", "diamante-rojo-blink"),
      Figure(3, "figure-diamond-green", "diamante-verde", "diamante-verde-blink"),
      Figure(4, "figure-watermelon", "sandia", "sandia-blink"),
      Figure(5, "figure-strawberry", "fresa", "fresa-blink"),
      Figure(6, "figure-pear", "pera", "pera-blink"),
      Figure(7, "figure-plum", "ciruela", "ciruela-blink"),
      Figure(8, "figure-orange", "naranja", "naranja-blink"),
      Figure(10, "figure-rosquilla", "rosquilla", "rosquilla-blink"),
      Figure(11, "figure-bono", "bonos", "bonos-blink"),
      Figure(12, "figure-comodin", "comodin", "comodin-blink"),
  };
}

FigureTable TopLeftFigures() {
  return {
      Figure(1, "figure-top-left-seven-blue", "7-azul"),
      Figure(2, "figure-top-left-seven-red", "7-rojo"),
      Figure(3, "figure-top-left-seven-green", "7-verde"),
      Figure(5, "figure-top-left-sudadera", "halvoria-sudadera"),
      Figure(6, "figure-top-left-gorra", "halvoria-gorra"),
      Figure(8, "figure-top-left-lupa", "lupa"),
      Figure(9, "figure-top-left-examen", "halvoria-examenes"),
      Figure(11, "figure-top-left-zerrow", "halvoria-zerrow"),
      Figure(12, "figure-top-left-comodin", "wild-loco"),
      Figure(13, "figure-top-left-balas", "balas"),
  };
}

FigureTable TopRightFigures() {
  return {
      Figure(1, "figure-top-right-seven-blue", "7-azul"),
      Figure(2, "figure-top-right-seven-red", "7-rojo"),
      Figure(3, "figure-top-right-seven-green", "7-verde"),
      Figure(5, "figure-top-right-chaleco", "agente-chaleco"),
      Figure(6, "figure-top-right-esposa", "agente-esposa"),
      Figure(8, "figure-top-right-lupa", "lupa"),
      Figure(9, "figure-top-right-casos", "agente-casos"),
      Figure(11, "figure-top-right-zerrow", "agente-zerrow"),
      Figure(12, "figure-top-right-comodin", "wild-loco"),
      Figure(13, "figure-top-right-balas", "balas"),
  };
}

// `TableOnScreen` does not return this table, so `GetShineSprite` finds no ladder figure. To light
// multiplier 8, ask `ShiningSprite` with this table, which resolves "ciruelas-on".
FigureTable LadderFigures() {
  return {
      Figure(2, "sube-mixtos", "mixtos-off", "mixtos-on"),
      Figure(4, "sube-naranjas", "naranjas-off", "naranjas-on"),
      Figure(8, "sube-ciruelas", "ciruelas-off", "ciruelas-on"),
      Figure(12, "sube-peras", "peras-off", "peras-on"),
      Figure(16, "sube-fresas", "fresas-off", "fresas-on"),
      Figure(20, "sube-sandias", "sandias-off", "sandias-on"),
      Figure(50, "sube-diamante-verde", "diamantes-verdes-off", "diamantes-verdes-on"),
      Figure(100, "sube-diamante-rojo", "diamantes-rojos-off", "diamantes-rojos-on"),
      Figure(500, "sube-diamante-azul", "diamantes-azules-off", "diamantes-azules-on"),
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

// If an id were listed twice, the first entry would win. The pointer leads into the table's own
// storage, so it is valid only as long as the table is.
const ToggleAssetObject* FigureTable::Find(int id) const {
  for (const auto& [key, figure] : _entries) {
    if (key == id) return &figure;
  }
  return nullptr;
}

std::vector<int> FigureTable::Ids() const {
  std::vector<int> ids;
  ids.reserve(_entries.size());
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

// With the bottom game on screen, "sandia" gives the sprite "sandia-blink", while "balas" matches
// nothing there. In a top game "balas" gives itself back, since both its names are the same.
Sprite ImageManager::GetShineSprite(std::string_view name) const {
  for (const auto& [id, figure] : TableOnScreen()) {
    if (figure.ImageNormal == name) return GetSpriteByName(figure.ImageShinning);
  }
  return {};
}

// The left or right flag counts only while the camera is up; with the camera down it is ignored.
const FigureTable& ImageManager::TableOnScreen() const {
  const GameStatus& state = GameManager::instance().gameStatus;
  return state.cameraIsDown ? dictFigureAssets : TopTable(state.cameraIsTopLeft);
}

// Id 9 is missing from the bottom table, so asking for it there gives an empty sprite, while both
// top tables have it.
Sprite ImageManager::NormalSprite(const FigureTable& table, int id) const {
  const ToggleAssetObject* figure = table.Find(id);
  return figure ? GetSpriteByName(figure->ImageNormal) : Sprite();
}

Sprite ImageManager::ShiningSprite(const FigureTable& table, int id) const {
  const ToggleAssetObject* figure = table.Find(id);
  return figure ? GetSpriteByName(figure->ImageShinning) : Sprite();
}

}  // namespace zerrow
