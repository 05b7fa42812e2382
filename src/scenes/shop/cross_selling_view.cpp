/*
 * Builds two hidden layers that advertise a sibling game, a small button and a popup, both served
 * by one CrossSellingScript. The button calls BtnPush, and the popup's own buttons call GoToStore
 * and ClosePopup. The script holds both canvases, and a layer shows once its canvas is enabled.
 */
#include "scenes/shop/cross_selling_view.h"

#include "scenes/theme.h"
#include "shop/cross_selling_script.h"

namespace zerrow {
namespace {

constexpr int kButtonOrder = 1;
constexpr int kPopupOrder = 90;  // Over the top bar, and under the game's own popups.

// Only the canvas is disabled, so the nodes below it can be built and bound while nothing is
// drawn. Button and popup need a layer each, since they sort at 1 and 90.
Canvas& HiddenLayer(Node& parent, std::string name, int sortingOrder) {
  Canvas& canvas = *theme::Layer(parent, std::move(name), sortingOrder).Get<Canvas>();
  canvas.SetEnabled(false);
  return canvas;
}

void BuildButton(Node& layer, CrossSellingScript& offer) {
  const Sprite icon = Sprite::Load("shop/pellaro")
                          .Sized({190, 190})
                          .WithCaption({"PELLARO", theme::kGoldText, 36, {0, -78}, {190, 46}});
  Button& button = theme::PictureButton(layer, "Pellaro", icon, {-400, -440});
  button.onClick.Bind(offer, &CrossSellingScript::BtnPush);
  offer.pellaroSlotButton = &button.node();
}

void BuildPopup(Node& layer, CrossSellingScript& offer) {
  theme::Dimmer(layer, "Dimmer", 0.7f);
  Node& panel = theme::Panel(layer, "Offer", {900, 1140}, {0, -30});
  theme::Rays(panel, {0, 190}, 640);
  theme::Picture(panel, "Picture", "shop/pellaro", {0, 200});
  theme::Title(panel, "¡OTRO JUEGO!", {0, 540}, 680);
  theme::Text(panel, "Name", "PELLARO", {0, -80}, {700, 130}, 110, theme::kGoldText);
  theme::Paragraph(panel, "Text",
                   "¿Te gusta Zerrow? Prueba suerte también en nuestra otra máquina.", {0, -230},
                   {740, 140});
  theme::PrimaryButton(panel, "Download", "DESCARGAR", {0, -410})
      .onClick.Bind(offer, &CrossSellingScript::GoToStore);
  theme::CloseButton(panel).onClick.Bind(offer, &CrossSellingScript::ClosePopup);
}

}  // namespace

void BuildCrossSelling(Node& root) {
  auto& offer = root.AddChild("CrossSelling").Add<CrossSellingScript>();
  offer.crossSellingCanvasBtn = &HiddenLayer(root, "CrossSellingButton", kButtonOrder);
  offer.crossSellingCanvasPopup = &HiddenLayer(root, "CrossSellingPopup", kPopupOrder);
  // Both builders get their layer through the script's canvas pointers, so these have to be stored
  // before this point.
  BuildButton(offer.crossSellingCanvasBtn->node(), offer);
  BuildPopup(offer.crossSellingCanvasPopup->node(), offer);
}

}  // namespace zerrow
