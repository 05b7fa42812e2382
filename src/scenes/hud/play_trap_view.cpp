/*
 * Builds a popup in which a tester picks the outcome of the next play, from a grid of presets or
 * through three input fields. The wrench button opens it and the close button shuts it, both
 * through PlayTrapManager::ShowPT. Presets send their key to PlayTrap, while the send button calls
 * ManualInputPT, which has the fields at hand because their pointers are stored in the tool.
 */
#include <string>

#include "platform/ui/input_field.h"
#include "scenes/hud/meters_view.h"
#include "scenes/slot/main_layers.h"
#include "scenes/theme.h"
#include "slot/play_trap_manager.h"

namespace zerrow {
namespace {

constexpr int kSortingOrder = 14;
constexpr int kColumns = 3;

// What the development backend makes of each preset on the bottom game and on the top games.
struct Preset {
  // This is the value sent to the tool and printed on the button, not a position in the list: 15,
  // 17 and 18 are absent. Several keys may share a caption, as 10 and 23 do.
  int key;
  const char* bottom;
  const char* top;
};
constexpr Preset kPresets[] = {
    {0, "Avances", "Balas"},
    {1, "Escalera", "Línea"},
    {2, "Retenciones", "Luces"},
    {3, "Bonos", "Bonos"},
    {4, "Pisada", "Comodín fijo"},
    {5, "Huella", "Gran premio"},
    {6, "Roscas", "Galería · Tiroteo"},
    {7, "Roscas", "Rueda · Insignias"},
    {8, "Roscas", "Al azar · Se busca"},
    {9, "Premio máximo", "Gran premio"},
    {10, "Nada", "Nada"},
    {11, "Avances", "Comodín fijo"},
    {12, "Retenciones", "Balas"},
    {13, "Batería llena", "Progresivo"},
    {14, "Escalera x100", "Al azar · Insignia fija"},
    {16, "Batería llena", "Progresivo"},
    {19, "Premio máximo", "Al azar · Jefe"},
    {20, "Bonos", "Luces"},
    {21, "Roscas", "Minijuego al azar"},
    {22, "Escalera", "Línea"},
    {23, "Nada", "Nada"},
};

void BuildPresets(Node& panel, PlayTrapManager& tool) {
  const Sprite face = theme::ButtonSprite(theme::Hue::Blue, {300, 126});
  // Counts the buttons already placed, so gaps in the keys leave no gaps in the grid.
  int place = 0;
  for (const Preset& preset : kPresets) {
    const int row = place / kColumns;
    // The row is worked out before `place` is advanced here. Key 16 has place 15, hence row 5,
    // column 0 and the position (-302, -240). The 21 presets fill seven rows, the last at -370; an
    // eighth, at -500, would run into the input fields.
    const Vec2 position{302.f * (place++ % kColumns - 1), 410.f - 130 * row};
    const std::string key = std::to_string(preset.key);
    Button& button = theme::PictureButton(panel, "Preset" + key, face, position);
    button.onClick.Bind(tool, &PlayTrapManager::PlayTrap, preset.key);
    theme::Text(button.node(), "Bottom", key + ". " + preset.bottom, {0, 27}, {250, 40}, 34,
                theme::kBoldText);
    // Recolours this one label and leaves the shared bold style alone. The legend on the panel
    // explains the two colours.
    theme::Text(button.node(), "Top", preset.top, {0, -10}, {250, 40}, 32, theme::kBoldText).color =
        theme::kGold;
  }
}

// The returned pointer refers to a component on the new node, which the panel's tree holds.
InputField* BuildInput(Node& panel, std::string name, float x) {
  Node& well = theme::Inset(panel, std::move(name), {170, 110}, {x, -530});
  auto& input = well.Add<InputField>();
  input.label = &theme::Text(well, "Text", "", {}, {140, 80}, 56);
  return &input;
}

}  // namespace

PlayTrapManager& BuildPlayTrap(const MainLayers& layers, MainScript& main) {
  Node& layer = theme::Layer(layers.banners, "PlayTrap", kSortingOrder);
  auto& tool = layer.Add<PlayTrapManager>();
  tool._mainScript = &main;

  const Sprite wrench =
      theme::RoundButtonSprite(theme::Hue::Grey, 100, Sprite::Load("meters/wrench"));
  // The opener sits on the controls layer, outside the popup, so it remains when the popup is
  // hidden.
  theme::PictureButton(layers.controls, "OpenPlayTrap", wrench, {-490, 150})
      .onClick.Bind(tool, &PlayTrapManager::ShowPT, true);

  tool._ptPopup = &layer.AddChild("Popup", {}, theme::kBackgroundSize);
  // Only the popup is switched off; the layer with the tool's component stays active.
  tool._ptPopup->SetActive(false);
  // Added before the panel, so it darkens the scene behind without covering the panel.
  theme::Dimmer(*tool._ptPopup, "Dimmer", 0.7f);
  Node& panel = theme::Panel(*tool._ptPopup, "Panel", {1000, 1320}, {0, -40});
  theme::Title(panel, "JUGADA FORZADA", {0, 640}, 720);
  theme::CloseButton(panel).onClick.Bind(tool, &PlayTrapManager::ShowPT, false);
  theme::Text(panel, "Legend", "En blanco, el juego inferior; en dorado, los superiores", {0, 520},
              {880, 50}, 36, theme::kBodyText);
  BuildPresets(panel, tool);

  // The fields are 170 wide and 182 apart, which leaves a gap of 12 between them.
  tool._input1 = BuildInput(panel, "Input1", -366);
  tool._input2 = BuildInput(panel, "Input2", -184);
  tool._input3 = BuildInput(panel, "Input3", -2);
  theme::PrimaryButton(panel, "Send", "JUGAR", {282, -530}, {340, 130})
      .onClick.Bind(tool, &PlayTrapManager::ManualInputPT);
  return tool;
}

}  // namespace zerrow
