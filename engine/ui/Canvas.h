#pragma once
// Canvas: the root of a UI tree. Its rect covers the whole game view, sized in reference units:
// 1080 × 1920 at the reference screen, scaled to the actual screen between matching its width
// (match 0) and its height (match 1). Canvases draw over the world: those rendered through the
// camera on "UICamera" first, then screen overlays; inside each group by sortingOrder, then in the
// order they were enabled. A canvas nested in another is laid out as a plain child.
#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceResolution{1080, 1920};

  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  float match = 0.5f;  // 0: scale with the screen's width, 1: with its height

  // Screen pixels per reference unit for the current screen.
  float scaleFactor() const;
  // The canvas size in reference units for the current screen.
  Vec2 size() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
