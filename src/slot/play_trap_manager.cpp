/*
 * Starts plays from presets or from typed numbers. A preset of two values is kept as text for a
 * distribution request, while one of three is written into the popup's inputs and read back from
 * there like typed numbers. Both ways end in Play, which raises the flags and presses the ordinary
 * play button; the Send methods then build the body from the texts or the inputs.
 */
#include "slot/play_trap_manager.h"

#include "core/brelix.h"
#include "core/game_manager.h"
#include "platform/services/json.h"
#include "platform/services/numbers.h"
#include "platform/ui/input_field.h"
#include "slot/main_script.h"

namespace zerrow {
namespace {

constexpr size_t kForcedResultSize = 3;

// Strips spaces only, not tabs. The result is a view into the argument's characters, so these must
// outlive it.
std::string_view Trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

template <class Request>
Request ForCurrentBet() {
  const GameStatus& play = GameManager::instance().gameStatus;
  Request request;
  request.lines = play.GetPlayRequestLines();
  request.betsPerLine = play.GetPlayRequestBetsPerLine();
  return request;
}

}  // namespace

// Presets 2 and 22 copy `_botPremio` and `_topPremio` here, so changing those fields later does
// not alter the table.
void PlayTrapManager::Start() {
  _playTraps = {{11, {12, 2}},        {12, {6, 3}},       {5, {18, 2}},          {0, {10, 1}},
                {2, {_botPremio, 1}}, {3, {11, 15, 1}},   {4, {1, 7, 15}},       {1, {18, 0}},
                {10, {5, 0}},         {9, {30, 0}},       {22, {_topPremio, 0}}, {13, {40, 0}},
                {23, {0, 3, 3}},      {16, {15, 13, 10}}, {20, {15, 6, 15}},     {21, {16, 3, 17}},
                {14, {7, 9, 14}},     {6, {34, 0}},       {7, {35, 0}},          {8, {36, 0}},
                {19, {42, 1}}};
}

// Closing always works, because the check is consulted only when opening.
void PlayTrapManager::ShowPT(bool showPT) {
  _ptPopup->SetActive(showPT && _mainScript->CheckBeforePlaying(false));
}

void PlayTrapManager::ManualInputPT() {
  if (TypedResult()) {
    Play(false);
  } else {
    Brelix::LogWarning("A forced result needs three integers");
  }
}

// An unknown index throws from `at`. Preset 12 holds {6, 3} and sets distribution "6" and mode
// "3"; preset 3 holds {11, 15, 1} and fills the three inputs.
void PlayTrapManager::PlayTrap(int index) {
  const std::vector<int>& values = _playTraps.at(index);
  const bool isDistribution = values.size() < kForcedResultSize;
  if (isDistribution) {
    playTrapDistribution = std::to_string(values[0]);
    playTrapMode = std::to_string(values[1]);
    _index = index;
  } else {
    _input1->SetText(std::to_string(values[0]));
    _input2->SetText(std::to_string(values[1]));
    _input3->SetText(std::to_string(values[2]));
  }
  Play(isDistribution);
}

PlayTrapRequest PlayTrapManager::SendPlayTrap() const {
  auto request = ForCurrentBet<PlayTrapRequest>();
  request.result = TypedResult().value_or(std::vector<int>());
  return request;
}

std::string PlayTrapManager::SendPlayTrapDistribution() const {
  // Generic because the three request types are distinct. It takes a copy, fills in the fields
  // they share and writes the JSON.
  const auto write = [this](auto request) {
    request.payLoad.TrapDistribution = ParseInteger(playTrapDistribution).value_or(0);
    request.payLoad.TrapMode = ParseInteger(playTrapMode).value_or(0);
    return json::Write(request);
  };
  // The cases are preset indices, not distributions. Preset 13 holds {40, 0}, so it sends
  // distribution 40 and mode 0 with the progressive prize forced.
  switch (_index) {
    case 13:
    case 16: {
      auto request = ForCurrentBet<PlayTrapDistributionRequestProgressive>();
      request.payLoad.ForceProgressivePrize = 1;
      return write(request);
    }
    case 1:
    case 6:
    case 7:
    case 8:
    case 9:
    case 15: {
      auto request = ForCurrentBet<PlayTrapDistributionRequestDirect>();
      request.payLoad.ForceDirectPrize = 1;
      return write(request);
    }
    default:
      return write(ForCurrentBet<PlayTrapDistributionRequest>());
  }
}

// All or nothing: one input that is not an integer discards the other two.
std::optional<std::vector<int>> PlayTrapManager::TypedResult() const {
  std::vector<int> result;
  for (const InputField* input : {_input1, _input2, _input3}) {
    const std::optional<int> value = ParseInteger(Trimmed(input->text()));
    if (!value) return std::nullopt;
    result.push_back(*value);
  }
  return result;
}

// The driver builds its request inside `PlayBtn`, while the flags are set.
void PlayTrapManager::Play(bool isDistribution) {
  playTraping = true;
  playTrapIsDistribution = isDistribution;
  ShowPT(false);
  _mainScript->PlayBtn();
  playTraping = false;
}

}  // namespace zerrow
