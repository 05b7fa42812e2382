#include "app/registry.h"

#include "scenes/core_templates.h"
#include "scenes/minigames/minigame_scenes.h"
#include "scenes/shell/shell_scenes.h"

namespace zerrow {

void RegisterGame(Resources& resources, const GameConfig& config) {
  RegisterCoreTemplates(resources, config);
  RegisterShell(resources);
  RegisterMinigameScenes(resources);
}

}  // namespace zerrow
