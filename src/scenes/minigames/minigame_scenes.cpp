#include "scenes/minigames/minigame_scenes.h"

namespace zerrow {

void RegisterMinigameScenes(Resources& resources) {
  resources.AddScene("GaleriaDeTiroMinigame", BuildGalleryScene);
  resources.AddScene("TiroteoMinigame", BuildCrossFireScene);
  resources.AddScene("RuedaDeReconocimientoMinigame", BuildParadeScene);
  resources.AddScene("InsigniasMinigame", BuildBadgesScene);
  resources.AddScene("DuroziRoscasMinigame", BuildDonutsScene);
  resources.AddScene("SeBuscaMinigame", BuildWantedScene);
}

}  // namespace zerrow
