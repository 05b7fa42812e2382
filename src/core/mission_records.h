/*
 * Holds a mission as plain data: a Mission owns its challenges, and each of them carries its texts
 * and its progress.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/services/clock.h"
#include "platform/services/json_fields.h"

// The challenge service's reply. Field names are the JSON keys.
namespace zerrow {

struct ChallengeInfo {
  std::string title = {};
  std::string description = {};
  std::string icon = {};
  JSON_FIELDS(title, description, icon)
};

// CanRedeem goes by the two flags and not by the counts, so 10 of 10 with `isFinished` false
// cannot be redeemed yet.
struct ChallengeStatus {
  bool hasBeenCollected = false;
  bool isFinished = false;
  int current = 0;
  int total = 0;
  int level = 0;
  JSON_FIELDS(hasBeenCollected, isFinished, current, total, level)
};

struct Challenge {
  int id = 0;  // Its position in the mission.
  ChallengeInfo info = {};
  int prize = 0;
  ChallengeStatus status = {};
  std::string nameSpace = {};
  JSON_FIELDS(id, info, prize, status, nameSpace)

  bool CanRedeem() const { return status.isFinished && !status.hasBeenCollected; }
};

struct Mission {
  DateTime startDate = {};
  DateTime endDate = {};
  bool isCompleted = false;
  // Belongs to the mission's own prize; each challenge has a separate flag in its status.
  bool hasBeenCollected = false;
  std::vector<Challenge> challenges = {};
  std::string title = {};
  std::string description = {};
  std::string gameId = {};
  std::string missionId = {};
  int prize = 0;
  JSON_FIELDS(startDate, endDate, isCompleted, hasBeenCollected, challenges, title, description,
              gameId, missionId, prize)
};

}  // namespace zerrow
