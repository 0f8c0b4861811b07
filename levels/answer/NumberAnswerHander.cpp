#include "levels/answer/NumberAnswerHander.h"

#include "engine/content/Registry.h"
#include "levels/answer/NumberInput.h"
#include "levels/common/LevelScript.h"

namespace game {

void NumberAnswerHander::Answer() {
  auto number = NumberInput::ReadFor(*this);
  if (!number) return;
  if (*number == answer)
    level::ReportCompleted(level::kOrigin);
  else
    level::ReportWrong(level::kOrigin);
}

MF_REGISTER(NumberAnswerHander) {
  r.field("answer", &NumberAnswerHander::answer);
  r.op("Answer", &NumberAnswerHander::Answer);
}

}  // namespace game
