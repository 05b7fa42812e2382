/*
 * Fills the top bar's menu panel with seven rows, each of which calls one MarqueeManager method.
 * BuildMenu takes its board from HangingPanel, hands the board's parent to the manager as the node
 * to slide, then turns kEntries into buttons in the table's order. A new row needs only a line in
 * the table, as long as the board has room.
 */
#include "platform/ui/layout_group.h"
#include "scenes/shell/shell_views.h"
#include "scenes/theme.h"
#include "shell/marquee_manager.h"

namespace zerrow {
namespace {

struct Entry {
  const char* name;
  const char* text;
  const char* icon;
  void (MarqueeManager::*action)();
};

constexpr Entry kEntries[] = {
    {"ShopEntry", "Tienda", "shell/icon_shop", &MarqueeManager::GoToShopFromMenu},
    {"Help", "Cómo jugar", "shell/icon_help", &MarqueeManager::ShowHelpBtn},
    {"Settings", "Ajustes", "shell/icon_settings", &MarqueeManager::OpenSettings},
    {"Faq", "Preguntas frecuentes", "shell/icon_faq", &MarqueeManager::FAQsBtn},
    {"Support", "Soporte", "shell/icon_mail", &MarqueeManager::ContactEmailBtn},
    {"Rate", "Valóranos", "common/star", &MarqueeManager::RateUsBtn},
    {"Terms", "Términos y condiciones", "shell/icon_terms", &MarqueeManager::TermsAndConditionsBtn},
};

}  // namespace

void BuildMenu(Node& layer, MarqueeManager& marquee) {
  Node& board =
      HangingPanel(layer, "MenuPanel", "MENÚ", {900, 1340}, 300, MarqueeManager::kMenuHiddenY);
  marquee._menuPopup = board.parent();
  theme::CloseButton(board).onClick.Bind(marquee, &MarqueeManager::HideMenu);

  Node& list = board.AddChild("Entries", {0, -22});
  list.Add<LayoutGroup>(LayoutGroup::Axis::Column, 12);
  // At 150 units each, the rows take 1050 of the board's 1340 before spacing, so there is little
  // room for another.
  for (const Entry& entry : kEntries) {
    Button& button =
        theme::PictureButton(list, entry.name, Sprite::Load("shell/row"), {}, {760, 150});
    button.onClick.Bind(marquee, entry.action);
    theme::Picture(button.node(), "Icon", entry.icon, {-296, 6}, {100, 100});
    theme::Text(button.node(), "Text", entry.text, {62, 6}, {560, 80}, 54, theme::kBoldText)
        .alignment = TextAlignment::Left;
  }
  // Found by name, so this string must stay equal to the first entry's name in kEntries.
  marquee._shopBtn = list.Find("ShopEntry");
}

}  // namespace zerrow
