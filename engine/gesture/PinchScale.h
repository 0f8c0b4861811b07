#pragma once
// PinchScale: two fingers anywhere on the screen scale the object uniformly by the change of their
// distance, keeping |local x scale| within minScale … maxScale (the y scale keeps its ratio to x,
// mirrored scales stay mirrored). Fingers claimed by the UI do not count.
#include "engine/object/Component.h"

namespace engine {

class PinchScale : public Component {
 public:
  float minScale = 0.25f;
  float maxScale = 3;

  void Update() override;
};

}  // namespace engine
