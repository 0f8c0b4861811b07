/*
 * Holds two draggable animals to vertical lines, notes which of them have entered a trigger, and
 * judges the level when the touch count falls back to zero. Start records the lines and the floor
 * that Update clamps to in each frame. HandleEnter only sets flags; TouchUp reads them, so nothing
 * is reported while a finger still holds an animal.
 */
#include "levels/trigger/RescueDogCat.h"

#include <algorithm>

#include "core/CollisionTrigger.h"
#include "core/LevelManager.h"
#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"
#include "levels/trigger/Named.h"

namespace game {

namespace {
constexpr const char* kMeow = "meow";

// Back onto its vertical line, and not below the floor.
void Constrain(engine::GameObject& animal, float x, float floorY) {
  // Of the dragged position only y and z survive: with floorY 2, a drag down to y 1 ends at 2.
  // floorY must not exceed kTopY, since std::clamp is undefined for reversed bounds.
  engine::Vec3 p = animal.transform().position();
  animal.transform().SetPosition({x, std::clamp(p.y, floorY, RescueDogCat::kTopY), p.z});
}
}  // namespace

void RescueDogCat::Start() {
  engine::Engine::Get().timers.Repeat(
      this, kMeowPeriod, [this] { level::PlaySfx(*this, kMeow); }, kMeow);
  isDogRescued = isCatRescued = false;
  posX_cat = cat->transform().position().x;
  posX_dog = dog->transform().position().x;
  lowPosY = dog->transform().position().y;
  CollisionTrigger::OnEnter.Add(this, &RescueDogCat::HandleEnter);
}

void RescueDogCat::OnDisable() {
  // Stops the timer by the tag given to Repeat, which is the sound's name as well.
  engine::Engine::Get().timers.Stop(kMeow);
  CollisionTrigger::OnEnter.Remove(this, &RescueDogCat::HandleEnter);
}

void RescueDogCat::Update() {
  Constrain(*dog, posX_dog, lowPosY);
  Constrain(*cat, posX_cat, lowPosY);
}

void RescueDogCat::HandleEnter(engine::GameObject*, engine::GameObject* second) {
  if (level::Named(second, "dog")) isDogRescued = true;
  if (level::Named(second, "cat")) isCatRescued = true;
}

void RescueDogCat::TouchOn() { ++touches; }

void RescueDogCat::TouchUp() {
  if (--touches > 0) return;  // another finger still holds an animal
  // A lift without a matching touch would leave -1 here, and the next TouchOn would then count to
  // 0 instead of 1.
  touches = 0;
  // With neither animal rescued no branch runs, and the player can simply try again.
  if (isDogRescued && isCatRescued) {
    level::ReportCompleted(level::kOrigin);
  } else if (isCatRescued) {
    DogDie();
  } else if (isDogRescued) {
    CatDie();
  }
}

void RescueDogCat::DogDie() { Die(dog.get()); }

void RescueDogCat::CatDie() { Die(cat.get()); }

void RescueDogCat::Die(engine::GameObject* animal) {
  engine::Tween::Scale(animal, {1, 0}, kSquashSeconds, engine::Ease::Smooth);  // squashed flat
  level::ReportWrong(level::kOrigin);
  level::Delay(this, kReloadSeconds, [] {
    if (auto* levels = LevelManager::Instance()) levels->ReloadLevel();
  });
}

MF_REGISTER(RescueDogCat) {
  r.field("cat", &RescueDogCat::cat, true);
  r.field("dog", &RescueDogCat::dog, true);
  r.op("TouchOn", &RescueDogCat::TouchOn);
  r.op("TouchUp", &RescueDogCat::TouchUp);
}

}  // namespace game
