/*
 * Builds a market link from the configured package id, which Android's store app handles.
 */
#include "shell/store_page.h"

#include "core/game_manager.h"
#include "platform/runtime/services.h"
#include "platform/services/device.h"

namespace zerrow {

void OpenStorePage() {
  services().device->OpenUrl("market://details?id=" + GameManager::instance().config.packageId);
}

}  // namespace zerrow
