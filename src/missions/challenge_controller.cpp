/*
 * Fills a challenge's row from its record and collects the reward when the player asks for it.
 * SetChallenge binds the row's child parts, then writes the texts, bar and badge, while
 * RefreshState derives everything that changes with the collection. A collection runs from
 * RedeemChallenge to DisplayBadge, which sends the request, reads the outcome from the shared
 * mission record and pays out only if that record says so. The managers are looked up in Awake,
 * which has to run before a row is filled.
 */
#include "missions/challenge_controller.h"

#include <algorithm>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "missions/challenges_manager.h"
#include "missions/mission_absolute_controller.h"
#include "missions/mission_manager.h"
#include "missions/mission_progress_manager.h"

namespace zerrow {
namespace {

// The text is the server's, so it is never used as a format string.
std::string Describe(const Challenge& challenge) {
  // Each placeholder is replaced, and the search resumes after the inserted number: with a total
  // of 5, "{0} of {0}" becomes "5 of 5".
  constexpr std::string_view kPlaceholder = "{0}";
  const std::string total = std::to_string(challenge.status.total);
  std::string text = challenge.info.description;
  for (size_t at = 0; (at = text.find(kPlaceholder, at)) != std::string::npos; at += total.size()) {
    text.replace(at, kPlaceholder.size(), total);
  }
  return text;
}

float Progress(const ChallengeStatus& status) {
  // Without a positive total there is nothing to divide by, so the bar is either full or empty.
  if (status.total <= 0) return status.isFinished ? 1 : 0;
  // The casts keep the fraction, so 3 of 4 gives 0.75 where whole numbers would give 0. A count
  // past the total stays at 1.
  return std::clamp(static_cast<float>(status.current) / static_cast<float>(status.total), 0.f,
                    1.f);
}

}  // namespace

void ChallengeController::Awake() {
  _challengesManager = ChallengesManager::GetInstance();
  _missionManager = MissionManager::GetInstance();
}

void ChallengeController::Update() { _reedemBtnGO->interactable = !_missionManager->IsBusy(); }

void ChallengeController::SetChallenge(const Challenge& challenge) {
  // The id is also used as a position in the mission's list when DisplayBadge calls FindChallenge,
  // so the two must agree.
  _challengeIndex = challenge.id;
  // Must come first, since SetChallengeData writes through the pointers found here.
  FindParts();
  SetChallengeData(challenge);
}

// Parts are found by child position, so reordering the row's children means changing these numbers
// too.
void ChallengeController::FindParts() {
  _containerImg = node().Get<Image>();
  _iconImg = PartAt<Image>(node(), {0});
  _descriptionTMP = PartAt<Label>(node(), {1});
  _reedemBtnGO = PartAt<Button>(node(), {2});
  _rewardTMP = PartAt<Label>(node(), {3});
  _progressBar = &node().child(4);
  _progressBarImg = PartAt<Image>(*_progressBar, {0});
  _progressBarTMP = PartAt<Label>(*_progressBar, {1});
  _titleTMP = PartAt<Label>(node(), {5});
  _badgeImg = PartAt<Image>(node(), {6});
  _badgeTextImg = PartAt<Image>(node(), {6, 0});
}

void ChallengeController::SetChallengeData(const Challenge& challenge) {
  _challengeData = challenge;
  const ChallengeStatus& status = challenge.status;
  RefreshState();
  _titleTMP->SetText(challenge.info.title);
  _descriptionTMP->SetText(Describe(challenge));
  ShowPrize(challenge.prize);
  if (status.hasBeenCollected) ShowBadge();
  _progressBarImg->fillAmount = Progress(status);
  _progressBarTMP->SetText(Brelix::IntToFormatString(status.current) + "/" +
                           Brelix::IntToFormatString(status.total));
}

void ChallengeController::RefreshState() {
  const ChallengesManager& list = *_challengesManager;
  const bool collected = _challengeData.status.hasBeenCollected;
  if (!_challengeData.status.isFinished) {
    _containerImg->sprite = list.normalChallengeImg;
  } else {
    _containerImg->sprite = collected ? list.reedemedChallengeImg : list.completedChallengeImg;
  }
  _iconImg->sprite = list.GetIconByName(_challengeData.info.icon, !collected);
  _iconImg->SetNativeSize();

  // The redeem control and the description take turns: one is shown exactly when the other is not.
  _reedemBtnGO->node().SetActive(_challengeData.CanRedeem());
  _descriptionTMP->SetEnabled(!_challengeData.CanRedeem());
  SetTextColors(collected);
  _progressBarTMP->color = TextColor(collected);
}

void ChallengeController::RedeemChallenge() {
  if (_missionManager->IsBusy()) return;
  // Raised before the request goes out. While it is up, CanReplacePopup refuses to close the panel
  // in the middle of a collection.
  _missionManager->IsRedeeming = true;
  StartRoutine(DisplayBadge());
}

Routine ChallengeController::DisplayBadge() {
  bool answered = false;
  co_await GameManager::instance().apiManager.TrySendToServer(
      APICommands::CollectChallenge(_challengeIndex), APIManager::COLLECT_CHALLENGE, &answered,
      _challengeIndex);

  // Looked up after the wait, because a newly received mission may have replaced the list
  // meanwhile. An answer alone is not enough: the record is marked as collected only when the
  // server replied with success.
  const Challenge* current = MissionAbsoluteController::FindChallenge(_challengeIndex);
  if (answered && current && current->status.hasBeenCollected) {
    // The row holds its own copy of the challenge, so the shared record's change has to be
    // repeated here before the refresh.
    _challengeData.status.hasBeenCollected = true;
    RefreshState();
    co_await PayOut(_challengeData.prize);
    co_await _missionManager->_missionProgressManager->StepToNextBullet();
    MissionAbsoluteController::instance().SetMissionNotifications();
  }
  // Reached after a failed collection too, so the panel is told of the end either way.
  co_await _missionManager->FinishCollection();
}

}  // namespace zerrow
