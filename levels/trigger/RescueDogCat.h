#pragma once
// Rescue the dog and the cat: each can only be lifted straight up into the rescue zone, and the
// level is judged each time the last finger leaves them. Both safe: solved. Only one: the other is
// squashed flat, a wrong answer, and the level starts over 4 s later. So both must go up at once,
// with two fingers.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class RescueDogCat : public engine::Component {
 public:
  engine::Ref<engine::GameObject> cat;  // scene
  engine::Ref<engine::GameObject> dog;  // scene
  int touches = 0;                      // code: fingers holding an animal
  bool isDogRescued = false;            // code: the dog has reached a rescue zone (for good)
  bool isCatRescued = false;            // code: the cat has
  float posX_dog = 0, posX_cat = 0;     // code: the vertical line each animal keeps to (world x)
  float lowPosY = 0;                    // code: the dog's start height, the floor for both (world y)

  static constexpr float kTopY = 1000;      // no ceiling of the script's own: content bounds the drag
  static constexpr float kMeowPeriod = 10;  // seconds between meows
  static constexpr float kSquashSeconds = 0.5f;
  static constexpr float kReloadSeconds = 4;  // from a death to the fresh copy of the level

  void HandleEnter(engine::GameObject* first, engine::GameObject* second);  // relay enter
  void TouchOn();  // bound to a finger going down on either animal
  void TouchUp();  // bound to that finger lifting
  void DogDie();
  void CatDie();

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Die(engine::GameObject* animal);
};

}  // namespace game
