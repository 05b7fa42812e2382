/*
 * Builds the mission panel's list from the current mission and keeps its scrolling within bounds.
 * SetChallenges copies the challenges, makes and fills a row for each, then measures the finished
 * content and updates the badge. The travel measured there is what Update holds the content to in
 * each frame.
 */
#include "missions/challenges_manager.h"

#include <algorithm>
#include <cmath>

#include "missions/challenge_controller.h"
#include "missions/mission_absolute_controller.h"
#include "platform/ui/layout_group.h"
#include "shell/marquee_manager.h"

namespace zerrow {
namespace {

constexpr int kRowsWithoutScrolling = 4;

}  // namespace

void ChallengesManager::SetChallenges() {
  _challengesData = MissionAbsoluteController::mission().challenges;
  for (const Challenge& challenge : _challengesData) {
    Node& row = _challengeTemplate.Instantiate(_panel);
    row.name += "_" + std::to_string(challenge.id);
    row.Get<ChallengeController>()->SetChallenge(challenge);
    _challengeGO.push_back(&row);
  }
  SetUpScrolling();
  MarqueeManager::instance().missionsNotifications->UpdateBtnNotifications(
      MissionAbsoluteController::instance().GetMissionNotifications());
}

void ChallengesManager::SetUpScrolling() {
  // The rows were only just added, so the content's height is not right until the layout is
  // rebuilt.
  _panel->Get<LayoutGroup>()->Rebuild();
  // With a list 400 high and content of 600 this is -200: the travel is 200, and the content
  // starts at -100 and may move up to 100.
  const float spareHeight = node().size.y - _panel->size.y;
  _scrollHeight = std::abs(spareHeight);
  // The first row at the top of the list.
  _panel->localPosition.y = spareHeight / 2;
  _scrollRect->SetEnabled(std::ssize(_challengeGO) > kRowsWithoutScrolling);
}

void ChallengesManager::Update() {
  float& y = _panel->localPosition.y;
  y = std::clamp(y, -_scrollHeight / 2, _scrollHeight / 2);
}

Sprite ChallengesManager::GetIconByName(std::string_view name, bool getOnIcon) const {
  const auto found = std::ranges::find_if(
      challengeIcons, [name](const ChallengeIcon& icon) { return icon.icon_ON.name() == name; });
  // An unknown name gets the first icon, which is why the table must not be empty.
  const ChallengeIcon& icon = found != challengeIcons.end() ? *found : challengeIcons.front();
  return getOnIcon ? icon.icon_ON : icon.icon_OFF;
}

}  // namespace zerrow
