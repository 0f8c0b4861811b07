#pragma once
// The number picker of the number-entry levels: plus and minus buttons change `number`, a text
// shows it, and the level's answer handler reads it when the answer button is pressed.
#include <optional>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

class NumberInput : public engine::Component {
 public:
  int number = 0;                       // code: the number entered so far
  static constexpr int max = 999999;    // code: `number` stays within -max … +max
  engine::Ref<engine::Text> numberTxt;  // scene: the rich text that shows the number

  void PlusOne();   // bound to the plus button
  void MinusOne();  // bound to the minus button
  // The bound holds from the next frame on; the text keeps what the last press wrote.
  void Update() override;

  // The number of the one NumberInput in the level content that `script` belongs to (the tree under
  // its top-most parent). Nothing, with an error logged, when the content has none or several.
  static std::optional<int> ReadFor(const engine::Component& script);
  // The answer of a number level: reads the level's number input and reports completion when it
  // shows `expected` (and `allowed` holds), a wrong answer otherwise, both at the origin. Returns
  // whether it was right; nullopt (nothing reported) when the level has no single number input.
  static std::optional<bool> Answer(const engine::Component& script, int expected, bool allowed = true);

 private:
  void ShowNumber();
};

}  // namespace game
