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

// A titled board, `gap` below the screen's top edge. Its parent is the node that the top bar
// slides, put away at `hiddenY`.
Node& HangingPanel(Node& layer, std::string name, std::string title, Vec2 size, float gap,
                   float hiddenY);

}  // namespace zerrow
