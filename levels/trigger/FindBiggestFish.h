#pragma once
// Make the smallest fish the biggest: it eats the others, smallest first, and grows with each meal.
// The relay sits on its mouth; the other fish are named "1" … "4" by size.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class FindBiggestFish : public engine::Component {
 public:
  engine::Ref<engine::GameObject> biggestFish;  // scene: the fish that eats the others and grows
  int fishSize = 0;                             // code: fish eaten, 0 … 4

  static constexpr float kGrowth = 1.6f;  // each meal multiplies the eater's scale by this

  // On the relay's trigger-enter event: eats `target` when it is the next one in size.
  void CheckToEatFish(engine::GameObject* first, engine::GameObject* target);
  void EatFish(engine::GameObject* target);
  void WrongMove();    // bound to a tap on any fish
  void CorrectMove();  // bound in content; does nothing

  void Start() override;
  void OnDisable() override;
};

}  // namespace game
