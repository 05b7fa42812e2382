/*
 * Shows gameplay tips on the label of its own node, one after another in random order. Each round
 * fades the old tip out, picks another, fades it in and holds it for the refresh time.
 */
#include "shell/tips_manager.h"

#include <iterator>

#include "platform/animation/tween.h"
#include "platform/runtime/frame.h"

namespace zerrow {
namespace {

constexpr float kFadeSeconds = 0.3f;

constexpr const char* _tips[] = {
    "Aumenta la probabilidad de premio con los AVANCES",
    "Arriesga al sube o bonos e intenta aumentar tu premio",
    "La taza es un COMODÍN y combina con cualquier figura",
    "Consigue lupas en la línea de premio y gana bonos",
    "Visita la halvoria y gana premios en los 2 minijuegos",
    "Entrénate en los 3 minijuegos para ser Agente especial",
    "¡AVANCES! Pulsa el rodillo que prefieras y juega tus avances",
    "¡Sube tu apuesta y gana mayores premios!",
    "Recoge tu bolsita cada 4 horas y sé el mejor agente",
    "Visita cada día la halvoria y recoge tus monedas gratis",
    "Elige entrar en “La Halvoria” o ser “Agente Especial”",
    "Acumula huellas de los sospechosos y serás recompensado",
    "Haz un descanso en la jornada y elige una rosca",
    "Entrena en la galería de tiro hasta agotar las balas",
    "Elige la mejor insignia para ser Agente Especial",
    "Captura al jefe de la banda y serás compensado",
    "Dispara y captura a los maleantes hasta agotar las balas",
    "¡Cuidado con los inocentes! No les dispares",
    "Completa los exámenes y entra en el sorteo",
    "Resuelve los casos y entra en el sorteo",
    "Cada día nuevas misiones",
    "Completa todas las misiones y consigue el tesoro",
    "La apuesta mínima para jugar a misiones es de 1.000 monedas",
    "Haz girar los rodillos y consigue el BIG WIN",
    "Consigue más bonos y obtiene más puntos",
};
// Derived from the table, so a tip can be added or removed without touching the picking code.
constexpr int kTipCount = std::size(_tips);

}  // namespace

Routine TipsManager::RotateTips() {
  Label& tipsText = *node().Get<Label>();
  // The loop has no exit of its own; it runs until the routine is destroyed.
  while (true) {
    co_await Fade(tipsText, 0, kFadeSeconds);
    _presentRandom = Random::Range(0, kTipCount);
    // A repeat moves on to the next tip and wraps at the end: with 25 tips, drawing 24 twice
    // running gives 0.
    if (_presentRandom == _lastRandom) _presentRandom = (_presentRandom + 1) % kTipCount;
    // Changed while the label is fully transparent, so the swap isn't seen.
    tipsText.SetText(_tips[_presentRandom]);
    co_await Fade(tipsText, 1, kFadeSeconds);
    co_await WaitSeconds(_tipRefreshWaitTime);
    _lastRandom = _presentRandom;
  }
}

}  // namespace zerrow
