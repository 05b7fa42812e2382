/*
 * Builds the help panel: two tabs and, for each, a page of topics with pictures and text. Both
 * pages are built at once inside one masked view, and the manager gets pointers to them, to the
 * lit tab headers and to the marks that show the selected tab. The starting positions come from
 * kLowerTab, so the panel starts with the lower tab selected. Each tab's click is bound to a
 * member function of MarqueeManager, which takes over from there.
 */
#include <array>
#include <span>
#include <string_view>

#include "scenes/figures.h"
#include "scenes/shell/shell_views.h"
#include "scenes/theme.h"
#include "shell/marquee_manager.h"

namespace zerrow {
namespace {

constexpr Vec2 kPageSize{940, 1260};
constexpr Vec2 kTopicSize{904, 172};
constexpr Vec2 kTabSize{460, 100};
constexpr float kTabY = 640;
constexpr float kDotY = -738;
constexpr TextStyle kUnlitTab{Font::Display, theme::kThinOutline, Color::Hex(0xa9c0ee)};

struct Topic {
  const char* title;
  const char* text;
  // Figures by their catalogue names, or other pictures by their paths.
  std::array<std::string_view, 3> pictures;
};

constexpr Topic kLowerTopics[] = {
    {"LÍNEA DE PREMIO",
     "Tres figuras iguales en la fila central dan premio. La taza es el comodín.",
     {"sandia", "comodin", "sandia"}},
    {"RETENCIONES",
     "Retén uno o dos rodillos y vuelve a jugar: solo giran los demás.",
     {"fresa", "fresa", "hud/padlock"}},
    {"AVANCES",
     "Toca un rodillo y bajará una figura por cada avance. ¡Busca el premio!",
     {"pera", "slot/nudge_arrow", "pera"}},
    {"SUBE O BONOS",
     "Cobra o arriesga: subes un peldaño, te llevas bonos o pierdes el premio.",
     {"naranja", "common/icon_arrow", "diamante-azul"}},
    {"BONOS",
     "Las lupas de la fila central dan bonos para gastar en el juego superior.",
     {"bonos", "bonos", "bonos"}},
    {"PISADAS Y HUELLAS",
     "En la fila central cargan su batería. Llena las 8 celdas y cobra su premio.",
     {"pisada", "huella", "common/coin"}},
    {"ROSCAS",
     "Con tres roscas te ganas un descanso: pulsa STOP y llévate una con premio.",
     {"rosquilla", "rosquilla", "rosquilla"}},
};

constexpr Topic kUpperTopics[] = {
    {"HALVORIA O AGENTE",
     "Cada tirada cuesta monedas y bonos; en Agente Especial, el doble de bonos.",
     {"halvoria-gorra", "lupa", "agente-esposa"}},
    {"CINCO LÍNEAS",
     "Pagan las tres filas y las dos diagonales. El siete azul es el que más paga.",
     {"7-azul", "7-azul", "7-azul"}},
    {"DOBLE O BONOS",
     "Cobra o arriesga: doblas el premio, te llevas bonos o lo pierdes.",
     {"common/coin", "common/icon_arrow", "shell/icon_bag"}},
    {"MINIJUEGOS",
     "Tres insignias en línea sortean uno de los minijuegos. ¡Hay cinco!",
     {"halvoria-zerrow", "common/star", "agente-zerrow"}},
    {"EXÁMENES Y CASOS",
     "En la fila central encienden una luz. Con las 8 se sortea un premio.",
     {"halvoria-examenes", "agente-casos", "common/coin"}},
    {"COMODÍN FIJO",
     "Tres tazas locas en línea dejan un comodín fijo durante 3 tiradas.",
     {"wild-loco", "wild-loco", "wild-loco"}},
    {"BALAS",
     "Las de la fila central dan hasta 3 tiros extra en la galería o en el tiroteo.",
     {"balas", "balas", "balas"}},
};

// The slash decides: sandia goes to the figure catalogue, hud/padlock is loaded as a path. A
// picture outside any folder would therefore be looked up as a figure.
Sprite TopicPicture(std::string_view name) {
  return name.find('/') == std::string_view::npos ? FigureSprite(name) : Sprite::Load(name);
}

void BuildTopic(Node& page, const Topic& topic, float y) {
  Node& row = theme::Inset(page, "Topic", kTopicSize, {0, y});
  Node& window = theme::Picture(row, "Window", "shell/card", {-286, 0}, {306, 140}).node();
  // Three pictures 88 wide, centred at -90, 0 and 90, leave 2 between them and take up 268 of the
  // window's 306.
  float x = -90;
  for (std::string_view name : topic.pictures) {
    theme::Picture(window, "Figure", TopicPicture(name), {x, 0}, {88, 88}).preserveAspect = true;
    x += 90;
  }
  // The text boxes run from x -116 to 436, starting 17 to the right of the picture window, whose
  // edge is at -133.
  theme::Text(row, "Name", topic.title, {160, 50}, {552, 44}, 36, theme::kGoldText).alignment =
      TextAlignment::Left;
  theme::Paragraph(row, "Text", topic.text, {160, -22}, {552, 92}, 34).alignment =
      TextAlignment::Left;
}

Node& BuildPage(Node& view, std::string name, std::span<const Topic> topics, float x) {
  Node& page = view.AddChild(std::move(name), {x, 0});
  // Seven topics give a step of 1260 / 7 = 180, which leaves 8 between rows 172 tall. Eight would
  // give 157.5 and the rows would overlap.
  const float step = kPageSize.y / static_cast<float>(topics.size());
  // Half a step in from the top: with seven topics the centres run from 540 down to -540, so the
  // rows fill the page evenly.
  float y = (kPageSize.y - step) / 2;
  for (const Topic& topic : topics) {
    BuildTopic(page, topic, y);
    y -= step;
  }
  return page;
}

// A dull header under a lit one, which is returned.
Image& BuildTab(Node& board, MarqueeManager& marquee, std::string name, const std::string& text,
                const MarqueeManager::TabLayout& layout, void (MarqueeManager::*select)()) {
  // Both headers have the same size and text and differ only in style, so the lit one lies exactly
  // over the dull one.
  const auto header = [&text](const TextStyle& style) {
    return Sprite::Blank(kTabSize).WithCaption({text, style, 42});
  };
  Button& button =
      theme::PictureButton(board, std::move(name), header(kUnlitTab), {layout.barX, kTabY});
  button.onClick.Bind(marquee, select);
  theme::Picture(board, "Dot", "shell/dot", {layout.dotX, kDotY}).color.a = 0.3f;
  return theme::Picture(button.node(), "Lit", header(theme::kGoldText));
}

}  // namespace

void BuildHelp(Node& layer, MarqueeManager& marquee) {
  constexpr MarqueeManager::TabLayout kFirst = MarqueeManager::kLowerTab;
  Node& board = HangingPanel(layer, "HelpPanel", "CÓMO JUGAR", {1020, 1590}, 284,
                             MarqueeManager::kHelpHiddenY);
  marquee._helpPopup = board.parent();

  marquee._pantallaInfImg =
      &BuildTab(board, marquee, "LowerTab", "JUEGO INFERIOR", MarqueeManager::kLowerTab,
                &MarqueeManager::PantallaInfSelected);
  marquee._pantallaSupImg =
      &BuildTab(board, marquee, "UpperTab", "JUEGO SUPERIOR", MarqueeManager::kUpperTab,
                &MarqueeManager::PantallaSupSelected);
  // The lit upper header starts transparent, leaving its dull one in view; the lower header stays
  // lit.
  marquee._pantallaSupImg->color.a = 0;
  marquee._barraSelected =
      &theme::Picture(board, "Underline", "shell/tab_bar", {kFirst.barX, kTabY - 46});
  marquee._puntoSelected = &theme::Picture(board, "LitDot", "shell/dot", {kFirst.dotX, kDotY});

  // The view reaches from y 564 down to -696, between the tabs and the dots. Its mask hides
  // whatever part of a page lies outside it.
  Node& view = board.AddChild("Pages", {0, -66}, kPageSize);
  view.Add<Mask>();
  marquee._pantallaInfContent = &BuildPage(view, "Lower", kLowerTopics, kFirst.lowerPageX);
  // kFirst holds the places of both pages while the lower tab is selected, so this page too takes
  // its x from kFirst and not from kUpperTab.
  marquee._pantallaSupContent = &BuildPage(view, "Upper", kUpperTopics, kFirst.upperPageX);

  Button& close = theme::CloseButton(board);
  close.node().localPosition.x = -48;  // the board is nearly as wide as the screen
  close.onClick.Bind(marquee, &MarqueeManager::HideHelp);
}

}  // namespace zerrow
