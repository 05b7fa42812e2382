#pragma once

#include "platform/runtime/resources.h"

namespace zerrow {

void RegisterMinigameScenes(Resources& resources);

void BuildGalleryScene(Node& root);
void BuildCrossFireScene(Node& root);
void BuildWantedScene(Node& root);

}  // namespace zerrow
