/*
 * Passes the runtime's resources to each group of scenes and templates in turn, which must happen
 * before the first scene is loaded; only the core templates take the configuration.
 */
#include "app/registry.h"

#include "scenes/core_templates.h"
#include "scenes/minigames/minigame_scenes.h"
#include "scenes/missions/mission_templates.h"
#include "scenes/shell/shell_scenes.h"
#include "scenes/shop/shop_scene.h"
#include "scenes/slot/main_scene.h"

namespace zerrow {

void RegisterGame(Resources& resources, const GameConfig& config) {
  RegisterCoreTemplates(resources, config);
  RegisterShell(resources);
  RegisterMainScene(resources);
  RegisterMinigameScenes(resources);
  RegisterMissions(resources);
  RegisterShop(resources);
}

}  // namespace zerrow
