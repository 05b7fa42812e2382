#pragma once

#include <string>

namespace zerrow {

// The environment: production, development or integration.
enum class APIType { PRO, DEV, INT };

constexpr const char* ToString(APIType type) {
  constexpr const char* kNames[] = {"PRO", "DEV", "INT"};
  return kNames[static_cast<int>(type)];
}

// The values of one build of the game. Addresses are those of the chosen environment.
struct GameConfig {
  APIType environment = APIType::DEV;
  std::string gameName = "zerrow";
  std::string apiKey = {};

  std::string backendSource = "slots";
  std::string backendDomain = "localhost";
  std::string integrationUrl = {};  // The backend in INT, ending in "/api/".
  std::string challengesUrl = "https://challenges-dev.localhost/api/v2/game/";
  std::string pushHost = "push-dev.localhost";

  std::string packageId = "com.example.zerrow";
  std::string webSite = "https://zerrow.example/";  // Ends in "/".
  std::string contactEmail = "soporte@zerrow.example";
  std::string pushAppId = "00000000-0000-0000-0000-000000000000";
  std::string attributionKey = "0000000000000000000000";

  bool forcedOutcomeTool = false;

  bool ShowsForcedOutcomeTool() const { return forcedOutcomeTool && environment != APIType::PRO; }
};

}  // namespace zerrow
