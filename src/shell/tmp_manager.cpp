/*
 * Awake builds a table that gives each preset a font, a material and a flat colour, a gradient or
 * neither, and both UpdateFont overloads end in one SetStyle call. The table holds copies of the
 * component's fields, so a field changed after Awake does not reach it. The static overload needs
 * no instance, while the other one depends on that table.
 */
#include "shell/tmp_manager.h"

namespace zerrow {
namespace {

// Sums the squares of all four channels, so opaque black, with alpha 1, counts as set.
bool IsUnset(Color c) {
  constexpr float kTolerance = 9.99999944e-11f;
  return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < kTolerance;
}

}  // namespace

void TMP_Manager::Awake() {
  using enum FONT_TYPES;
  _instance = this;

  const TMP_VALUES normal{_luckiestGuy, _descriptionAndTitleNormal};
  const TMP_VALUES redeemed{_luckiestGuy, _descriptionAndTitleRedeemed};
  ChallengesFontDict = {
      {MISSION_HEADER_TODAY, normal},
      {MISSION_HEADER_PASTDAY, redeemed},
      {MISSION_TITLE_NORMAL, normal},
      {MISSION_TITLE_ACHIEVED, redeemed},
      {MISSION_DESCRIPTION, normal},
      {MISSION_TIMER_ON, {_luckiestGuy, _missionTimerOnMat, _timerOnColor}},
      {MISSION_TIMER_OFF, {_luckiestGuy, _missionTimerOffMat, _timerOffColor}},
      {MISSION_PRIZE_ON, {_titanOne, _missionPrizeOnMat, _prizeOnGradientColor}},
      {MISSION_PRIZE_OFF, {_titanOne, _missionPrizeOffMat, _prizeOffGradientColor}},
      {CHALLENGE_TITLE_NORMAL, normal},
      {CHALLENGE_TITLE_ACHIEVED, {_luckiestGuy, _challengeTitleAchieved}},
      {CHALLENGE_TITLE_REDEEMED, redeemed},
      {CHALLENGE_DESCRIPTION_NORMAL, normal},
      {CHALLENGE_DESCRIPTION_REDEEMED, redeemed},
      {CHALLENGE_PROGRESS_NORMAL, {_titanOne, _challengeProgress, _progressOnColor}},
      {CHALLENGE_PROGRESS_REDEEMED, {_titanOne, _challengeProgress, _progressOffColor}},
  };
}

void TMP_Manager::UpdateFont(Label& label, const TMP_VALUES& values) {
  // Records built with a gradient keep the clear default colour and so take the first branch.
  label.SetStyle(IsUnset(values.color)
                     ? TextStyle{values.font, values.material, kWhite, values.gradientColor}
                     : TextStyle{values.font, values.material, values.color});
}

void TMP_Manager::UpdateFont(Label& label, FONT_TYPES type) const {
  // A type without an entry makes at() throw, so a new enumerator needs one in Awake.
  UpdateFont(label, ChallengesFontDict.at(type));
}

}  // namespace zerrow
