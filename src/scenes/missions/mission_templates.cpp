/*
 * Links three template paths to the functions that build them, and then fills the mission hooks;
 * each function receives a root node and adds its components and children to that.
 */
#include "scenes/missions/mission_templates.h"

#include "missions/mission_absolute_controller.h"
#include "missions/mission_hooks.h"
#include "scenes/missions/mission_views.h"

namespace zerrow {

void RegisterMissions(Resources& resources) {
  resources.AddTemplate(MissionAbsoluteController::kTemplate, [](Node& root) {
    root.Add<MissionAbsoluteController>()._unavailableOpacityColor = Color::Hex(0xb4c0dc);
  });
  using enum PopupManager::PopupType;
  resources.AddTemplate(PopupManager::TemplatePath(MISSION), BuildMissionPopup);
  resources.AddTemplate(PopupManager::TemplatePath(DAILY), BuildDailyPopup);
  FillMissionHooks();
}

}  // namespace zerrow
