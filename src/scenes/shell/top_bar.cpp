/*
 * Builds the top bar and what belongs to it: the buttons and bank plate, the curtain, the menu,
 * help and settings panels, and the flying coins. BuildTopBar adds one MarqueeManager to the root
 * and passes it to each builder, which stores its nodes there and binds its buttons to the
 * manager's methods. HangingPanel gives the panels their common shape and starts them inactive.
 */
#include "scenes/shell/shell_views.h"
#include "scenes/widgets.h"
#include "shell/marquee_manager.h"

namespace zerrow {
namespace {

// Over a popup that brings the bar to the front, under any other; the coins fly over them all.
constexpr int kTopBarOrder = 50;
constexpr int kCoinsOrder = 110;
constexpr float kRowY = -86;

// The swaps run before the icon is laid on, so they recolour the button's face and leave the
// icon's own colours alone.
Sprite BarFace(std::string_view icon, const ColorSwaps& swaps = {}) {
  return Sprite::Load("shell/bar_button")
      .Recolored(swaps)
      .WithOverlay(Sprite::Load(icon), {0, 2}, {84, 84});
}

// Its face turns green while it has a count to show.
ButtonNotification& BadgeButton(Node& bar, std::string name, std::string_view icon, float x) {
  const Sprite plain = BarFace(icon);
  const Sprite lit =
      BarFace(icon, {{"#6fa2f5", "#9cf07a"}, {"#2f63d0", "#3fc44a"}, {"#1a3a8a", "#17752a"}});
  auto& widget = theme::ScaleWidget<ButtonNotification>(bar, std::move(name), plain, {x, kRowY});
  widget.blink = plain;
  widget.notificationBlink = lit;

  Image& badge = theme::Picture(widget.node(), "Badge", "shell/count_badge", {48, 48});
  widget._notificationImg = &badge;
  widget._notificationValue = &theme::Text(badge.node(), "Count", "", {}, {40, 40}, 34);
  return widget;
}

// Bullet 0 tells of an offer not yet seen, bullet 1 of a free bag.
void AddShopBullets(ButtonNotification& shop) {
  // The order of this list gives the bullets their indices. Both lie on the same spot and start
  // transparent, so showing the two at once would stack them.
  for (const char* icon : {"shell/icon_offer", "shell/icon_bag"}) {
    const Sprite bullet =
        Sprite::Load("shell/count_badge")
            .Recolored({{"#ff7a70", "#ffffff"}, {"#e8323c", "#fff0a0"}, {"#8f1220", "#ffc933"}})
            .Sized({72, 72})
            .WithOverlay(Sprite::Load(icon), {}, {52, 52});
    Image& image = theme::Picture(shop.node(), "Bullet", bullet, {46, -46});
    image.color.a = 0;
    shop._bulletImgList.push_back(&image);
  }
}

void BuildBar(Node& layer, MarqueeManager& marquee) {
  Node& bar = theme::Anchored(layer, "TopBar", {0, 0.5f});
  bar.stretch.x = 1;
  marquee._marquee = &bar;
  Image& ground = theme::Picture(bar, "Ground", "shell/top_bar");
  ground.node().pivot.y = 0.5f;
  // No width of its own: the stretch of 1 takes the parent's, which is why the bar itself is
  // stretched too.
  ground.node().size.x = 0;
  ground.node().stretch.x = 1;

  marquee._burgerBtn =
      theme::ScaleWidget(bar, "Menu", BarFace("shell/icon_menu"), {-452, kRowY}).thisButton();
  marquee._burgerBtn->onClick.Bind(marquee, &MarqueeManager::ShowMenu);

  Node& bank = theme::Plate(bar, "BankPlate", {520, 108}, {-66, kRowY});
  marquee.monedaMarqueePos = &theme::Picture(bank, "Coin", "common/coin", {-238, 0}).node();
  marquee._bankText = &theme::Text(bank, "Bank", "", {30, 0}, {390, 76}, 62, theme::kGoldText);

  marquee.shopNotifications = &BadgeButton(bar, "Shop", "shell/icon_shop", 292);
  AddShopBullets(*marquee.shopNotifications);
  marquee._shopMarqueeBtn = marquee.shopNotifications->thisButton();
  marquee._shopMarqueeBtn->onClick.Bind(marquee, &MarqueeManager::GoToShop);

  marquee.missionsNotifications = &BadgeButton(bar, "Missions", "shell/icon_missions", 448);
  marquee._missionBtn = marquee.missionsNotifications->thisButton();
  marquee._missionBtn->onClick.Bind(marquee, &MarqueeManager::GetChallenges);
}

void BuildCoins(Node& root, MarqueeManager& marquee) {
  // On a layer of its own, because the bar's layer is at 50 and the coins have to fly over popups
  // as well.
  Node& layer = theme::Layer(root, "FlyingCoins", kCoinsOrder);
  auto& coins = layer.AddChild("Coins", {}, {70, 50}).Add<ParticleSystem>();
  coins.frames = {Sprite::Load("common/coin")};
  coins.emissionRate = 18;
  coins.spread = 1.5f;
  coins.startSize = 84;
  coins.spin = 300;
  coins.fadeOut = 0.08f;
  marquee.particleSys = &coins;
}

}  // namespace

Node& HangingPanel(Node& layer, std::string name, std::string title, Vec2 size, float gap,
                   float hiddenY) {
  Node& slider = theme::Anchored(layer, std::move(name), {0, 0.5f}, {0, hiddenY});
  slider.SetActive(false);
  // The offset puts the board's top edge `gap` below the slider. The menu, 1340 high with a gap of
  // 300, is centred at -970 and spans -300 to -1640, so the slider has to rise 1640 to take it off
  // the screen.
  Node& board = theme::Panel(slider, "Board", size, {0, -gap - size.y / 2});
  theme::Title(board, std::move(title), {0, size.y / 2 - 16}, 620);
  return board;
}

void BuildTopBar(Node& root) {
  auto& marquee = root.Add<MarqueeManager>();
  Node& layer = theme::Layer(root, "Marquee", kTopBarOrder);
  marquee._marqueeCanvas = layer.Get<Canvas>();
  BuildBar(layer, marquee);
  // Added after the bar and before the panels, so that it darkens the bar but not an open panel.
  marquee._bgShadowMenuImg = &theme::Dimmer(layer, "Curtain", 0);
  marquee._bgShadowMenuImg->SetEnabled(false);
  BuildMenu(layer, marquee);
  BuildHelp(layer, marquee);
  BuildSettings(layer, marquee);
  BuildCoins(root, marquee);
}

}  // namespace zerrow
