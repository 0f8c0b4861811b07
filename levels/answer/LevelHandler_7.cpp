#include "levels/answer/LevelHandler_7.h"

#include "engine/content/Registry.h"
#include "levels/answer/NumberInput.h"
#include "levels/common/LevelScript.h"

namespace game {

void LevelHandler_7::Answer() {
  auto number = NumberInput::ReadFor(*this);
  if (!number) return;
  if (*number == answer)
    level::ReportCompleted(level::kOrigin);
  else
    level::ReportWrong(level::kOrigin);
}

MF_REGISTER(LevelHandler_7) {
  r.field("answer", &LevelHandler_7::answer);
  r.op("Answer", &LevelHandler_7::Answer);
}

}  // namespace game
