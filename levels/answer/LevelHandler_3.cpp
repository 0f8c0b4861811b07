#include "levels/answer/LevelHandler_3.h"

#include "engine/content/Registry.h"
#include "levels/answer/NumberInput.h"
#include "levels/common/LevelScript.h"

namespace game {

void LevelHandler_3::Answer() {
  auto number = NumberInput::ReadFor(*this);
  if (!number) return;
  if (*number == 1)
    level::ReportCompleted(level::kOrigin);
  else
    level::ReportWrong(level::kOrigin);
}

MF_REGISTER(LevelHandler_3) {
  r.op("Answer", &LevelHandler_3::Answer);
}

}  // namespace game
