/*
 * Passes the fixed answer 1 to NumberInput, which reads the entry and reports the result.
 */
#include "levels/answer/LevelHandler_3.h"

#include "engine/content/Registry.h"
#include "levels/answer/NumberInput.h"

namespace game {

void LevelHandler_3::Answer() { NumberInput::Answer(*this, 1); }

MF_REGISTER(LevelHandler_3) { r.op("Answer", &LevelHandler_3::Answer); }

}  // namespace game
