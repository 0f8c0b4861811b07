#pragma once
// Swat the mosquito. In free flight it hops to a random spot every second and darts away from a tap.
// A finger kept down for 2 s is bait: the mosquito homes on it, settles (its "detector" meets the
// bait "virtualFinger") and sucks, filling the blood bar; only now does a tap on it, or the key K,
// kill it, and the level is solved 2 s later. Lifting the finger lets it fly off 1 s later. The level
// never reports a wrong action.
#include "engine/anim/Tween.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class SpriteAnimator;

class KillMosquito : public engine::Component {
 public:
  enum class MosquitoState { FreeFly = 0, Attack = 1, Bloodsucking = 2 };

  engine::Ref<engine::GameObject> mosquito;       // scene: children "body", "died", collider "detector"
  engine::Ref<SpriteAnimator> animator;           // scene: the wing beat, switched by its `enable`
  engine::Ref<engine::GameObject> virtualFinger;  // scene: the bait, a trigger with the relay on it
  engine::Ref<engine::GameObject> bloodBar;       // scene: shown while the mosquito sucks
  engine::Ref<engine::GameObject> bar;            // code: bloodBar's child "Bar", the fill
  // scene: markers whose local positions bound the free flight
  engine::Ref<engine::GameObject> leftBorder, rightBorder, topBorder, bottomBorder;
  engine::Vec3 currPos;              // code: the mosquito's world position at start; never updated
  engine::Vec3 nextPos;              // code: target of the current flight
  float noFlyDelay = 1;              // code: seconds between two free flights
  float _timer = 0;                  // code: seconds since the last free flight
  float timeForAttractMosquito = 2;  // code: seconds the finger must stay down to lure it
  float _timer2 = 0;                 // code: seconds the finger has been down
  float suckBloodSpeed = 1;          // code: growth of the bar's fill per second
  bool isHandTouchting = false;      // code: the primary pointer is down
  bool killed = false;               // code: the mosquito is dead
  MosquitoState mosquitoState = MosquitoState::FreeFly;  // code

  void OnTapOnMosquito();  // bound to a tap on the mosquito
  // On the relay's OnEnter: the bait has met the mosquito's detector.
  void HandleTrigger(engine::GameObject* first, engine::GameObject* second);
  void KillIt();
  void GetRandomNextPosition();
  void Fly();
  void QuickFly();

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void FlyOver(float seconds);
  void Release();

  engine::Tween flight_;  // the flight under way; a new one to another spot replaces it
  engine::Vec3 flightTarget_;
};

const char* StateName(KillMosquito::MosquitoState state);

}  // namespace game
