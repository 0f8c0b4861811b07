#pragma once
// Stop the tug of war: the dog bites one end of the bra that the cat has on its head. The dog does
// not budge while only one of them is held; with a finger on each, it can be pulled away, and the bra
// coming off the cat's head (the relay sits on the bra) solves the level. Blows on the heads with the
// broom or the hammer only stun them for a moment.
#include "engine/gesture/Draggable.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class DogCatBitting : public engine::Component {
 public:
  engine::Ref<engine::GameObject> cat;              // scene
  engine::Ref<engine::GameObject> dog;              // scene: pinned unless both animals are held
  engine::Ref<engine::Draggable> catDraggable;      // scene: unused
  engine::Ref<engine::Draggable> dogDraggable;      // scene: unused
  engine::Ref<engine::GameObject> catStunt;         // scene: the cat's stunned look (start hidden)
  engine::Ref<engine::GameObject> dogStunt;         // scene: the dog's (start hidden)
  engine::Vec3 dogPos;                              // code: where the dog is pinned (world)
  bool isTouchOnDog = false, isTouchOnCat = false;  // code: a finger holds the dog, the cat
  bool canMoveThem = false;                         // code: both are held
  bool isCompleted = false;                         // code: success has been raised

  static constexpr float kBarkPeriod = 15;  // seconds between the fight's noises
  static constexpr float kStunSeconds = 1.5f;

  void HandleEnterTrigger(engine::GameObject* first, engine::GameObject* second);  // relay enter
  void HandleExitTrigger(engine::GameObject* first, engine::GameObject* second);   // relay exit
  void TouchOn(engine::GameObject* animal);  // bound to a finger going down on the dog and on the cat
  void TouchUp(engine::GameObject* animal);  // bound to that finger lifting

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Stun(engine::GameObject* look);
};

}  // namespace game
