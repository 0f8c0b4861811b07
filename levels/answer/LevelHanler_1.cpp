#include "levels/answer/LevelHanler_1.h"

#include "engine/content/Registry.h"
#include "levels/answer/NumberInput.h"
#include "levels/common/LevelScript.h"

namespace game {

void LevelHanler_1::Answer() {
  auto number = NumberInput::ReadFor(*this);
  if (!number) return;
  if (*number == 1)
    level::ReportCompleted(level::kOrigin);
  else
    level::ReportWrong(level::kOrigin);
}

MF_REGISTER(LevelHanler_1) {
  r.op("Answer", &LevelHanler_1::Answer);
}

}  // namespace game
