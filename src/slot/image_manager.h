#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/sprite.h"

namespace zerrow {

// One figure: the names of its normal and its shining sprite.
struct ToggleAssetObject {
  ToggleAssetObject(std::string name, bool shineable, Sprite sprite, std::string normal,
                    std::string shining);

  std::string spriteName;  // Its own name; not used for lookups.
  bool isShinning = false;
  bool isShineable;
  Sprite spriteObject;
  std::string ImageNormal;
  std::string ImageShinning;
};

// Figures by id, in the order they were listed.
class FigureTable {
 public:
  using Entry = std::pair<int, ToggleAssetObject>;

  FigureTable(std::initializer_list<Entry> entries) : _entries(entries) {}

  // Null for an id that is not a figure.
  const ToggleAssetObject* Find(int id) const;
  std::vector<int> Ids() const;

  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<Entry> _entries;
};

// The figure catalogue, which turns the server's figure ids into sprites. An unknown id or name
// gives no sprite.
class ImageManager {
 public:
  explicit ImageManager(std::vector<Sprite> figures);

  const std::vector<Sprite> sprites;
  const FigureTable dictFigureAssets;  // The bottom game.
  const FigureTable dictTopLeftFigureAssets;
  const FigureTable dictTopRightFigureAssets;
  const FigureTable dictUpOrBonusFigures;  // By multiplier; normal is dimmed, shining is lit.

  Sprite GetSpriteByName(std::string_view name) const;
  // The shining form of the sprite of that name, in the game on screen.
  Sprite GetShineSprite(std::string_view name) const;

  const FigureTable& TableOnScreen() const;
  const FigureTable& TopTable(bool left) const {
    return left ? dictTopLeftFigureAssets : dictTopRightFigureAssets;
  }
  Sprite NormalSprite(const FigureTable& table, int id) const;
  Sprite ShiningSprite(const FigureTable& table, int id) const;
};

}  // namespace zerrow
