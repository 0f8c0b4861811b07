/*
 * Turns JSON into typed values and named operation calls. ReadStructFields looks up each key's
 * field entry and lets it read the value; the codecs check the JSON kind and on failure return
 * false with a message in err, which outer levels prefix with where it happened. A binding is
 * resolved once on reading, to a type, an operation, an argument and perhaps a target, and Invoke
 * later finds the component and makes the call. InvokeOperation does the same by name on a given
 * object.
 */
#include "engine/content/Registry.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/object/Scene.h"

namespace engine {

using nlohmann::json;

std::string JsonTypeName(const json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "a bool";
  if (j.is_number()) return "a number";
  if (j.is_string()) return "a string";
  if (j.is_array()) return "an array";
  return "an object";
}

// Only the keys present in j are written, so fields it leaves out keep their values. Reading stops
// at the first error, and fields read before it stay changed.
bool ReadStructFields(const TypeEntry& t, void* target, const json& j, ReadContext& ctx, std::string& err) {
  for (auto& [key, value] : j.items()) {
    const FieldEntry* f = t.FindField(key);
    if (!f) {
      err = "unknown field \"" + key + "\" of " + t.name;
      return false;
    }
    if (!f->read(target, value, ctx, err)) {
      // Each level puts its key in front, so a nested failure reads as a path: "outer: inner:
      // expected a number, got a string".
      err = key + ": " + err;
      return false;
    }
  }
  return true;
}

// ---- codecs -------------------------------------------------------------------------------------

bool Codec<bool>::Read(const json& j, bool& out, ReadContext&, std::string& err) {
  if (!j.is_boolean()) {
    err = "expected a bool, got " + JsonTypeName(j);
    return false;
  }
  out = j.get<bool>();
  return true;
}

bool Codec<int>::Read(const json& j, int& out, ReadContext&, std::string& err) {
  if (j.is_number_integer()) {
    auto v = j.get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
      err = "integer out of range";
      return false;
    }
    out = static_cast<int>(v);
    return true;
  }
  // A float with no fraction passes as an integer: 3.0 gives 3, while 2.5 falls through to the
  // error. The bound of 2e9 lies within the range of int, so the cast cannot overflow.
  if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>() && std::abs(j.get<double>()) < 2e9) {
    out = static_cast<int>(j.get<double>());
    return true;
  }
  err = "expected an integer, got " + JsonTypeName(j);
  return false;
}

bool Codec<float>::Read(const json& j, float& out, ReadContext&, std::string& err) {
  if (!j.is_number()) {
    err = "expected a number, got " + JsonTypeName(j);
    return false;
  }
  out = j.get<float>();
  return true;
}

bool Codec<std::string>::Read(const json& j, std::string& out, ReadContext&, std::string& err) {
  if (!j.is_string()) {
    err = "expected a string, got " + JsonTypeName(j);
    return false;
  }
  out = j.get<std::string>();
  return true;
}

// Elements past the end of a shorter array are left as they are, so the caller fills `out` with
// defaults first and gives it room for max floats.
static bool ReadFloats(const json& j, float* out, size_t min, size_t max, std::string& err) {
  if (!j.is_array() || j.size() < min || j.size() > max) {
    err = "expected an array of " + std::to_string(min) + (min == max ? "" : " to " + std::to_string(max)) +
          " numbers, got " + JsonTypeName(j);
    return false;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) {
      err = "expected numbers in the array";
      return false;
    }
    out[i] = j[i].get<float>();
  }
  return true;
}

bool Codec<Vec2>::Read(const json& j, Vec2& out, ReadContext&, std::string& err) {
  float v[2] = {0, 0};
  if (!ReadFloats(j, v, 2, 2, err)) return false;
  out = {v[0], v[1]};
  return true;
}

bool Codec<Vec3>::Read(const json& j, Vec3& out, ReadContext&, std::string& err) {
  float v[3] = {0, 0, 0};
  // Two numbers are enough; z then stays 0.
  if (!ReadFloats(j, v, 2, 3, err)) return false;
  out = {v[0], v[1], v[2]};
  return true;
}

