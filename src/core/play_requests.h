#pragma once

#include <string>
#include <vector>

#include "platform/services/json_fields.h"

// The bodies of the play requests. Field names are the JSON keys.
namespace zerrow {

struct PlayRequest {
  int lines = 0;
  int betsPerLine = 0;
  JSON_FIELDS(lines, betsPerLine)
};

// Retentions are holds, advances are nudges. Each `id` is the play id of the feature on offer.
struct PlayRetentionsRequest {
  std::string id = {};
  std::vector<int> selectedRetentions = {};
  JSON_FIELDS(id, selectedRetentions)
};

struct PlayAdvanceRequest {
  std::string id = {};
  std::vector<int> selectedAdvances = {};
  int usedAdvances = 0;
  JSON_FIELDS(id, selectedAdvances, usedAdvances)
};

struct PlayUpOrBonusRequest {
  std::string id = {};
  bool keep = false;
  JSON_FIELDS(id, keep)
};

struct PlayDoubleOrBonusRequest {
  std::string id = {};
  bool keep = false;
  JSON_FIELDS(id, keep)
};

// Minigame picks.

struct PlayMinigameRequest {
  int betsPerLine = 0;
  int lines = 0;
  JSON_FIELDS(betsPerLine, lines)
};

struct PayLoad {
  std::string playId;
  JSON_FIELDS(playId)
};

// The shooting gallery and the cross-fire.
struct PayLoadGallery : PayLoad {
  std::vector<int> chosen;
  JSON_FIELDS_AFTER(PayLoad, chosen)
};

// The badges; the wanted minigame itself sends nothing.
struct PayLoadWanted : PayLoad {
  int chosen = 0;
  JSON_FIELDS_AFTER(PayLoad, chosen)
};

// The identity parade (rueda de reconocimiento) and the donuts.
struct PayLoadRueda : PayLoad {
  int turn = 0;
  JSON_FIELDS_AFTER(PayLoad, turn)
};

// A request that adds a payload to the fields of `Base`.
template <class Base, class Load>
struct WithPayLoad : Base {
  Load payLoad;
  JSON_FIELDS_AFTER(Base, payLoad)
};

using PlayMinigameRequestGallery = WithPayLoad<PlayMinigameRequest, PayLoadGallery>;
using PlayMinigameRequestWanted = WithPayLoad<PlayMinigameRequest, PayLoadWanted>;
using PlayMinigameRequestRueda = WithPayLoad<PlayMinigameRequest, PayLoadRueda>;

// Traps are test plays with a forced outcome.

struct PlayTrapTemplate {
  int lines = 0;
  int betsPerLine = 0;
  JSON_FIELDS(lines, betsPerLine)
};

struct PlayTrapRequest : PlayTrapTemplate {
  std::vector<int> result;  // The three forced figures.
  JSON_FIELDS_AFTER(PlayTrapTemplate, result)
};

struct PlayTrapPayLoad {
  int TrapDistribution = 0;
  int TrapMode = 0;
  JSON_FIELDS(TrapDistribution, TrapMode)
};

struct PlayTrapPayLoadDirect : PlayTrapPayLoad {
  int ForceDirectPrize = 0;
  JSON_FIELDS_AFTER(PlayTrapPayLoad, ForceDirectPrize)
};

struct PlayTrapPayLoadProgressive : PlayTrapPayLoad {
  int ForceProgressivePrize = 0;
  JSON_FIELDS_AFTER(PlayTrapPayLoad, ForceProgressivePrize)
};

using PlayTrapDistributionRequest = WithPayLoad<PlayTrapTemplate, PlayTrapPayLoad>;
using PlayTrapDistributionRequestDirect = WithPayLoad<PlayTrapTemplate, PlayTrapPayLoadDirect>;
using PlayTrapDistributionRequestProgressive =
    WithPayLoad<PlayTrapTemplate, PlayTrapPayLoadProgressive>;

}  // namespace zerrow
