#pragma once
// Removes its scene object `lifeTime` seconds (game time) after the component starts. The value in
// force at start counts, so code may set it in the frame it adds the component.
#include "engine/object/Component.h"

namespace game {

class AutoDestroy : public engine::Component {
 public:
  float lifeTime = 5;

  void Start() override;
};

}  // namespace game
