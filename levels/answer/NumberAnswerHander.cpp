/*
 * Has NumberInput judge the entry against `answer`; left at -1 it can still be matched, since
 * entries may be negative.
 */
#include "levels/answer/NumberAnswerHander.h"

#include "engine/content/Registry.h"
#include "levels/answer/NumberInput.h"

namespace game {

void NumberAnswerHander::Answer() { NumberInput::Answer(*this, answer); }

MF_REGISTER(NumberAnswerHander) {
  r.field("answer", &NumberAnswerHander::answer);
  r.op("Answer", &NumberAnswerHander::Answer);
}

}  // namespace game
