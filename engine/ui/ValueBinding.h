#pragma once
// A value-changed binding from content (sliders, drop-downs). Written like any binding; an
// operation that takes an int or a number and has no "arg" in the file receives the new value
// (a drop-down's index, a slider's 0 … 1), one with an "arg" receives that fixed argument, and one
// without an argument is simply called:
//   "onValueChanged": [ { "target": "Settings", "component": "DropLanguage", "op": "ChangeIndex" } ]
#include <vector>

#include "engine/content/Registry.h"

namespace engine {

struct ValueBinding {
  Binding binding;
  bool passValue = false;  // the operation receives the value

  void Invoke(float value) const;
};

// Calls every binding in order; a call may destroy the owner of the list.
void InvokeAll(const std::vector<ValueBinding>& bindings, float value);

template <>
struct Codec<ValueBinding> {
  static bool Read(const nlohmann::json& j, ValueBinding& out, ReadContext& ctx, std::string& err);
};

}  // namespace engine
