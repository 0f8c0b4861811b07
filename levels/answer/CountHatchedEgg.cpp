/*
 * Tapping an egg swaps it for its hatched picture and unlocks the answer. Until hasHatchedEgg is
 * set, Answer reports even the right total as wrong; nothing here clears the flag again.
 */
#include "levels/answer/CountHatchedEgg.h"

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "levels/answer/NumberInput.h"

namespace game {

void CountHatchedEgg::Answer() {
  // The result is empty when the level's number input cannot be found, and then neither word is
  // logged.
  if (auto right = NumberInput::Answer(*this, total, hasHatchedEgg))
    engine::log::Info("{}", *right ? "Completed" : "Wrong");
}

void CountHatchedEgg::TapTheEgg(engine::GameObject* egg) {
  engine::log::Info("egg = {}", egg ? egg->name : "(none)");
  int index = -1;
  // The null test keeps a missing egg from matching an empty slot in the list.
  for (size_t i = 0; i < eggs.size(); ++i)
    if (egg && eggs[i] == egg) {
      index = static_cast<int>(i);
      break;
    }
  engine::log::Info("index = {}", index);
  // An object that is not one of the eggs, or an egg without its hatched picture, changes nothing.
  if (index < 0 || index >= static_cast<int>(hatchedEgg.size()) || !hatchedEgg[index]) return;
  hatchedEgg[index]->SetActive(true);
  egg->SetActive(false);
  hasHatchedEgg = true;
}

MF_REGISTER(CountHatchedEgg) {
  r.field("total", &CountHatchedEgg::total);
  r.field("eggs", &CountHatchedEgg::eggs);
  r.field("hatchedEgg", &CountHatchedEgg::hatchedEgg);
  r.op("Answer", &CountHatchedEgg::Answer);
  r.op("TapTheEgg", &CountHatchedEgg::TapTheEgg);
}

}  // namespace game
