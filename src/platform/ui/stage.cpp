/*
 * Answers what is drawn, touched and read on the canvases from one shared walk over their nodes.
 * `WalkCanvases` sorts the canvases and `Walk` goes down each tree, handing every visited node a
 * placement built up from its ancestors. Drawing, hit tests and text listing differ only in what
 * they do at each visit. Touch queries first gather a list from back to front, then search it from
 * its end.
 */
#include "platform/ui/stage.h"

#include <algorithm>
#include <optional>
#include <set>

#include "platform/runtime/frame.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drawing.h"
#include "platform/ui/label.h"

namespace zerrow {
namespace {

// Where and how a node shows.
struct Placement {
  // From the node's own space, whereas `worldToScreen` is the same for the whole canvas.
  Transform toScreen;
  Transform worldToScreen;
  Color tint;
  Rect clip;

  Rect VisibleBounds(const Node& node) const {
    // Takes the upright box around the node, so a rotated node's bounds are larger than the node.
    return toScreen.Bounds(node.rect()).Intersect(clip);
  }
};

// Calls `visit(node, placement)` back to front for what shows on the node's own canvas. A pressed
// button looks smaller but keeps its touch area, so only `forDrawing` shrinks it.
template <class Visit>
void Walk(Node& node, Placement placement, bool forDrawing, const Visit& visit) {
  // Opacity multiplies down the tree: a node at 0.5 under a parent at 0.5 shows at 0.25.
  placement.tint.a *= node.opacity;
  if (const Button* button = forDrawing ? node.Get<Button>() : nullptr) {
    if (!button->interactable) placement.tint = placement.tint * button->disabledTint;
    if (const float scale = button->pressedScale; button->isPressed()) {
      // Applied on the right, so it scales about the node's own origin, and the children shrink
      // along with it.
      placement.toScreen = placement.toScreen * Transform::Of({}, 0, {scale, scale});
    }
  }
  visit(node, placement);
  if (node.children().empty()) return;

  // Comes after the visit, so the node's own tint leaves out its graphic's colour, while the
  // children's tint includes it. A disabled graphic of this kind hides the children from touch as
  // well as from sight.
  if (const Graphic* graphic = node.Get<Graphic>(); graphic && graphic->includesChildren) {
    if (!graphic->enabled()) return;
    placement.tint = placement.tint * graphic->color;
  }
  if (const Mask* mask = node.Get<Mask>(); mask && mask->enabled()) {
    // Only the children are clipped, not the mask's own node. Intersecting with the clip so far
    // means that a nested mask can narrow the area but never widen it.
    placement.clip = placement.VisibleBounds(node);
  }
  for (const auto& child : node.children()) {
    // A nested canvas is left to `WalkCanvases`, which walks it at its own sorting order; going
    // into it here too would visit it twice. It therefore starts with a fresh tint and clip,
    // without this tree's opacity or masks.
    if (!child->activeSelf() || child->Get<Canvas>()) continue;
    Placement inner = placement;
    inner.toScreen = placement.toScreen * child->localTransform();
    Walk(*child, inner, forDrawing, visit);
  }
}

// An enabled canvas inside a disabled one doesn't show. The search starts at the parent so that
// the canvas can't find itself.
bool Shows(const Canvas& canvas) {
  const Node* parent = canvas.node().parent();
  const Canvas* outer = parent ? parent->GetInParents<Canvas>() : nullptr;
  return canvas.isActiveAndEnabled() && (!outer || Shows(*outer));
}

template <class Visit>
void WalkCanvases(std::vector<Canvas*> canvases, bool forDrawing, const Visit& visit) {
  // Stable, so canvases with equal orders keep their place in the list and don't swap between
  // frames. The list is a copy, which leaves the caller's order alone.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  for (const Canvas* canvas : canvases) {
    if (!Shows(*canvas)) continue;
    const Transform view = canvas->ToScreen();
    Walk(canvas->node(),
         {view * canvas->node().worldTransform(), view, kWhite, {{}, Screen::Size()}}, forDrawing,
         visit);
  }
}

// The cast also matches derived classes, so asking for `Graphic` finds a `Label`. A node may hold
// several matches, visited in component order.
template <class T, class Visit>
void ForEachEnabled(const Node& node, const Visit& visit) {
  for (const auto& component : node.components()) {
    auto* match = dynamic_cast<T*>(component.get());
    if (match && match->enabled()) visit(*match);
  }
}

void Draw(const std::vector<Canvas*>& canvases, Painter& painter) {
  WalkCanvases(canvases, true, [&](const Node& node, const Placement& placement) {
    ForEachEnabled<Graphic>(node, [&](const Graphic& graphic) {
      painter.SetClip(placement.clip);
      graphic.Draw({painter, placement.toScreen, placement.worldToScreen, placement.tint});
    });
  });
}

// Notes what is asked of it, and draws nothing.
class RasterRecorder final : public Painter {
 public:
  explicit RasterRecorder(FontMetrics& metrics) : _metrics(metrics) {}

