#pragma once
// Count the chicks: one of them hides under the chicken, and the count only counts once the player
// has moved the chicken off it.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class HowManyChicks : public engine::Component {
 public:
  int answer = 5;            // scene: the expected number
  bool canSeeChick = false;  // code: the hidden chick has been uncovered

  void Answer();  // bound to the level's answer button
  // On the relay's trigger-exit event: the chicken has stopped covering the hidden chick.
  void HandleExit(engine::GameObject* first, engine::GameObject* second);

  void Start() override;
  void OnDisable() override;
};

}  // namespace game
