#pragma once
// Rocks its object about its z axis now and then, so the player sees that it can be touched (the
// eggs that hatch): every `period` seconds it swings to ±`angle` and back for `duration` seconds.
#include "engine/object/Component.h"

namespace game {

class Wobble : public engine::Component {
 public:
  float angle = 8;        // scene: degrees either way
  float period = 2.5f;    // scene: seconds from one wobble to the next
  float duration = 0.6f;  // scene: seconds a wobble lasts
  float delay = 0;        // scene: seconds before the first one, to set several apart

  void Update() override;

 private:
  float elapsed_ = 0;
};

}  // namespace game
