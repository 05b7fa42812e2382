/*
 * Registers the templates that build the game manager and the two tracking services. Registration
 * only stores a builder for each; when a builder runs, it adds its components to the root node it
 * is given. The game manager's builder also links the components to one another, so that the
 * manager holds pointers to its siblings on the same root. The builders capture their settings by
 * value, so the caller's config need not outlive the registration.
 */
#include "scenes/core_templates.h"

#include "core/game_manager.h"
#include "core/signalr_manager.h"
#include "missions/game_notifications.h"
#include "scenes/figures.h"
#include "shell/apps_flyer_manager.h"
#include "shell/firebase_manager.h"
#include "shell/one_signal_manager.h"
#include "shell/user_login.h"
#include "slot/image_manager.h"

namespace zerrow {
namespace {

void BuildGameManager(Node& root, const GameConfig& config) {
  auto& game = root.Add<GameManager>();
  game.config = config;
  game.sBaseSource = config.backendSource;
  game.apiType = config.environment;
  game.gameName = config.gameName;
  game.contactEmail = config.contactEmail;

  game._bottomFiguresReel = BottomFigureSprites();
  game._topFiguresReel = TopFigureSprites();
  game._subeFigures = LadderFigureSprites();
  // `AllFigures()` is called at this moment, so the three lists above have to be filled first.
  game.imageManager = std::make_shared<ImageManager>(game.AllFigures());

  game.gameNotifications = std::make_shared<GameNotifications>();

  game._signalRManager = &root.Add<SignalRManager>();
  game._signalRManager->_missionEndsAC = AudioClip::Load("missions/time_up");
  game._signalRManager->_challengeFinishedAC = AudioClip::Load("missions/challenge_done");
  game._userLogin = &root.Add<UserLogin>();
  root.Add<CrashlyticsInit>();
}

}  // namespace

void RegisterCoreTemplates(Resources& resources, const GameConfig& config) {
  resources.AddTemplate(GameManager::kTemplate,
                        [config](Node& root) { BuildGameManager(root, config); });
  // Only the key is copied into this builder, not the whole config.
  resources.AddTemplate(AppsFlyerManager::kTemplate, [key = config.attributionKey](Node& root) {
    root.Add<AppsFlyerManager>().APPS_FLYER_KEY = key;
  });
  resources.AddTemplate(OneSignalManager::kTemplate,
                        [](Node& root) { root.Add<OneSignalManager>(); });
}

}  // namespace zerrow
