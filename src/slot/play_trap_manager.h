#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/component.h"

namespace zerrow {

class InputField;
class MainScript;
struct PlayTrapRequest;

// A tester's popup that starts plays whose outcome the backend forces. The numbers mean something
// only to the backend. In every other way such a play is an ordinary one.
class PlayTrapManager final : public Component {
 public:
  MainScript* _mainScript = nullptr;
  Node* _ptPopup = nullptr;
  InputField* _input1 = nullptr;
  InputField* _input2 = nullptr;
  InputField* _input3 = nullptr;
  int _topPremio = 6;  // "premio": prize; the distributions of presets 22 and 2
  int _botPremio = 9;

  // Read by the slot driver while it builds the request.
  bool playTraping = false;
  bool playTrapIsDistribution = false;

  // Opens the popup only between plays.
  void ShowPT(bool showPT);
  // Plays the three typed numbers; does nothing unless all three are integers.
  void ManualInputPT();
  void PlayTrap(int index);

  // The bodies of a forced result and of a distribution, the latter as JSON text.
  PlayTrapRequest SendPlayTrap() const;
  std::string SendPlayTrapDistribution() const;

 private:
  void Start() override;

  std::optional<std::vector<int>> TypedResult() const;
  void Play(bool isDistribution);

  // Two values are a distribution and its mode, three a forced result.
  std::map<int, std::vector<int>> _playTraps;
  std::string playTrapDistribution;
  std::string playTrapMode;
  int _index = 0;
};

}  // namespace zerrow
