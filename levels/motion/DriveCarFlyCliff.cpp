#include "levels/motion/DriveCarFlyCliff.h"

#include "core/CollisionTrigger.h"
#include "core/LevelManager.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/common/LevelScript.h"

namespace game {

void DriveCarFlyCliff::Start() {
  carRig = car ? car->GetComponent<engine::Rigidbody2D>() : nullptr;
  if (!carRig) engine::log::Error("DriveCarFlyCliff: the car has no Rigidbody2D");
  // A copy placed while the one before it is still going (reloaded with the phone tilted: the old
  // copy gives the gravity back only as it is destroyed, at the end of the frame) finds the gravity
  // that copy turned. The world's own is then the ordinary one.
  engine::Vec2 g = engine::PhysicsWorld::Get().gravity();
  gravityTmp = g == gravitySet ? kNormalGravity : g;
  CollisionTrigger::OnEnter.Add(this, &DriveCarFlyCliff::HandleTrigger);
}

void DriveCarFlyCliff::Update() {
  auto& world = engine::PhysicsWorld::Get();
  float x = engine::Input().acceleration.x;
  if (x > kTiltX)
    world.SetGravity(gravitySet);
  else if (x < kTiltX)
    world.SetGravity(gravityTmp.xy());
  engine::log::Info("{}", level::Text(world.gravity()));
}

void DriveCarFlyCliff::DriveCar() {
  if (carRig) carRig->SetVelocity({1, 0});
}

void DriveCarFlyCliff::HandleTrigger(engine::GameObject* first, engine::GameObject* second) {
  if (!first || !second || second->name != "Car") return;
  if (first->name == "Finish" && !isCompleted) {
    isCompleted = true;
    level::ReportCompleted(level::kOrigin);
  } else if (first->name == "Water") {
    level::ReportWrong(level::kOrigin);
    level::Delay(this, kReloadDelay, [] {
      if (auto* levels = LevelManager::Instance()) levels->ReloadLevel();
    });
  }
}

void DriveCarFlyCliff::OnDisable() {
  // The ordinary gravity, so that whatever comes after this level falls normally.
  engine::PhysicsWorld::Get().SetGravity(kNormalGravity);
  CollisionTrigger::OnEnter.Remove(this, &DriveCarFlyCliff::HandleTrigger);
}

MF_REGISTER(DriveCarFlyCliff) {
  r.field("car", &DriveCarFlyCliff::car);
  r.field("gravitySet", &DriveCarFlyCliff::gravitySet);
  r.op("DriveCar", &DriveCarFlyCliff::DriveCar);
}

}  // namespace game
