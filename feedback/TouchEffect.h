#pragma once
// The mark under a new touch: it grows and fades, and removes itself after effectTime. The alpha is
// counted down by anphaSpeed every frame on a 0 to 255 scale but written to a 0 to 1 colour, so the
// visible fade is the last step below 1; a template sets anpha and anphaSpeed for the fade it wants.
#include "engine/object/Component.h"
#include "engine/render/Renderer2D.h"

namespace game {

class TouchEffect : public engine::Component {
 public:
  engine::Ref<engine::Renderer2D> spriteRenderer;  // on its own object, taken at start
  float maxScale = 1;
  float minScale = 0;
  float effectTime = 0.5f;
  float scaleSpeed = 1;    // per second
  float anphaSpeed = 100;  // per frame
  float scale = 0;
  float r = 1, g = 1, b = 1;
  float anpha = 10;

  void Start() override;
  void Update() override;
};

}  // namespace game
