#pragma once
// Base of the world's drawable components (emoji sprites, shapes, world text, images). The render
// module collects every active one each frame and draws them by sortingOrder, then tree order
// (later in the tree draws on top).
#include "engine/object/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {

class Renderer2D : public Component {
 public:
  int sortingOrder = 0;
  Color color = Color::White();

  // Adds this renderer's commands, in pixels, for the given camera view.
  virtual void Draw(DrawList& list, const CameraView& view) const = 0;
};

}  // namespace engine
