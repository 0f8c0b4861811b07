/*
 * Listens for trigger exits from start until disabled, and passes the flag they set to NumberInput
 * as leave to answer.
 */
#include "levels/answer/HowManyChicks.h"

#include "core/CollisionTrigger.h"
#include "engine/content/Registry.h"
#include "levels/answer/NumberInput.h"

namespace game {

void HowManyChicks::Start() { CollisionTrigger::OnExit.Add(this, &HowManyChicks::HandleExit); }

void HowManyChicks::OnDisable() { CollisionTrigger::OnExit.Remove(this, &HowManyChicks::HandleExit); }

void HowManyChicks::HandleExit(engine::GameObject* first, engine::GameObject* second) {
  // The order counts: the chick must come first. The flag stays set if the chicken moves back.
  if (first && second && first->name == "hidden_chick" && second->name == "chicken") canSeeChick = true;
}

void HowManyChicks::Answer() { NumberInput::Answer(*this, answer, canSeeChick); }

MF_REGISTER(HowManyChicks) {
  r.field("answer", &HowManyChicks::answer);
  r.op("Answer", &HowManyChicks::Answer);
}

}  // namespace game
