#pragma once
// Race the red car against the green one: the level is won when the red car runs into the obstacle
// during the race, lost (and started over) when it reaches its finish line, raced or pushed there.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class SfxPlayer;

class CarRacing : public engine::Component {
 public:
  engine::Ref<engine::GameObject> greenCar;      // scene: dynamic body
  engine::Ref<engine::GameObject> redCar;        // scene: "red_car", dynamic body
  engine::Ref<engine::Rigidbody2D> rigGreenCar;  // code: looked up at start
  engine::Ref<engine::Rigidbody2D> rigRedCar;    // code: looked up at start
  float speed = 0;                               // scene: start speed along x, world units per second
  engine::Ref<SfxPlayer> sfxPlayer;              // code: on this object, looked up at start
  bool startedRace = false;                      // code
  bool isGreenCarFinished = false;               // code: kept with the others; nothing reads them
  bool isRedCarFinish = false;

  // On the relay's solid-contact event ("finish2" and "obstacle" carry the relay).
  void HandleCollision(engine::GameObject* first, engine::GameObject* second);
  // Bound to the control that starts the race.
  void Race();

  void Start() override;
  void OnDisable() override;
};

}  // namespace game
