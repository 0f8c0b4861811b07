#pragma once
// Smoke the mouse out of the pipe: strike the match on its box, light the wood with it, push the
// burning wood into a side hole of the pipe and cover the top hole with a finger. The smoke then
// leaves by the other side hole, and after 3 s of covering in all the mouse runs out there.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class FindMouseInPipe : public engine::Component {
 public:
  engine::Ref<engine::GameObject> smallFire;   // scene: the flame on the match
  engine::Ref<engine::GameObject> largeFire;   // scene: the flames on the wood
  engine::Ref<engine::GameObject> smokeTop;    // scene: smoke out of the top hole
  engine::Ref<engine::GameObject> smokeRight;  // scene: ... out of the right hole
  engine::Ref<engine::GameObject> smokeLeft;   // scene: ... out of the left hole
  engine::Ref<engine::GameObject> mouse_l;     // scene: the mouse out on the left
  engine::Ref<engine::GameObject> mouse_r;     // scene: ... on the right
  bool smallFireBurned = false;                // code: the match has been struck
  bool largeFireBurned = false;                // code: the wood has been lit
  bool isSmoking = false;                      // code: the burning wood is in a side hole
  bool isLeftSmoking = false;                  // code: that hole is the left one
  bool topHoleTouched = false;                 // code: a finger covers the top hole
  float timer = 0;                             // code: seconds the top hole has been covered, over all touches
  bool completeLevel = false;                  // code: the mouse has been shown
  bool sideHoleSmoked = false;                 // code: kept with the others; nothing reads it

  // On the relay's trigger events ("match_box" and "wood" carry the relay).
  void TriggerEnterHandler(engine::GameObject* first, engine::GameObject* second);
  void TriggerExitHandler(engine::GameObject* first, engine::GameObject* second);
  // Bound to a finger going down on and lifting from the pipe's top hole.
  void TouchOnTopHole();
  void TouchUpTopHole();
  void HideAllSmoke();
  void ShowTheMouse();

  void Start() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace game
