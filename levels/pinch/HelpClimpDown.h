#pragma once
// Help the climber down: stretch the chair upwards with two fingers until it reaches from the ground
// to the climber. The chair's "detector" carries the contact relay; the level is solved when it
// begins to touch the "climper" while it touches the "ground". The key I stretches the chair to its
// full height at once.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class HelpClimpDown : public engine::Component {
 public:
  engine::Ref<engine::GameObject> chair;  // scene: the chair that is stretched
  bool chairOnGround = false;             // code: the detector touches the ground
  float scaleMin = 0, scaleMax = 0;       // scene: limits of the chair's vertical scale
  float speed = 0.01f;                    // scene: scale change per pixel of relative finger movement
  float scale = 0;                        // code: the accumulated scale, not clamped; starts at 0
  float difference = 0;                   // code: the last pinch step
  float scaleYOriginal = 1;               // code: the chair's y scale when the script started
  bool completed = false;                 // code: success has been reported

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;
  // Shows v on the on-screen log and the chair at (scaleYOriginal, v clamped to the limits).
  void zoom(float v);
  void CheckCollisionEnter(engine::GameObject* first, engine::GameObject* second);  // relay OnEnter
  void CheckCollisionExit(engine::GameObject* first, engine::GameObject* second);   // relay OnExit
  void WrongMove();    // bound to a tap elsewhere in the picture
  void CorrectMove();  // the success step
};

}  // namespace game
