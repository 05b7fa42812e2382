/*
 * Starts the push service unless the game already has its user, and keeps the player id that
 * arrives later by callback.
 */
#include "shell/user_login.h"

#include "core/brelix.h"
#include "core/game_manager.h"
#include "platform/runtime/services.h"
#include "platform/services/push_service.h"

namespace zerrow {

void UserLogin::Start() {
  const GameManager& game = GameManager::instance();
  if (game.userIsSet) return;

  PushService& push = *services().push;
  push.Initialize(game.config.pushAppId, PushService::InFocusDisplay::SystemNotification,
                  PushService::Observers());
  push.GetPermissionSubscriptionState();
  Brelix::Log("Setting User ID...");
  // The answer may come after this component has gone; the Ref then tests false and the id is
  // dropped.
  push.RequestIds([self = Ref(this)](const std::string& playerId, const std::string&) {
    if (self) self->OnIdsAvailable(playerId);
  });
}

void UserLogin::OnIdsAvailable(const std::string& playerId) {
  osUserId = playerId;
  Brelix::Log("UserID: " + playerId);
  GameManager::instance().osUserIsSet = true;
}

}  // namespace zerrow
