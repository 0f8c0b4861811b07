/*
 * Adds up the time the chicken spends at the nose, swaps the sleeping dog for the woken one when
 * the sum is reached, and reports success after a delay. The enter and exit handlers only switch a
 * flag; Update counts while it is set, and WrongAction reads the same flag.
 */
#include "levels/trigger/WakeUpTheDog.h"

#include "core/CollisionTrigger.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"
#include "levels/trigger/Named.h"

namespace game {

void WakeUpTheDog::Start() {
  CollisionTrigger::OnEnter.Add(this, &WakeUpTheDog::EnterTriggerHandler);
  CollisionTrigger::OnExit.Add(this, &WakeUpTheDog::ExitTriggerHandler);
}

void WakeUpTheDog::OnDisable() {
  CollisionTrigger::OnEnter.Remove(this, &WakeUpTheDog::EnterTriggerHandler);
  CollisionTrigger::OnExit.Remove(this, &WakeUpTheDog::ExitTriggerHandler);
}

void WakeUpTheDog::EnterTriggerHandler(engine::GameObject* first, engine::GameObject* second) {
  // Named copes with a missing object, but the log line below reads both names before Named is
  // called.
  if (!first || !second) return;
  engine::log::Info("{} enter with  {}", first->name, second->name);
  if (!level::Named(first, "fried_chicken") || !level::Named(second, "noise")) return;
  _isSmelling = true;
  engine::log::Info(" _isSmelling {}", level::Text(_isSmelling));
}

void WakeUpTheDog::ExitTriggerHandler(engine::GameObject* first, engine::GameObject* second) {
  if (!first || !second) return;
  engine::log::Info("{} exit with  {}", first->name, second->name);
  if (!level::Named(first, "fried_chicken") || !level::Named(second, "noise")) return;
  _isSmelling = false;
  engine::log::Info(" _isSmelling {}", level::Text(_isSmelling));
}

void WakeUpTheDog::Update() {
  // Leaving only pauses the sum: a visit of 1 s and a later one of 2 s together reach
  // kSmellSeconds.
  if (!_isSmelling) return;
  _timer += engine::Time().deltaTime;
  // The timer keeps growing after the dog has woken, so _isWakeUp is what limits the swap and the
  // delayed success to one time.
  if (_timer >= kSmellSeconds && !_isWakeUp) {
    DogWakeUp();
    _isWakeUp = true;
  }
}

void WakeUpTheDog::DogWakeUp() {
  wakeUpDog->SetActive(true);
  sleepDog->SetActive(false);
  level::Delay(this, kWokenSeconds, [] { level::ReportCompleted(level::PointerPosition()); });
}

void WakeUpTheDog::WrongAction() {
  if (!_isSmelling) level::ReportWrong(level::PointerPosition());
}

MF_REGISTER(WakeUpTheDog) {
  r.field("sleepDog", &WakeUpTheDog::sleepDog, true);
  r.field("wakeUpDog", &WakeUpTheDog::wakeUpDog, true);
  r.op("WrongAction", &WakeUpTheDog::WrongAction);
}

}  // namespace game
