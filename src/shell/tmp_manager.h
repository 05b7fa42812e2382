#pragma once

#include <map>
#include <optional>

#include "platform/runtime/component.h"
#include "platform/ui/label.h"

namespace zerrow {

// Text styles: the record that screens keep them in, the rule that applies one to a label, and a
// table of presets that lives as long as this component.
class TMP_Manager final : public Component {
 public:
  struct TMP_VALUES {
    TMP_VALUES() = default;
    TMP_VALUES(Font font, TextMaterial material) : font(font), material(material) {}
    TMP_VALUES(Font font, TextMaterial material, Color color)
        : font(font), material(material), color(color) {}
    TMP_VALUES(Font font, TextMaterial material, ColorGradient gradient)
        : font(font), material(material), gradientColor(gradient) {}

    Font font = Font::Display;
    TextMaterial material;
    Color color = kClear;  // all zero means white, under the gradient if there is one
    std::optional<ColorGradient> gradientColor;
  };

  enum class FONT_TYPES {
    MISSION_HEADER_TODAY,
    MISSION_HEADER_PASTDAY,
    MISSION_TITLE_NORMAL,
    MISSION_TITLE_ACHIEVED,
    MISSION_DESCRIPTION,
    MISSION_TIMER_ON,
    MISSION_TIMER_OFF,
    MISSION_PRIZE_ON,
    MISSION_PRIZE_OFF,
    CHALLENGE_TITLE_NORMAL,
    CHALLENGE_TITLE_ACHIEVED,
    CHALLENGE_TITLE_REDEEMED,
    CHALLENGE_DESCRIPTION_NORMAL,
    CHALLENGE_DESCRIPTION_REDEEMED,
    CHALLENGE_PROGRESS_NORMAL,
    CHALLENGE_PROGRESS_REDEEMED,
  };

  Font _highway = Font::Body;
  Font _luckiestGuy = Font::Bold;
  Font _titanOne = Font::Display;
  TextMaterial _challengeTitleAchieved;
  TextMaterial _challengeProgress;
  TextMaterial _descriptionAndTitleNormal;
  TextMaterial _descriptionAndTitleRedeemed;
  TextMaterial _missionTimerOnMat;
  TextMaterial _missionTimerOffMat;
  TextMaterial _missionPrizeOnMat;
  TextMaterial _missionPrizeOffMat;
  ColorGradient _descriptionAndTitlesGradientColor;
  ColorGradient _prizeOnGradientColor;
  ColorGradient _prizeOffGradientColor;
  Color _timerOnColor;
  Color _timerOffColor;
  Color _progressOnColor;
  Color _progressOffColor;

  std::map<FONT_TYPES, TMP_VALUES> ChallengesFontDict;

  // The one created last, or null once it has gone with its scene.
  static TMP_Manager* GetInstance() { return _instance.get(); }

  static void UpdateFont(Label& label, const TMP_VALUES& values);
  void UpdateFont(Label& label, FONT_TYPES type) const;

 private:
  void Awake() override;

  static inline Ref<TMP_Manager> _instance;
};

}  // namespace zerrow
