/*
 * Makes a mission for the day, moves its challenges on as goals are reported, and pays for
 * challenges and for the whole mission. The player holds only goals, progress and flags; texts,
 * totals and prizes are looked up in kTasks by goal. An ended mission stays in place while rewards
 * wait or a last look is owed: Collect sets that debt, FetchMission clears it, and RenewMission
 * may then replace the mission.
 */
#include "devserver/services/missions.h"

#include "devserver/settings.h"

namespace devserver {
namespace {

struct Task {
  const char* icon;
  const char* title;
  // Sent with its {0} unfilled; the total travels beside it in the challenge's status.
  const char* description;
  int total;
  int prize;
};

// In the order of Goal.
constexpr Task kTasks[] = {
    {"spins", "De patrulla", "Juega {0} tiradas", 25, 5'000},
    {"wins", "Buen olfato", "Consigue {0} premios de monedas", 5, 7'500},
    {"bonos", "Reúne pistas", "Gana {0} bonos", 40, 7'500},
    {"nudges", "Paso al frente", "Juega los avances {0} veces", 3, 5'000},
    {"holds", "¡Alto ahí!", "Juega las retenciones {0} veces", 3, 5'000},
    {"top", "Ascenso", "Juega {0} tiradas en los juegos de arriba", 5, 10'000},
    {"gamble", "Sangre fría", "Arriesga tu premio {0} veces", 3, 7'500},
    {"minigame", "Misión especial", "Consigue {0} minijuegos", 2, 15'000},
};
constexpr const char* kTitles[] = {"Turno de noche", "Operación Rosquilla", "Redada en el puerto"};
constexpr int kChallenges = 5;
constexpr int kMissionPrize = 50'000;

// The goal is the index, unchecked, so each goal in use needs its row in kTasks.
const Task& TaskOf(const Challenge& challenge) { return kTasks[static_cast<int>(challenge.goal)]; }

bool IsFinished(const Challenge& challenge) {
  return challenge.progress >= TaskOf(challenge).total;
}

bool IsCompleted(const Mission& mission) {
  // all_of holds for an empty list. Without the first test a mission with no challenges would
  // count as completed, keep a reward waiting and never be renewed.
  return !mission.challenges.empty() && std::ranges::all_of(mission.challenges, IsFinished);
}

std::string IdOf(const Mission& mission) {
  return "mission-" + std::to_string(mission.start / kDay);
}

// Spinning always comes first; the other goals take turns.
Mission MissionOfDay(Time start) {
  constexpr int kOtherGoals = std::size(kTasks) - 1;
  Mission mission = {.start = start, .challenges = {{Goal::Spins}}};
  for (int i = 1; i < kChallenges; ++i) {
    // Goals are taken two apart around a ring of seven. On a day number divisible by 7 the
    // remainders are 2, 4, 6 and 1, which give goals 3, 5, 7 and 2. As seven is odd, no goal comes
    // twice in a mission.
    mission.challenges.push_back({static_cast<Goal>(1 + (start / kDay + 2 * i) % kOtherGoals)});
  }
  return mission;
}

Json ChallengeRecord(const Challenge& challenge, int index) {
  const Task& task = TaskOf(challenge);
  return {{"id", index},
          {"info", {{"title", task.title}, {"description", task.description}, {"icon", task.icon}}},
          {"prize", task.prize},
          {"status",
           {{"hasBeenCollected", challenge.collected},
            {"isFinished", IsFinished(challenge)},
            {"current", challenge.progress},
            {"total", task.total},
            {"level", 1}}},
          {"nameSpace", kGameName}};
}

Json MissionRecord(const Mission& mission) {
  Json challenges = Json::array();
  for (const Challenge& challenge : mission.challenges) {
    challenges.push_back(ChallengeRecord(challenge, std::ssize(challenges)));
  }
  return {{"startDate", IsoDate(mission.start)},
          {"endDate", IsoDate(mission.start + kDay)},
          {"isCompleted", IsCompleted(mission)},
          {"hasBeenCollected", mission.collected},
          {"challenges", challenges},
          {"title", kTitles[mission.start / kDay % std::size(kTitles)]},
          {"description", "Supera todos los retos y abre el cofre"},
          {"gameId", kGameName},
          {"missionId", IdOf(mission)},
          {"prize", kMissionPrize}};
}

// `collected` refers to a flag inside the player's mission, so setting it here is what stops a
// second payment.
void Collect(Player& player, const std::string& missionId, bool earned, bool& collected, int prize,
             Time now) {
  // An index or a claim meant for an earlier mission must not be paid from the current one.
  if (missionId != IdOf(player.mission)) {
    throw Forbidden(KnownError::OutOfStep, "that is not the player's mission");
  }
  if (!earned) throw Forbidden(KnownError::IllegalChoice, "that reward has not been earned");
  if (collected) return;
  collected = true;
  player.Credit(prize);
  // Set only when the day is over, since a running mission is not about to be replaced.
  player.mission.owesLastLook = HasEnded(player.mission, now);
}

}  // namespace

void RenewMission(Player& player, Time now) {
  const Mission& mission = player.mission;
  if (HasEnded(mission, now) && RewardsWaiting(mission) == 0 && !mission.owesLastLook) {
    // Starts from today, not from the day after the old mission, so days in between are skipped.
    player.mission = MissionOfDay(StartOfDay(now));
  }
}

Json FetchMission(Player& player, Time now) {
  RenewMission(player, now);
  // Cleared after the renewal above. Cleared before it, the emptied mission would be replaced
  // without being sent.
  player.mission.owesLastLook = false;
  player.mission.endAnnounced = HasEnded(player.mission, now);
  return MissionRecord(player.mission);
}

bool Advance(Player& player, Goal goal, int times, Time now) {
  if (HasEnded(player.mission, now)) return false;
  for (Challenge& challenge : player.mission.challenges) {
    if (challenge.goal != goal || IsFinished(challenge)) continue;
    // Progress stops at the total: 24 of 25 spins plus 3 gives 25 and returns true. Later calls
    // skip the finished challenge, so its finish is reported once.
    challenge.progress = std::min(challenge.progress + times, TaskOf(challenge).total);
    return IsFinished(challenge);
  }
  return false;
}

bool Finish(Challenge& challenge) {
  if (IsFinished(challenge)) return false;
  challenge.progress = TaskOf(challenge).total;
  return true;
}

int RewardsWaiting(const Mission& mission) {
  const auto waits = [](const Challenge& entry) { return IsFinished(entry) && !entry.collected; };
  // The mission's own reward adds one: five finished challenges with nothing collected make 6.
  return std::ranges::count_if(mission.challenges, waits) +
         (IsCompleted(mission) && !mission.collected);
}

// The end is exclusive: the first instant of the next day is already past the mission.
bool HasEnded(const Mission& mission, Time now) { return now >= mission.start + kDay; }

void CollectChallenge(Player& player, const std::string& missionId, int index, Time now) {
  // Must come before the element is taken, as the mission's id is checked only later, in Collect.
  if (index < 0 || index >= std::ssize(player.mission.challenges)) {
    throw BadRequest("no such challenge");
  }
  Challenge& challenge = player.mission.challenges[index];
  Collect(player, missionId, IsFinished(challenge), challenge.collected, TaskOf(challenge).prize,
          now);
}

void CollectMission(Player& player, const std::string& missionId, Time now) {
  Mission& mission = player.mission;
  Collect(player, missionId, IsCompleted(mission), mission.collected, kMissionPrize, now);
}

}  // namespace devserver
