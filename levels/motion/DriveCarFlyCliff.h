#pragma once
// Get the car over the cliff: driven on its own it falls into the water below and the level starts
// over; tilted to the right, the phone turns the world's gravity sideways and the car flies across
// to the finish. The gravity is the whole game's, so the level puts the ordinary one back whenever
// its content goes (next level, reload, the menu).
#include "engine/base/Math.h"
#include "engine/object/GameObject.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class DriveCarFlyCliff : public engine::Component {
 public:
  engine::Ref<engine::GameObject> car;      // scene: has a Rigidbody2D and a collider on an object named "Car"
  engine::Vec2 gravitySet;                  // scene: the world gravity while the phone is tilted right
  engine::Ref<engine::Rigidbody2D> carRig;  // code: the car's body, taken at start
  engine::Vec3 gravityTmp;                  // code: the world gravity at start (z 0)
  bool isCompleted = false;                 // code: the car has reached the finish

  static constexpr float kTiltX = 0.7f;  // the acceleration's x that turns the gravity
  static constexpr engine::Vec2 kNormalGravity{0, -9.8f};
  static constexpr float kReloadDelay = 2;

  void DriveCar();  // bound to the drive button
  // On the relay's trigger-begin event: the car at the finish, or in the water.
  void HandleTrigger(engine::GameObject* first, engine::GameObject* second);

  void Start() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace game
