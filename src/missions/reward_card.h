#pragma once

#include <initializer_list>

#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zerrow {

// Raises `value` by `rate` a second, to end exactly on `target`. It never lowers it. The value
// must live as long as the routine's owner.
Routine GrowTo(float* value, float target, float rate);

// What the mission's header and a challenge's row have in common: a reward that is paid into the
// bank while a badge is stamped on the card.
class RewardCard : public Component {
 protected:
  // The component on the node that those child positions lead to.
  template <class T>
  static T* PartAt(Node& root, std::initializer_list<int> positions) {
    Node* part = &root;
    for (int position : positions) part = &part->child(position);
    return part->Get<T>();
  }

  static Color TextColor(bool collected);
  void SetTextColors(bool collected);
  void ShowBadge();
  // The reward's amount, in the card's short form.
  void ShowPrize(int prize);
  // Rolls the coins and fills the badge side by side, and ends when both have.
  Routine PayOut(int prize);

  Label* _titleTMP = nullptr;
  Label* _descriptionTMP = nullptr;
  Label* _rewardTMP = nullptr;
  Image* _badgeImg = nullptr;
  Image* _badgeTextImg = nullptr;

 private:
  Routine ChargeCoins(int prize);
  Routine FillBadge();

  // A reward is paid only once, so neither is ever cleared.
  bool _coinsCharged = false;
  bool _badgeDisplayed = false;
};

}  // namespace zerrow
