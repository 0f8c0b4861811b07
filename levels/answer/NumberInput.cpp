/*
 * Holds the number the player steps up and down, and judges it for the answer scripts. Answer
 * finds the level's input through ReadFor, compares, and reports completed or wrong.
 */
#include "levels/answer/NumberInput.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"

namespace game {

void NumberInput::PlusOne() {
  number += 1;
  ShowNumber();
}

void NumberInput::MinusOne() {
  number -= 1;
  ShowNumber();
}

// The limits are symmetric, and std::clamp needs max to be zero or more.
void NumberInput::Update() { number = std::clamp(number, -max, max); }

void NumberInput::ShowNumber() {
  if (numberTxt) numberTxt->SetText(std::to_string(number));
}

std::optional<int> NumberInput::ReadFor(const engine::Component& script) {
  // Climbing to the topmost object lets the script and the input sit anywhere in the level.
  const engine::GameObject* root = script.gameObject();
  while (root->parentObject()) root = root->parentObject();
  auto inputs = root->GetComponentsInChildren<NumberInput>(true);
  if (inputs.size() != 1) {
    engine::log::Error("{}: the level \"{}\" has {} number inputs, needs exactly one", script.typeName(),
                       root->name, inputs.size());
    return std::nullopt;
  }
  return inputs[0]->number;
}

MF_REGISTER(NumberInput) {
  r.field("numberTxt", &NumberInput::numberTxt);
  r.op("PlusOne", &NumberInput::PlusOne);
  r.op("MinusOne", &NumberInput::MinusOne);
}

std::optional<bool> NumberInput::Answer(const engine::Component& script, int expected, bool allowed) {
  auto number = ReadFor(script);
  // With no input or several, nothing is reported to the level.
  if (!number) return std::nullopt;
  // Without leave, a correct number counts as wrong too.
  bool right = allowed && *number == expected;
  if (right)
    level::ReportCompleted(level::kOrigin);
  else
    level::ReportWrong(level::kOrigin);
  return right;
}

}  // namespace game
