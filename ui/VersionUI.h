#pragma once
// Writes the game's version name into the UI text on its own object when it starts.
#include "engine/object/Component.h"

namespace game {

class VersionUI : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
