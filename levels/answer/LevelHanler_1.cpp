/*
 * Passes the fixed answer 1 to NumberInput, which judges the entry and reports.
 */
#include "levels/answer/LevelHanler_1.h"

#include "engine/content/Registry.h"
#include "levels/answer/NumberInput.h"

namespace game {

void LevelHanler_1::Answer() { NumberInput::Answer(*this, 1); }

MF_REGISTER(LevelHanler_1) { r.op("Answer", &LevelHanler_1::Answer); }

}  // namespace game
