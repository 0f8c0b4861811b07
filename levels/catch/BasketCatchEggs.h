#pragma once
// Catch both eggs: touching the basket lets them fall, and both must lie in the basket at once. The
// basket only slides sideways; an egg on the ground is a wrong answer and starts the level over.
#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class SfxPlayer;

class BasketCatchEggs : public engine::Component {
 public:
  engine::Ref<engine::GameObject> basket;     // scene: "basket", carries the relay
  engine::Ref<engine::GameObject> egg1;       // scene: "egg1", a body held still until released
  engine::Ref<engine::GameObject> egg2;       // scene: "egg2", the same
  engine::Ref<engine::GameObject> swipeHand;  // scene: shows the sideways swipe at the start
  engine::Ref<SfxPlayer> sfxPlayer;           // code: on this object, looked up at creation
  engine::Vec2 basketStartPos;                // code: world
  engine::Vec3 startPosHand;                  // code: world
  engine::Vec3 leftPosHand;                   // code: startPosHand 0.6 to the left
  engine::Vec3 rightPosHand;                  // code: ... and to the right
  int totalEggs = 0;                          // code: eggs inside the basket's zone now

  // On the relay's trigger events ("basket" and "Ground" carry the relay).
  void HandleTrigger(engine::GameObject* first, engine::GameObject* second);
  void HandleExitTrigger(engine::GameObject* first, engine::GameObject* second);
  // Bound to a finger going down on the basket: the eggs fall.
  void OnTouchBasket();
  // After each frame's updates: the basket keeps its start height.
  void ControlBasketPos();

  void Awake() override;
  void Start() override;
  void LateUpdate() override { ControlBasketPos(); }
  void OnDisable() override;
};

}  // namespace game
