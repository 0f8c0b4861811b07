#pragma once
// A notification's pop-up: it grows from nothing to full size in about half a second and removes
// itself 2 s after it appeared. Reported near the screen's edge, it moves in just far enough to show
// its whole bubble (the first ShapeRenderer below it).
#include "engine/object/Component.h"

namespace game {

class WrongNotify : public engine::Component {
 public:
  void Start() override;
  void Update() override;
};

}  // namespace game
