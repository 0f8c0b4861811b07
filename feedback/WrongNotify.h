#pragma once
// A notification's pop-up: it grows from nothing to full size in about half a second and removes
// itself 2 s after it appeared.
#include "engine/object/Component.h"

namespace game {

class WrongNotify : public engine::Component {
 public:
  void Start() override;
  void Update() override;
};

}  // namespace game
