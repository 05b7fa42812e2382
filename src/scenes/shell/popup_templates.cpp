/*
 * Builds the stock popups from one table and registers each as a template under the path that
 * PopupManager gives for its type. A row of kDesigns holds the words, the art and the ways out;
 * BuildPopup sizes the board from it and calls the helpers for picture, prize and buttons. The
 * labels and buttons are stored in the PopupGO on the root, which is how other code reaches them.
 */
#include "platform/animation/animator.h"
#include "scenes/shell/shell_views.h"
#include "scenes/theme.h"
#include "shell/popup_go.h"

namespace zerrow {
namespace {

using enum PopupManager::PopupType;

// What the template adds to the action that the main button has by its kind.
enum class Exit {
  None,
  Button,          // the main button also closes the popup
  Cross,           // there is a cross
  ButtonAndCross,  // both
};

// One popup as data. A null `button` means no button row, and then `exit` is not read at all,
// since only BuildButtons looks at it. A null `emblem` leaves the picture bare.
struct Design {
  PopupManager::PopupType type;
  const char* title;
  const char* text;
  const char* picture;
  const char* emblem = nullptr;  // a small sign on the picture's corner
  const char* button = nullptr;
  Exit exit = Exit::None;
};

constexpr char kFailed[] = "shell/emblem_error";
constexpr char kDone[] = "shell/emblem_done";
constexpr char kLater[] = "common/icon_clock";

// One row per type, as the type alone gives the template's path. API_DOWN has neither button nor
// cross, so its popup offers nothing to press.
constexpr Design kDesigns[] = {
    {CONNECTION_ERROR, "SIN CONEXIÓN",
     "No podemos contactar con la central. Revisa tu conexión a Internet y vuelve a intentarlo.",
     "shell/no_signal", nullptr, "REINTENTAR"},
    {API_DOWN, "ESTAMOS EN OBRAS",
     "La central está en mantenimiento. Cierra el juego y vuelve dentro de un rato: tus monedas "
     "están a salvo.",
     "shell/roadworks"},
    {SHOP_OFFER, "¡MÁS DIVERSIÓN!",
     "Descarga Pellaro, nuestra otra tragaperras, y sigue jugando con nosotros.", "shell/gift",
     nullptr, "DESCARGAR", Exit::Cross},
    {FREE_CREDITS, "¡MONEDAS GRATIS!", "Un regalo de la central para su mejor agente.",
     "shell/gift", nullptr, "RECOGER"},
    {NO_CREDITS, "¡SIN MONEDAS!",
     "No te llega para esta apuesta. Pásate por la tienda a por más monedas.", "shell/empty_piggy",
     nullptr, "IR A LA TIENDA", Exit::ButtonAndCross},
    {PURCHASE_ERROR, "COMPRA FALLIDA",
     "No hemos podido completar tu compra. Vuelve a intentarlo en unos minutos.", "shell/cart",
     kFailed, "ACEPTAR", Exit::Button},
    {PURCHASE_SUCCESS, "¡COMPRA HECHA!", "Gracias, agente. Tus monedas van de camino.",
     "shell/cart", kDone, "¡GENIAL!", Exit::Button},
    {KNOWN_ERROR, "ALGO HA FALLADO",
     "Ha surgido un imprevisto. Vuelve a cargar el juego para continuar.", "shell/warning", nullptr,
     "RECARGAR"},
    {UPDATE, "NUEVA VERSIÓN", "Actualiza el juego para seguir de servicio. ¡Trae novedades!",
     "shell/update", nullptr, "ACTUALIZAR"},
    {OUT_OF_MISSIONS, "TODO EN CALMA",
     "Ahora mismo no hay misiones para ti. Vuelve más tarde a por un nuevo caso.",
     "shell/sleepy_clipboard", nullptr, "ENTENDIDO", Exit::ButtonAndCross},
    {MISSION_NOT_AVAILABLE, "SIN MISIONES",
     "Las misiones no están disponibles en este momento. Inténtalo de nuevo más tarde.",
     "shell/sleepy_clipboard", kFailed, "ENTENDIDO", Exit::Button},
    {NO_BONUS, "¡SIN BONOS!",
     "Te faltan bonos para esta apuesta. Bájala, o consigue lupas en el juego inferior.",
     "common/bono", kFailed, "ENTENDIDO", Exit::Cross},
    {EXIT, "¿YA TE VAS?", "¿Seguro que quieres terminar tu turno y salir del juego?",
     "shell/exit_door", nullptr, "SALIR", Exit::Cross},
    {PURCHASES_UNAVAILABLE, "TIENDA CERRADA",
     "Las compras no están disponibles en este momento. Inténtalo de nuevo más tarde.",
     "shell/shop_closed", nullptr, "ACEPTAR", Exit::Button},
    {VIDEOAD_SUCCESS, PopupManager::kVideoRewardTitle, PopupManager::kVideoRewardText,
     "shell/video", kDone, "RECOGER"},
    {VIDEOAD_ERROR, "VÍDEO FALLIDO", "No hemos podido mostrar el vídeo. Inténtalo más tarde.",
     "shell/video", kFailed, "ACEPTAR"},
    {VIDEOAD_WAIT, "UN MOMENTO", "Estamos comprobando tu vídeo. Recibirás la recompensa en breve.",
     "shell/video", kLater, "ACEPTAR"},
};

constexpr float kBoardWidth = 900;
constexpr float kTextHeight = 200;
constexpr float kRowHeight = 160;

// Decides three things that have to agree: the extra row in the board's height, the prize plate
// that fills it and the rays behind the picture.
bool PaysCoins(const Design& design) {
  return design.type == FREE_CREDITS || design.type == VIDEOAD_SUCCESS;
}

void BuildPicture(Node& board, const Design& design, Vec2 position) {
  theme::Glow(board, position, {720, 480}, theme::kSteel);
  if (PaysCoins(design) || design.type == PURCHASE_SUCCESS) {
    theme::Rays(board, position, 540, theme::kBonoCyan.WithAlpha(0.7f));
  }
  Image& picture = theme::Picture(board, "Picture", design.picture, position, {420, 340});
  picture.preserveAspect = true;
  Node& node = picture.node();
  theme::Breathe(node, 2.2f, 1.03f);
  // A child of the picture, so that it breathes along with it. Centred at x = 160 and 120 wide, it
  // reaches 220, ten units past the edge of the 420 wide picture.
  if (design.emblem) theme::Picture(node, "Emblem", design.emblem, {160, -104}, {120, 120});
}

void BuildPrize(Node& board, PopupGO& popup, float y) {
  Node& plate = theme::Plate(board, "PrizePlate", {560, 124}, {14, y});
  theme::Picture(plate, "Coin", "common/coin", {-256, 0}, {140, 140});
  popup._creditsText = &theme::Text(plate, "Prize", "0", {30, 0}, {420, 90}, 76, theme::kGoldText);
  popup.bringMarqueeToFront = true;  // so that the bank is seen to fill
}

// Called only for a design with a button, whose label is `design.button`. At most one action is
// bound to button1 here: SHOP_OFFER binds DownloadPS and has a plain Cross, so a press does not
// also close it.
void BuildButtons(Node& board, PopupGO& popup, const Design& design, float y) {
  // Two halves of 370 at x = -195 and 195 cover -380 to -10 and 10 to 380, with 20 units between.
  // Stay closes the popup; Quit is handed over as button1 with no action from here.
  if (design.type == EXIT) {
    constexpr Vec2 kHalf{370, 140};
    popup.button1 =
        &theme::TextButton(board, "Quit", design.button, {-195, y}, kHalf, theme::Hue::Red);
    theme::PrimaryButton(board, "Stay", "SEGUIR", {195, y}, kHalf)
        .onClick.Bind(popup, &PopupGO::ClosePopup);
  } else {
    popup.button1 = &theme::PrimaryButton(board, "Accept", design.button, {0, y}, {580, 140});
  }
  if (design.type == SHOP_OFFER) popup.button1->onClick.Bind(popup, &PopupGO::DownloadPS);
  if (design.exit == Exit::Button || design.exit == Exit::ButtonAndCross) {
    popup.button1->onClick.Bind(popup, &PopupGO::ClosePopup);
  }
  if (design.exit == Exit::Cross || design.exit == Exit::ButtonAndCross) {
    popup.closePopupBtn = &theme::CloseButton(board);
    popup.closePopupBtn->onClick.Bind(popup, &PopupGO::ClosePopup);
  }
}

// From the top: title, picture, text, then a row each for the prize and the buttons, if any.
void BuildPopup(Node& root, const Design& design) {
  // Each row adds 160 units: API_DOWN has none and is 740 high, a popup with just a button is 900,
  // and FREE_CREDITS, with prize and button, is 1060.
  const int rows = (PaysCoins(design) ? 1 : 0) + (design.button ? 1 : 0);
  const float height = 540 + kTextHeight + static_cast<float>(rows) * kRowHeight;
  const float top = height / 2;

  auto& popup = root.Add<PopupGO>();
  popup.popupType = design.type;
  Node& board = theme::Panel(root, "Board", {kBoardWidth, height});
  BuildPicture(board, design, {0, top - 280});
  popup.popupTitleText = &theme::Title(board, design.title, {0, top - 16}, 760);
  popup.popupTitleText->wrap = true;  // a server's title may take two lines
  popup.popupText = &theme::Paragraph(board, "Message", design.text, {0, top - 570},
                                      {kBoardWidth - 140, kTextHeight}, 48);
  // The rows are placed from the bottom edge, the rest from the top. At a height of 900, top is
  // 450 and the button sits at -314; at 1060 it sits at -394, with the prize 160 higher at -234.
  const float lastRowY = 136 - top;
  if (PaysCoins(design)) BuildPrize(board, popup, lastRowY + kRowHeight);
  if (design.button) BuildButtons(board, popup, design, lastRowY);
}

}  // namespace

void RegisterPopups(Resources& resources) {
  for (const Design& design : kDesigns) {
    // The lambda keeps a reference to the table row, which stays valid because kDesigns has static
    // storage. Looping over a copy of each row would leave it dangling.
    resources.AddTemplate(PopupManager::TemplatePath(design.type),
                          [&design](Node& root) { BuildPopup(root, design); });
  }
}

}  // namespace zerrow
