#pragma once
// Pinch to zoom a picture in which something small is hidden. It only scales its own object, within
// scaleMin … scaleMax; the level's answer comes from the other scripts of its content.
#include "engine/object/Component.h"

namespace game {

class ZoomToFind : public engine::Component {
 public:
  float scaleMin = 0, scaleMax = 0;  // scene: limits of the displayed scale
  float speed = 0.001f;              // scene: scale change per pixel of relative finger movement
  float scale = 0;                   // code: the accumulated scale, not clamped; starts at the x scale
  float difference = 0;              // code: the last pinch step

  void Start() override;
  void Update() override;
  // Shows v on the on-screen log and the object at v clamped to the limits.
  void zoom(float v);
};

}  // namespace game
