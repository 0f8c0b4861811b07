/*
 * Sends both cars off at the same velocity when Race is called, then decides the level from
 * collision events. The red car at "finish2" leads to a wrong report and a reload, while the red
 * car against the obstacle leads to completion if the race has begun. Start has to find the rigid
 * bodies before Race can move anything.
 */
#include "levels/throw/CarRacing.h"

#include "core/CollisionTrigger.h"
#include "core/LevelManager.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/physics/Rigidbody2D.h"
#include "feedback/MobileDebugHelper.h"
#include "feedback/SfxPlayer.h"
#include "levels/common/LevelScript.h"

namespace game {

void CarRacing::Start() {
  rigGreenCar = greenCar->GetComponent<engine::Rigidbody2D>();
  rigRedCar = redCar->GetComponent<engine::Rigidbody2D>();
  sfxPlayer = gameObject()->GetComponent<SfxPlayer>();
  CollisionTrigger::OnEnterCollision.Add(this, &CarRacing::HandleCollision);
}

void CarRacing::OnDisable() { CollisionTrigger::OnEnterCollision.Remove(this, &CarRacing::HandleCollision); }

void CarRacing::Race() {
  // The velocity is set once and not every frame, so from here on physics alone carries the cars.
  if (rigRedCar) rigRedCar->SetVelocity({speed, 0});
  if (rigGreenCar) rigGreenCar->SetVelocity({speed, 0});
  level::PlaySfx(*this, "race");
  startedRace = true;
}

void CarRacing::HandleCollision(engine::GameObject* first, engine::GameObject* second) {
  std::string line = first->name + "---- " + second->name;
  engine::log::Info("{}", line);
  MobileDebugHelper::Write(line);
  // The red car at its line loses whether or not the race has begun.
  if (first->name == "finish2" && second->name == "red_car") {
    engine::log::Info("Wrong => reload level");
    // The delays are nested: the wrong report comes 2 s after the contact and the reload 2 s after
    // that, 4 s in all.
    level::Delay(this, 2, [this] {
      level::ReportWrong(level::kOrigin);
      level::Delay(this, 2, [] {
        if (auto* levels = LevelManager::Instance()) levels->ReloadLevel();
      });
    });
  }
  // Without startedRace, an obstacle touching the red car before the start would solve the level.
  if (first->name == "obstacle" && second->name == "red_car" && startedRace)
    level::Delay(this, 2, [] { level::ReportCompleted(level::kOrigin); });
}

MF_REGISTER(CarRacing) {
  r.field("greenCar", &CarRacing::greenCar, true);
  r.field("redCar", &CarRacing::redCar, true);
  r.field("speed", &CarRacing::speed);
  r.op("Race", &CarRacing::Race);
}

}  // namespace game