  // Real measures are passed on so that text is laid out here as it would be with these metrics on
  // a drawing painter.
  float Advance(Font font, char32_t letter) override { return _metrics.Advance(font, letter); }
  float Kerning(Font font, char32_t a, char32_t b) override { return _metrics.Kerning(font, a, b); }
  float CapHeight(Font font) override { return _metrics.CapHeight(font); }
  void SetClip(const Rect&) override {}
  void Prepare(const Raster& raster) override { rasters.insert(raster); }
  // Counts the same as preparing it; the set keeps one of each raster however often it is used.
  void Draw(const Raster& raster, std::span<const Quad>, Color) override { Prepare(raster); }
  void Draw(const Glyph&, const Transform&, const ColorGradient&) override {}

  std::set<Raster> rasters;

 private:
  FontMetrics& _metrics;
};

struct Touchable {
  Node* node;
  Placement placement;
  bool offered;

  bool Contains(Vec2 pixel) const {
    // Checks the determinant before inverting, since a node scaled to zero has no inverse. The
    // test is made in the node's own space, so a rotated node is hit by its true shape.
    return placement.clip.Contains(pixel) && placement.toScreen.Determinant() != 0 &&
           node->rect().Contains(placement.toScreen.InversePoint(pixel));
  }
};

// Back to front.
std::vector<Touchable> Touchables() {
  std::vector<Touchable> touchables;
  WalkCanvases(Canvas::All(), false, [&](Node& node, const Placement& placement) {
    bool handled = false;
    bool offered = true;
    bool blocks = false;
    ForEachEnabled<PointerHandler>(node, [&](const PointerHandler& handler) {
      handled = true;
      // One enabled handler that isn't offered rules out the whole node.
      offered &= handler.IsOffered();
    });
    ForEachEnabled<Graphic>(node, [&](const Graphic& graphic) { blocks |= graphic.blocksTouch; });
    // A blocking graphic without a handler is listed as not offered: it stops touches to what lies
    // behind, yet is no control itself. A node with neither lets touches through.
    if (handled || blocks) touchables.push_back({&node, placement, handled && offered});
  });
  return touchables;
}

Node* Topmost(const std::vector<Touchable>& touchables, Vec2 pixel) {
  const auto hit = std::find_if(touchables.rbegin(), touchables.rend(),
                                [&](const Touchable& each) { return each.Contains(pixel); });
  return hit == touchables.rend() ? nullptr : hit->node;
}

std::optional<Vec2> ReachableSpot(const std::vector<Touchable>& touchables, const Node* node,
                                  const Rect& bounds) {
  // Tries the centre first, then points 0.4 of the size away, which stay inside the bounds: for x
  // from 0 to 100 these are 50, 10 and 90. A node covered at all nine points counts as out of
  // reach.
  for (const float y : {0.f, -0.4f, 0.4f}) {
    for (const float x : {0.f, -0.4f, 0.4f}) {
      const Vec2 spot = bounds.centre() + bounds.size() * Vec2{x, y};
      if (Topmost(touchables, spot) == node) return spot;
    }
  }
  return std::nullopt;
}

}  // namespace

void DrawStage(Painter& painter) { Draw(Canvas::All(), painter); }

std::vector<Raster> RastersOf(Node& scene, FontMetrics& metrics) {
  const std::vector<Canvas*> canvases = scene.GetAllInChildren<Canvas>();
  std::vector<CanvasScaler> own;
  // Whatever rescaled the canvases now on stage will do the same to these.
  for (Canvas* canvas : canvases) {
    own.push_back(canvas->scaler());
    // With no canvas on stage, each keeps its own scaler.
    canvas->SetScaler(Canvas::All().empty() ? own.back() : Canvas::All().back()->scaler());
  }
  RasterRecorder recorder(metrics);
  Draw(canvases, recorder);
  // Matches by index, which holds because `Draw` sorts only a copy of the list.
  for (size_t i = 0; i < canvases.size(); ++i) canvases[i]->SetScaler(own[i]);
  return {recorder.rasters.begin(), recorder.rasters.end()};
}

Node* HitTest(Vec2 pixel) { return Topmost(Touchables(), pixel); }

std::vector<VisibleText> VisibleTexts() {
  std::vector<VisibleText> texts;
  WalkCanvases(Canvas::All(), false, [&](Node& node, const Placement& placement) {
    // Ends the visit of this node only; its children may lie elsewhere and are still walked.
    if (placement.VisibleBounds(node).IsEmpty()) return;
    const auto add = [&](const Graphic& graphic, const std::string& text) {
      // Both alphas count: a colour at 0.5 under a tint at 0.01 gives 0.005 and is left out.
      if (!text.empty() && graphic.color.a * placement.tint.a > 0.01f)
        texts.push_back({&node, text});
    };
    ForEachEnabled<Label>(node, [&](const Label& label) { add(label, label.text()); });
    ForEachEnabled<Image>(node, [&](const Image& image) {
      if (!image.sprite) return;
      for (const Caption& caption : image.sprite.data().captions) add(image, caption.text);
    });
  });
  return texts;
}

std::vector<OfferedControl> OfferedControls() {
  const std::vector<Touchable> touchables = Touchables();
  std::vector<OfferedControl> controls;
  for (const auto& [node, placement, offered] : touchables) {
    const Rect bounds = placement.VisibleBounds(*node);
    if (!offered || bounds.IsEmpty()) continue;
    // Searches the full list, blockers included, so a control under a panel is found only where it
    // sticks out.
    if (const auto spot = ReachableSpot(touchables, node, bounds)) {
      controls.push_back({node, bounds, *spot});
    }
  }
  return controls;
}

}  // namespace zerrow
