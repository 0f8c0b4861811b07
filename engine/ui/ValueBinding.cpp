/*
 * Lets a control's new value reach the operation bound to it. Read decides once, while content
 * loads, whether a binding takes the value and records that in passValue; Invoke then follows that
 * choice on each call, and InvokeAll runs a whole list.
 */
#include "engine/ui/ValueBinding.h"

#include <cmath>

namespace engine {

void ValueBinding::Invoke(float value) const {
  if (!passValue || !binding.op) {
    binding.Invoke();
    return;
  }
  // The argument goes into a copy, so the stored binding stays as it was read.
  Binding withValue = binding;
  // An int operation gets the nearest whole number, halves away from zero: 1.5 arrives as 2.
  if (binding.op->arg == ArgKind::Int)
    withValue.arg = static_cast<int>(std::lround(value));
  else
    withValue.arg = value;
  withValue.Invoke();
}

void InvokeAll(const std::vector<ValueBinding>& bindings, float value) {
  // Looping over a copy keeps the iteration valid if a call changes or frees the original list.
  auto copy = bindings;
  for (auto& b : copy) b.Invoke(value);
}

bool Codec<ValueBinding>::Read(const nlohmann::json& j, ValueBinding& out, ReadContext& ctx, std::string& err) {
  out.passValue = false;
  if (j.is_object() && !j.contains("arg") && j.contains("component") && j["component"].is_string() &&
      j.contains("op") && j["op"].is_string()) {
    const TypeEntry* t = ComponentRegistry::Get().Find(j["component"].get<std::string>());
    const OpEntry* op = t ? t->FindOp(j["op"].get<std::string>()) : nullptr;
    if (op && (op->arg == ArgKind::Int || op->arg == ArgKind::Float)) {
      // The 0 only fills the argument's place for the ordinary reader; Invoke replaces it before
      // the operation runs.
      nlohmann::json placeholder = j;
      placeholder["arg"] = 0;
      out.passValue = true;
      return Codec<Binding>::Read(placeholder, out.binding, ctx, err);
    }
  }
  return Codec<Binding>::Read(j, out.binding, ctx, err);
}

}  // namespace engine
