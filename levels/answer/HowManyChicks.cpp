#include "levels/answer/HowManyChicks.h"

#include "core/CollisionTrigger.h"
#include "engine/content/Registry.h"
#include "levels/answer/NumberInput.h"
#include "levels/common/LevelScript.h"

namespace game {

void HowManyChicks::Start() {
  CollisionTrigger::OnExit.Add(this, &HowManyChicks::HandleExit);
}

void HowManyChicks::OnDisable() {
  CollisionTrigger::OnExit.Remove(this, &HowManyChicks::HandleExit);
}

void HowManyChicks::HandleExit(engine::GameObject* first, engine::GameObject* second) {
  if (first && second && first->name == "hidden_chick" && second->name == "chicken") canSeeChick = true;
}

void HowManyChicks::Answer() {
  auto number = NumberInput::ReadFor(*this);
  if (!number) return;
  if (canSeeChick && *number == answer)
    level::ReportCompleted(level::kOrigin);
  else
    level::ReportWrong(level::kOrigin);
}

MF_REGISTER(HowManyChicks) {
  r.field("answer", &HowManyChicks::answer);
  r.op("Answer", &HowManyChicks::Answer);
}

}  // namespace game
