#pragma once

#include <string>

#include "platform/runtime/resources.h"

// The builders of the shell, one file each.
namespace zerrow {

class MarqueeManager;

void BuildSplash(Node& root);
void BuildHome(Node& root);
void RegisterPopups(Resources& resources);

void BuildTopBar(Node& root);
void BuildMenu(Node& layer, MarqueeManager& marquee);
void BuildHelp(Node& layer, MarqueeManager& marquee);
void BuildSettings(Node& layer, MarqueeManager& marquee);

// A titled board, `gap` below the screen's top edge, whose ribbon and close button stand clear of
// the bar. Its parent is the node that the top bar slides, put away at `hiddenY`, which must be
// at least `gap` and the height together for the board to leave the screen.
Node& HangingPanel(Node& layer, std::string name, std::string title, Vec2 size, float gap,
                   float hiddenY);

}  // namespace zerrow
