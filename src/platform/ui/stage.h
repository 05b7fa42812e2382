#pragma once

#include <string>
#include <vector>

#include "platform/runtime/node.h"
#include "platform/ui/painter.h"

// The canvases taken together, as the player sees and touches them.
namespace zerrow {

void DrawStage(Painter& painter);

// The rasters that a scene which is not yet on stage will need to be drawn.
std::vector<Raster> RastersOf(Node& scene, FontMetrics& metrics);

// The topmost touchable node at a pixel, if any.
Node* HitTest(Vec2 pixel);

struct VisibleText {
  Node* node;
  std::string text;
};

// Labels and sprite captions that are on screen, even if something lies over them.
std::vector<VisibleText> VisibleTexts();

struct OfferedControl {
  Node* node;
  Rect pixels;  // the part of it that is on screen
  Vec2 spot;    // where a touch reaches it
};

// The controls that a finger can reach and that would answer it.
std::vector<OfferedControl> OfferedControls();

}  // namespace zerrow
