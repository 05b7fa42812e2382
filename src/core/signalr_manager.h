#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/audio_source.h"
#include "platform/runtime/component.h"

namespace zerrow {

class HubConnection;

// Listens to the challenge service's hub for the whole run. The end of a mission fetches the
// challenges again, and a completed challenge changes the top bar's badge. Both wait for the end
// of the spin, so that nothing interrupts a play or gives its result away.
class SignalRManager final : public Component {
 public:
  AudioClip _missionEndsAC;
  AudioClip _challengeFinishedAC;
  // The spin (tirada) is over. The slot keeps it up to date; false until it first has.
  bool _tiradaTerminada = false;
  // The fetch under way is a reconnection's: its reply refreshes the badge and opens nothing.
  bool comesFromReconnection = false;

  SignalRManager();
  ~SignalRManager() override;

  void SetTiradaTerminada(bool value) { _tiradaTerminada = value; }

 private:
  void Awake() override;
  void Start() override { StartRoutine(Connect()); }
  void Update() override;

  Routine Connect();
  void OpenConnection();
  Routine RefreshAfterReconnection();
  void OnMissionFinished();
  Routine MissionFinishedIE();
  void OnChallengeCompleted(const std::vector<std::string>& arguments);
  Routine ChallengeCompletedIE(int rewardsWaiting);

  static constexpr char _HUBNAME[] = "ChallengesHub";

  std::string _SERVER_NAME;
  std::string _URI;
  RoutineHandle challengeCompletedCtrl;  // the badge update that is waiting for the spin
  std::unique_ptr<HubConnection> signalRConnection;
};

}  // namespace zerrow
