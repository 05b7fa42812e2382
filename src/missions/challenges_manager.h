#pragma once

#include <string_view>
#include <vector>

#include "core/mission_records.h"
#include "platform/runtime/resources.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"

namespace zerrow {

// A challenge's icon before and after its collection. The server asks for it by `icon_ON`'s name.
struct ChallengeIcon {
  Sprite icon_ON;
  Sprite icon_OFF;
};

// The mission panel's list: a row for each challenge, scrolled when there are more than four.
class ChallengesManager final : public Component {
 public:
  std::vector<ChallengeIcon> challengeIcons;  // at least one; the first stands in for unknown ones
  Sprite normalChallengeImg;
  Sprite completedChallengeImg;
  Sprite reedemedChallengeImg;
  Template _challengeTemplate;
  Node* _panel = nullptr;  // the scrolled content, with a layout that fits it to its rows
  ScrollView* _scrollRect = nullptr;

  static ChallengesManager* GetInstance() { return _instance.get(); }

  void SetChallenges();
  Sprite GetIconByName(std::string_view name, bool getOnIcon) const;

 private:
  void Awake() override { _instance = this; }
  void Update() override;
  void SetUpScrolling();

  static inline Ref<ChallengesManager> _instance;

  std::vector<Challenge> _challengesData;  // as they were when the panel opened
  std::vector<Node*> _challengeGO;         // their rows
  float _scrollHeight = 0;  // how much taller or shorter than the list its content is
};

}  // namespace zerrow
