#pragma once
// Count the chicks: every egg hides one, and the count only counts once the player has hatched an
// egg by tapping it and so seen what is inside.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class CountHatchedEgg : public engine::Component {
 public:
  int total = 0;                                            // scene: the expected number
  std::vector<engine::Ref<engine::GameObject>> eggs;        // scene: the tappable eggs
  std::vector<engine::Ref<engine::GameObject>> hatchedEgg;  // scene: hatchedEgg[i] replaces eggs[i]
  bool hasHatchedEgg = false;                               // code: an egg has been tapped

  void Answer();                            // bound to the level's answer button
  void TapTheEgg(engine::GameObject* egg);  // bound to a tap on each egg, passing that egg
};

}  // namespace game
