#pragma once
// Turn on the lamp: tape holds its switch off, and only open scissors cut tape. Closed scissors
// open while a finger holds them and two fingers spread apart (or O is pressed on a keyboard);
// then their blade (the "detector") must reach the tape ("line1").
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class MakeLampWork : public engine::Component {
 public:
  engine::Ref<engine::GameObject> closeScissors;  // scene: the scissors closed (start shown)
  engine::Ref<engine::GameObject> openScissors;   // scene: the scissors opened (start hidden)
  engine::Ref<engine::GameObject> lampLight;      // scene: the lamp's light, shown on success
  bool isOpenScissors = false;                    // code: opened, for good
  bool isTouchOnScissors = false;                 // code: a finger holds the scissors
  float speed = 0.05f;                            // scene: opening per pixel of finger spread
  float scale = 1.0f;                             // code: accumulated opening; open at kOpenAt
  float difference = 0;                           // code: last frame's opening step
  float scaleMin = 0, scaleMax = 0;               // scene: unused

  static constexpr float kOpenAt = 1.2f;

  void OpenTheScissors();
  void TurnOnTheLamp();
  void TouchOnScissors();  // bound to a finger going down on the scissors
  void TouchUpScissors();  // bound to that finger lifting: wrong while they are still closed
  void WrongAction();      // bound to a tap on the lamp or its switch
  // On the relay's trigger-enter event: the open blade on the tape lights the lamp.
  void CheckTriggerEnter(engine::GameObject* first, engine::GameObject* second);

  void Start() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace game
