#pragma once
// A decoration that bobs its object between one unit above and one unit below its parent's origin,
// one up-and-down cycle every 2 s, for as long as it lives.
#include "engine/object/Component.h"

namespace game {

class RepeatFromCode : public engine::Component {
 public:
  void Start() override;
  void UpAndDown();
};

}  // namespace game
