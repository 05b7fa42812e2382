#include "app/registry.h"

#include "scenes/core_templates.h"

namespace zerrow {

void RegisterGame(Resources& resources, const GameConfig& config) {
  RegisterCoreTemplates(resources, config);
}

}  // namespace zerrow
