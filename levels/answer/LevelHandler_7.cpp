/*
 * Hands the answer set in content to NumberInput, which compares it with the entry and reports the
 * result.
 */
#include "levels/answer/LevelHandler_7.h"

#include "engine/content/Registry.h"
#include "levels/answer/NumberInput.h"

namespace game {

void LevelHandler_7::Answer() { NumberInput::Answer(*this, answer); }

MF_REGISTER(LevelHandler_7) {
  r.field("answer", &LevelHandler_7::answer);
  r.op("Answer", &LevelHandler_7::Answer);
}

}  // namespace game
