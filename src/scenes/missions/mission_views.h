#pragma once

#include <string>

#include "scenes/theme.h"
#include "shell/popup_manager.h"

// The builders of the mission and daily popups, and the pieces they share.
namespace zerrow {

class ChallengesManager;

void BuildMissionPopup(Node& root);
void BuildDailyPopup(Node& root);
ChallengesManager& BuildChallengeList(Node& parent, Vec2 position, Vec2 size);

// Makes `root` a popup of that kind and gives it a board. Both leave the top bar in view, so that
// the bank is seen to fill.
Node& RewardBoard(Node& root, PopupManager::PopupType type, Vec2 size);

enum class CardLook { Waiting, Ready, Collected };
Sprite CardSprite(CardLook look, Vec2 size);
Sprite Lettering(std::string text, Vec2 size, float fontSize, const TextStyle& style);
// The seal of a collected reward, empty until it is filled, with its caption switched off.
void BuildSeal(Node& parent, Vec2 position, float diameter);

}  // namespace zerrow
