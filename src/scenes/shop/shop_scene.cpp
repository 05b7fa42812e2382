/*
 * Builds the shop screen: six product tiles, a clock for offers, a video tile and the way back.
 * The bag and the packs share BuildTile and then add parts of their own. ShopScript, HourlyLoyalty
 * and VideoAdsManager sit on the shop's layer and are given pointers to the tiles, labels and
 * sprites they work with. RegisterShop adds the scene and the Purchaser template, and fills the
 * shop's hooks.
 */
#include "scenes/shop/shop_scene.h"

#include <fmt/core.h>

#include <tuple>

#include "core/scene_names.h"
#include "platform/animation/animator.h"
#include "scenes/widgets.h"
#include "shell/audio_manager.h"
#include "shop/hourly_loyalty.h"
#include "shop/purchaser.h"
#include "shop/shop_hooks.h"
#include "shop/shop_script.h"
#include "shop/video_ads_manager.h"

namespace zerrow {
namespace {

constexpr int kTileCount = 6;
constexpr int kColumns = 3;
constexpr Vec2 kFirstTileAt{-346, 30};
constexpr Vec2 kTileStep{346, -520};
constexpr Vec2 kGoodsAt{0, 62};
constexpr float kBottomRowY = -858;

// The tile is drawn blue; its other looks swap those three shades.
Sprite TileSprite(const char* light, const char* mid, const char* dark) {
  return Sprite::Load("shop/tile")
      .Recolored({{"#6fb6ff", light}, {"#2a62cf", mid}, {"#16307a", dark}});
}

void AddPressSound(ButtonPressed& button, std::string_view sound) {
  // The clip is loaded once, here, and kept in the listener. The AudioManager is looked up at each
  // press, so building the shop does not need it.
  button.onPressed.AddListener(
      button, [clip = AudioClip::Load(sound)] { AudioManager::instance().PlayClip(clip); });
}

void Twinkle(Node& parent, Vec2 position, float seconds) {
  Node& sparkle = theme::Picture(parent, "Sparkle", "common/sparkle", position).node();
  sparkle.Add<Animator>().Idle(seconds).Swing(sparkle.localScale, {0, 0}, {0.9f, 0.9f});
}

ProductTile& BuildTile(Node& shelves, std::string name, int rate, const Sprite& background) {
  // Tiles fill three columns, left to right and then down. Rate 4 gives row 1 and column 1, so x =
  // -346 + 346 = 0 and y = 30 - 520 = -490.
  const int row = rate / kColumns;
  const Vec2 position{kFirstTileAt.x + kTileStep.x * static_cast<float>(rate % kColumns),
                      kFirstTileAt.y + kTileStep.y * static_cast<float>(row)};
  ButtonPressed& button = theme::ScaleWidget(shelves, std::move(name), background, position);
  AddPressSound(button, rate == Purchaser::kBagRate ? "shop/bag" : "shop/till");

  Node& node = button.node();
  auto& tile = node.Add<ProductTile>();
  // The button's own image doubles as the tile's background, so a new background sprite changes
  // the face of the button itself.
  tile.backgroundImg = button.buttonImg();
  tile.coinsText = &theme::Text(node, "Coins", "", {0, -82}, {276, 66}, 56, theme::kGoldText);
  Node& tag =
      theme::Picture(node, "Tag", theme::ButtonSprite(theme::Hue::Green, {284, 120}), {0, -174})
          .node();
  tile.priceText = &theme::Text(tag, "Price", "", {0, 8}, {220, 70}, 52);
  return tile;
}

// A sticker on the tile's top left corner, hidden until the tile has that offer.
std::pair<Image*, Label*> BuildBadge(Node& tile, std::string name, Sprite sprite,
                                     std::string word) {
  Image& badge = theme::Picture(
      tile, std::move(name),
      sprite.WithCaption({std::move(word), theme::kWhiteText, 23, {0, -27}, {96, 28}}),
      {-100, 196});
  Node& node = badge.node();
  node.Add<Animator>().Idle(1.6f).Swing(node.rotation, 14, 4);
  Label& label = theme::Text(node, "Percent", "", {0, 10}, {112, 54}, 42);
  // Image and label are separate components and both start disabled, so showing a sticker in full
  // takes enabling the two.
  badge.SetEnabled(false);
  label.SetEnabled(false);
  return {&badge, &label};
}

ProductTile& BuildPack(Node& shelves, int rate, const Sprite& background) {
  ProductTile& tile = BuildTile(shelves, fmt::format("Pack{}", rate), rate, background);
  Node& node = tile.node();
  theme::Picture(node, "Pile", fmt::format("shop/pile_{}", rate), kGoodsAt);
  // The period grows with the rate, from 1.53 for pack 1 to 2.45 for pack 5, so that the sparkles
  // do not beat in step.
  Twinkle(node, {92, 130}, 1.3f + 0.23f * static_cast<float>(rate));

  const Sprite red = Sprite::Load("shop/badge");
  const Sprite green =
      red.Recolored({{"#ff8a7a", "#8ff06a"}, {"#e8323c", "#3fc44a"}, {"#8f1220", "#17752a"}});
  // Both stickers take the same corner of the tile and would overlap if shown together.
  std::tie(tile.discountImg, tile.discountText) = BuildBadge(node, "Discount", red, "OFERTA");
  std::tie(tile.extraCoinsImg, tile.extraCoinsText) = BuildBadge(node, "Extra", green, "EXTRA");
  return tile;
}

// The bag hops among sparkles while it is free.
Animator& BuildBagPicture(Node& tile) {
  // A sibling of the bag rather than its child, so the sparkles stay put and keep their size while
  // the bag hops.
  Node& sparkles = tile.AddChild("Sparkles");
  sparkles.opacity = 0;
  theme::Glow(sparkles, kGoodsAt, {330, 330}, theme::kGoldLight);
  Twinkle(sparkles, {-104, 170}, 0.9f);
  Twinkle(sparkles, {108, 140}, 1.2f);

  Node& bag = theme::Picture(tile, "Picture", "shop/bag", kGoodsAt).node();
  auto& animator = bag.Add<Animator>();
  // Holding the opacity at 1 through the loop brings the sparkles back after Refilling has faded
  // them to 0.
  animator.AddState("Free", 0.9f)
      .Loop()
      .Animate(sparkles.opacity, 1, 1)
      .Swing(bag.localPosition.y, kGoodsAt.y, kGoodsAt.y + 22)
      .Swing(bag.localScale, {1.05f, 0.96f}, {0.98f, 1.05f});
  // Gives end values only, so that the bag can settle from any point of its hop: y to 58, both
  // scales to 0.88.
  animator.AddState("Refilling", 0.3f)
      .AnimateTo(sparkles.opacity, 0)
      .AnimateTo(bag.localPosition.y, kGoodsAt.y - 4)
      .AnimateTo(bag.localScale, {0.88f, 0.88f});
  animator.OnBool("ON", true, "Free");
  animator.OnBool("ON", false, "Refilling");
  // Starts the bag at the scale that Refilling ends on, to match the sparkles, which start unseen.
  bag.SetScale(0.88f);
  return animator;
}

ProductTile& BuildBag(Node& shelves, HourlyLoyalty& loyalty, const Sprite& background) {
  ProductTile& tile = BuildTile(shelves, "Bag", Purchaser::kBagRate, background);
  loyalty._recurringGO = &tile;
  loyalty._recurringAnim = &BuildBagPicture(tile.node());
  loyalty._productNormalBgSprt = background;
  loyalty._productRedeemBgSprt = TileSprite("#c4ff8a", "#35b544", "#146326");

  const Sprite plate = Sprite::Load("common/plate")
                           .Sized({300, 84})
                           .WithOverlay(Sprite::Load("common/icon_clock"), {-104, 0}, {52, 52});
  // Only the bag gets a timer and only the packs get stickers, so neither builder sets the other's
  // pointers in ProductTile.
  tile.timerImg = &theme::Picture(tile.node(), "TimerPlate", plate, {0, 214});
  tile.timerText = &theme::Text(tile.timerImg->node(), "Timer", "", {28, 0}, {190, 52}, 40);
  tile.timerImg->SetEnabled(false);
  tile.timerText->SetEnabled(false);
  return tile;
}

void BuildOfferClock(Node& layer, ShopScript& shop) {
  const Sprite frame =
      Sprite::Load("shop/offer_clock")
          .WithCaption({"LA OFERTA ACABA EN", theme::kGoldText, 30, {62, 34}, {370, 40}});
  shop._endOffersImg = &theme::Picture(layer, "OfferClock", frame, {190, 402});
  shop._endOffersText =
      &theme::Text(shop._endOffersImg->node(), "Time", "", {62, -22}, {340, 70}, 60);
  shop._endOffersImg->SetEnabled(false);
  shop._endOffersText->SetEnabled(false);
}

VideoAdsManager& BuildVideoOffer(Node& layer) {
  ButtonPressed& button =
      theme::ScaleWidget(layer, "Video", Sprite::Load("shop/video_tile"), {372, kBottomRowY});
  Node& node = button.node();
  auto& tile = node.Add<ProductTile>();
  tile.backgroundImg = button.buttonImg();
  tile.coinsText = &theme::Text(node, "Coins", "", {56, 2}, {160, 48}, 42, theme::kGoldText);
  tile.priceText = &theme::Text(node, "Price", "GRATIS", {56, -40}, {160, 32}, 26);

  // Added to the layer and not to the tile's node, so that it stays on an active node when the
  // tile is switched off below.
  auto& video = layer.Add<VideoAdsManager>();
  video._videoAdGO = &tile;
  video._videoAdButton = &button;
  video._tmpCoinMaterial = video._tmpPrizeMaterial = {theme::kOutline, theme::kThinOutline};
  video._productImg = &theme::Picture(node, "Picture", "shop/video", {-84, 4});
  video._tagTMP = &theme::Text(node, "Tag", "VER VIDEO", {56, 44}, {160, 32}, 26);
  video._inventoryDebugText = &theme::Text(node, "Inventory", "", {0, 92}, {300, 28}, 20);
  button.onPressed.Bind(video, &VideoAdsManager::ShowRewardedAd);
  node.SetActive(false);
  return video;
}

void BuildShop(Node& root) {
  Node& layer = theme::Layer(root, "Shop");
  auto& shop = layer.Add<ShopScript>();
  // After the shop, so that the bag's own prize is what its tile opens with.
  auto& loyalty = layer.Add<HourlyLoyalty>();

  theme::Background(layer, "shop/kiosk");
  theme::Picture(layer, "Shopkeeper", "common/officer", {-340, 500}, {270, 378});
  theme::Picture(layer, "Counter", "shop/counter", {0, 305});
  theme::Title(layer, "TIENDA", {190, 590}, 600);
  BuildOfferClock(layer, shop);

  Node& shelves = layer.AddChild("Tiles");
  // Set before the tiles are built, as each one on the shelves takes this sprite for its first
  // background.
  shop._productNormalBgSprt = Sprite::Load("shop/tile");
  shop._productOfferBgSprt = TileSprite("#ff9ad5", "#b53ac9", "#54187f");
  shop._productsGO.push_back(&BuildBag(shelves, loyalty, shop._productNormalBgSprt));
  // The bag goes in first and packs 1 to 5 follow, so a pack's index in _productsGO equals its
  // rate.
  for (int rate = 1; rate < kTileCount; ++rate) {
    shop._productsGO.push_back(&BuildPack(shelves, rate, shop._productNormalBgSprt));
  }

  theme::SecondaryButton(layer, "Back", "VOLVER", {0, kBottomRowY}, {400, 130})
      .onClick.Bind(shop, &ShopScript::GoToLastScene);
  shop.videoAds = &BuildVideoOffer(layer);
}

}  // namespace

void RegisterShop(Resources& resources) {
  resources.AddScene(kShopScene, BuildShop);
  resources.AddTemplate(Purchaser::kTemplate, [](Node& root) { root.Add<Purchaser>(); });
  // Runs at registration, before the shop scene has been opened.
  FillShopHooks();
}

}  // namespace zerrow