static int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Codec<Color>::Read(const json& j, Color& out, ReadContext&, std::string& err) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float c[4] = {1, 1, 1, 1};
      // Each pair of digits is one component: in "#ff8000", ff is 255 / 255 = 1, 80 is 8 × 16 + 0
      // = 128, about 0.5, and 00 is 0. Without a fourth pair alpha keeps its 1.
      for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) {
          err = "bad colour \"" + s + "\"";
          return false;
        }
        c[k] = static_cast<float>(hi * 16 + lo) / 255.f;
      }
      out = {c[0], c[1], c[2], c[3]};
      return true;
    }
    err = "expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"";
    return false;
  }
  float v[4] = {1, 1, 1, 1};
  if (!ReadFloats(j, v, 3, 4, err)) {
    err = "expected a colour (\"#rrggbb\" or [r, g, b, a])";
    return false;
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool Codec<Binding>::Read(const json& j, Binding& out, ReadContext& ctx, std::string& err) {
  if (!j.is_object()) {
    err = "expected a binding object, got " + JsonTypeName(j);
    return false;
  }
  // Checked first, so a misspelt key is reported instead of being ignored.
  for (auto& [k, v] : j.items())
    if (k != "target" && k != "component" && k != "op" && k != "arg") {
      err = "unknown key \"" + k + "\" in a binding (target, component, op, arg)";
      return false;
    }
  if (!j.contains("component") || !j["component"].is_string()) {
    err = "binding without \"component\"";
    return false;
  }
  if (!j.contains("op") || !j["op"].is_string()) {
    err = "binding without \"op\"";
    return false;
  }
  std::string typeName = j["component"].get<std::string>();
  const TypeEntry* t = ComponentRegistry::Get().Find(typeName);
  // Invoke matches components with `is`, so an entry without it cannot be bound.
  if (!t || !t->is) {
    err = "binding to unknown component type \"" + typeName + "\"";
    return false;
  }
  const OpEntry* op = t->FindOp(j["op"].get<std::string>());
  if (!op) {
    err = typeName + " has no operation \"" + j["op"].get<std::string>() + "\"";
    return false;
  }
  // Reset only once type and operation are known; a failure further down leaves it partly filled,
  // so use it only when Read returns true.
  out = {};
  out.type = t;
  out.op = op;
  if (j.contains("target") && !j["target"].is_null()) {
    if (!j["target"].is_string()) {
      err = "binding target must be an object path";
      return false;
    }
    Component* c = nullptr;
    if (!ctx.FindComponent(j["target"].get<std::string>(), t->is, t->name.c_str(), c, err)) return false;
    out.target = c ? c->gameObject() : nullptr;
    // Set even when no component came back: Invoke then reports the target as gone instead of
    // picking another component of the type.
    out.hasTarget = true;
  }
  // A missing arg reads as null: right for an operation without argument, while the number, bool
  // and string codecs refuse it.
  const json& a = j.contains("arg") ? j["arg"] : json();
  // The operation's kind decides the type, so arg 2 is stored as a float for a Float operation.
  switch (op->arg) {
    case ArgKind::None:
      if (!a.is_null()) {
        err = typeName + "." + op->name + " takes no argument";
        return false;
      }
      break;
    case ArgKind::Int: {
      int v = 0;
      if (!Codec<int>::Read(a, v, ctx, err)) {
        err = "arg: " + err;
        return false;
      }
      out.arg = v;
      break;
    }
    case ArgKind::Float: {
      float v = 0;
      if (!Codec<float>::Read(a, v, ctx, err)) {
        err = "arg: " + err;
        return false;
      }
      out.arg = v;
      break;
    }
    case ArgKind::Bool: {
      bool v = false;
      if (!Codec<bool>::Read(a, v, ctx, err)) {
        err = "arg: " + err;
        return false;
      }
      out.arg = v;
      break;
    }
    case ArgKind::String: {
      std::string v;
      if (!Codec<std::string>::Read(a, v, ctx, err)) {
        err = "arg: " + err;
        return false;
      }
      out.arg = v;
      break;
    }
    case ArgKind::Object: {
      Ref<GameObject> v;
      if (!Codec<Ref<GameObject>>::Read(a, v, ctx, err)) {
        err = "arg: " + err;
        return false;
      }
      out.arg = v;
      break;
    }
  }
  return true;
}

// ---- bindings -----------------------------------------------------------------------------------

void Binding::Invoke() const {
  if (!op || !type) return;
  Component* c = nullptr;
  if (hasTarget) {
    GameObject* o = target.get();
    if (!o) {
      log::Warning("BINDING: {}.{}: the target object is gone", type->name, op->name);
      return;
    }
    // The binding holds the object rather than the component, so the component is looked up again
    // at each call; the first match wins.
    for (auto& comp : o->components())
      if (type->is(comp.get())) {
        c = comp.get();
        break;
      }
  } else {
    c = FindFirstActiveComponent(type->is);
  }
  if (!c) {
    log::Warning("BINDING: {}.{}: no {} to call", type->name, op->name, type->name);
    return;
  }
  op->call(*c, arg);
}

bool InvokeOperation(GameObject* obj, std::string_view op, const BindArg& arg) {
  if (!obj) {
    log::Warning("INVOKE: no object for operation \"{}\"", op);
    return false;
  }
  for (auto& c : obj->components()) {
    Component& component = *c;  // typeid(*c) would hold a call, which clang warns of
    const TypeEntry* t = ComponentRegistry::Get().Find(typeid(component));
    const OpEntry* entry = t ? t->FindOp(op) : nullptr;
    if (!entry) continue;
    // The held type must match exactly, with no conversion: an int 3 does not fit a Float
    // operation. A component whose operation does not fit is passed over, and a later one may
    // still answer.
    bool fits = (entry->arg == ArgKind::None && std::holds_alternative<std::monostate>(arg)) ||
                (entry->arg == ArgKind::Int && std::holds_alternative<int>(arg)) ||
                (entry->arg == ArgKind::Float && std::holds_alternative<float>(arg)) ||
                (entry->arg == ArgKind::Bool && std::holds_alternative<bool>(arg)) ||
                (entry->arg == ArgKind::String && std::holds_alternative<std::string>(arg)) ||
                (entry->arg == ArgKind::Object && std::holds_alternative<Ref<GameObject>>(arg));
    if (!fits) continue;
    // Returns right after the call, so the loop never goes on over a component list the call may
    // have changed.
    entry->call(component, arg);
    return true;
  }
  log::Warning("INVOKE: \"{}\" has no component with operation \"{}\"", obj->name, op);
  return false;
}

void InvokeAll(const std::vector<Binding>& bindings) {
  auto copy = bindings;  // a call may destroy the owner of the list
  for (auto& b : copy) b.Invoke();
}

}  // namespace engine
