/*
 * Ties each minigame's scene name to the function that builds it; a new minigame needs a line here
 * to be found by name.
 */
#include "scenes/minigames/minigame_scenes.h"

#include "core/scene_names.h"

namespace zerrow {

void RegisterMinigameScenes(Resources& resources) {
  resources.AddScene(kGalleryScene, BuildGalleryScene);
  resources.AddScene(kCrossFireScene, BuildCrossFireScene);
  resources.AddScene(kParadeScene, BuildParadeScene);
  resources.AddScene(kBadgesScene, BuildBadgesScene);
  resources.AddScene(kDonutsScene, BuildDonutsScene);
  resources.AddScene(kWantedScene, BuildWantedScene);
}

}  // namespace zerrow
