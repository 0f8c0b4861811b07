/*
 * Keeps the dog pinned until both animals are held, and reacts to trigger events for blows and for
 * the final separation. TouchOn and TouchUp maintain the hold flags, which LateUpdate reads each
 * frame to decide whether the dog is put back. Enter events stun a head that was hit, while an
 * exit event completes the level. A named repeating timer supplies the fight noise until OnDisable
 * stops it.
 */
#include "levels/trigger/DogCatBitting.h"

#include "core/CollisionTrigger.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"
#include "levels/trigger/Named.h"

namespace game {

namespace {
constexpr const char* kFightSound = "dog_cat";
// Repeat and Stop must use the same name, or the noise would not be stopped.
constexpr const char* kBarkTimer = "dog_barking";

bool IsWeapon(const engine::GameObject* o) { return level::Named(o, "stick") || level::Named(o, "hammer"); }
}  // namespace

void DogCatBitting::Start() {
  level::PlaySfx(*this, kFightSound);
  engine::Engine::Get().timers.Repeat(
      this, kBarkPeriod, [this] { level::PlaySfx(*this, kFightSound); }, kBarkTimer);
  CollisionTrigger::OnExit.Add(this, &DogCatBitting::HandleExitTrigger);
  CollisionTrigger::OnEnter.Add(this, &DogCatBitting::HandleEnterTrigger);
  // LateUpdate puts the dog back here, so this must be its resting place before any drag.
  dogPos = dog->transform().position();
}

void DogCatBitting::OnDisable() {
  CollisionTrigger::OnExit.Remove(this, &DogCatBitting::HandleExitTrigger);
  CollisionTrigger::OnEnter.Remove(this, &DogCatBitting::HandleEnterTrigger);
  engine::Engine::Get().timers.Stop(kBarkTimer);
}

void DogCatBitting::TouchOn(engine::GameObject* animal) {
  if (level::Named(animal, "dog")) isTouchOnDog = true;
  if (level::Named(animal, "cat")) isTouchOnCat = true;
  // The fingers may come down in either order; the second one frees the dog.
  if (isTouchOnDog && isTouchOnCat) canMoveThem = true;
}

void DogCatBitting::TouchUp(engine::GameObject* animal) {
  // One lift ends the shared hold but leaves the other animal's flag alone, so touching this one
  // again is enough to free the dog.
  if (level::Named(animal, "dog")) isTouchOnDog = canMoveThem = false;
  if (level::Named(animal, "cat")) isTouchOnCat = canMoveThem = false;
}

// After the drags of the frame: a dog that is not free goes back before physics sees it moved.
void DogCatBitting::LateUpdate() {
  // Once the level is completed the dog is no longer pulled back, even after the fingers lift.
  if (!isCompleted && !canMoveThem) dog->transform().SetPosition(dogPos);
}

void DogCatBitting::HandleEnterTrigger(engine::GameObject* first, engine::GameObject* second) {
  if (!first || !second) return;
  engine::log::Info("onEnter {} --- {}", first->name, second->name);
  // A blow is no wrong answer: it only stuns, and one swing may hit both heads.
  if (IsWeapon(first) && level::Named(second, "cat_head")) Stun(catStunt.get());
  if (IsWeapon(first) && level::Named(second, "dog_head")) Stun(dogStunt.get());
}

void DogCatBitting::HandleExitTrigger(engine::GameObject* first, engine::GameObject* second) {
  // The order of the pair matters: the bra must come first and the cat's head second.
  if (!level::Named(first, "bra") || !level::Named(second, "cat_head")) return;
  engine::log::Info("Completed");
  isCompleted = true;
  level::ReportCompleted(level::kOrigin);
}

void DogCatBitting::Stun(engine::GameObject* look) {
  level::PlaySfx(*this, "punch");
  look->SetActive(true);
  // The callback runs 1.5 s later, so it holds a Ref and tests it instead of relying on a raw
  // pointer.
  level::Delay(this, kStunSeconds, [look = engine::Ref<engine::GameObject>(look)] {
    if (look) look->SetActive(false);
  });
}

MF_REGISTER(DogCatBitting) {
  r.field("cat", &DogCatBitting::cat, true);
  r.field("dog", &DogCatBitting::dog, true);
  r.field("catDraggable", &DogCatBitting::catDraggable, true);
  r.field("dogDraggable", &DogCatBitting::dogDraggable, true);
  r.field("catStunt", &DogCatBitting::catStunt, true);
  r.field("dogStunt", &DogCatBitting::dogStunt, true);
  r.op("TouchOn", &DogCatBitting::TouchOn);
  r.op("TouchUp", &DogCatBitting::TouchUp);
}

}  // namespace game
