/*
 * Declares the builders of the minigame scenes, which each fill a given root, and their joint
 * registration.
 */
#pragma once

#include "platform/runtime/resources.h"

namespace zerrow {

void RegisterMinigameScenes(Resources& resources);

void BuildGalleryScene(Node& root);
void BuildCrossFireScene(Node& root);
void BuildParadeScene(Node& root);
void BuildBadgesScene(Node& root);
void BuildDonutsScene(Node& root);
void BuildWantedScene(Node& root);

}  // namespace zerrow
