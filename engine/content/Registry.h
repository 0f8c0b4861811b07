#pragma once
// The type registry: component and plain-struct types by name, with factories, settable fields and
// bindable operations, so content files can build them. Registering takes a few lines beside the
// class, in its .cpp:
//
//   MF_REGISTER(Spinner) {
//     r.field("speed", &Spinner::speed);        // float, int, bool, string, Vec2/3, Color, enum,
//     r.field("target", &Spinner::target);      // Ref<GameObject>/Ref<Component type>, Binding,
//     r.op("Reverse", &Spinner::Reverse);       // registered structs, std::vector of any of these
//   }
//
// A derived component lists its registered base with r.base("Base") to inherit its fields and ops.
// The type is then listed in its folder's list of types (RegisterSpinnerType), which the game calls
// at start; a type not listed there is unknown to content files.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

namespace engine {

// A content binding: a component operation, on a target object or (without one) on the first
// active component of the type in the loaded scenes, with an optional fixed argument.
struct Binding {
  Ref<GameObject> target;
  bool hasTarget = false;
  const TypeEntry* type = nullptr;
  const OpEntry* op = nullptr;
  BindArg arg;

  // Logs and does nothing if the target or its component is gone.
  void Invoke() const;
  bool valid() const { return op != nullptr; }
};
void InvokeAll(const std::vector<Binding>& bindings);
// Calls the registered operation `op` on the first component of `obj` that has one, so code can
// drive content components it does not know the type of (BeginTransitions, SetTrigger). Returns
// whether one was found; logs a warning when none was.
bool InvokeOperation(GameObject* obj, std::string_view op, const BindArg& arg = {});

// ---- value codecs -------------------------------------------------------------------------------

std::string JsonTypeName(const nlohmann::json& j);
bool ReadStructFields(const TypeEntry& t, void* target, const nlohmann::json& j, ReadContext& ctx,
                      std::string& err);

template <class T, class = void>
struct Codec {
  static bool Read(const nlohmann::json& j, T& out, ReadContext& ctx, std::string& err) {
    if constexpr (std::is_enum_v<T>) {
      auto* names = ComponentRegistry::Get().EnumNames(typeid(T));
      if (j.is_string() && names) {
        for (auto& [n, v] : *names)
          if (n == j.get<std::string>()) {
            out = static_cast<T>(v);
            return true;
          }
        std::string all;
        for (auto& [n, v] : *names) all += (all.empty() ? "" : ", ") + n;
        err = "unknown value \"" + j.get<std::string>() + "\" (one of: " + all + ")";
        return false;
      }
      if (j.is_number_integer()) {
        out = static_cast<T>(j.get<int>());
        return true;
      }
      err = "expected an enum name, got " + JsonTypeName(j);
      return false;
    } else {
      const TypeEntry* t = ComponentRegistry::Get().Find(typeid(T));
      if (!t) {
        err = "value of an unregistered type";
        return false;
      }
      if (!j.is_object()) {
        err = "expected an object for " + t->name + ", got " + JsonTypeName(j);
        return false;
      }
      return ReadStructFields(*t, &out, j, ctx, err);
    }
  }
};

template <>
struct Codec<bool> {
  static bool Read(const nlohmann::json&, bool&, ReadContext&, std::string&);
};
template <>
struct Codec<int> {
  static bool Read(const nlohmann::json&, int&, ReadContext&, std::string&);
};
template <>
struct Codec<float> {
  static bool Read(const nlohmann::json&, float&, ReadContext&, std::string&);
};
template <>
struct Codec<std::string> {
  static bool Read(const nlohmann::json&, std::string&, ReadContext&, std::string&);
};
template <>
struct Codec<Vec2> {
  static bool Read(const nlohmann::json&, Vec2&, ReadContext&, std::string&);
};
template <>
struct Codec<Vec3> {
  static bool Read(const nlohmann::json&, Vec3&, ReadContext&, std::string&);
};
template <>
struct Codec<Color> {
  static bool Read(const nlohmann::json&, Color&, ReadContext&, std::string&);
};
template <>
struct Codec<Binding> {
  static bool Read(const nlohmann::json&, Binding&, ReadContext&, std::string&);
};

// An object path ("Panel/Title"; null for none) to the object, or to the first component of type T
// on it.
template <class T>
struct Codec<Ref<T>, std::enable_if_t<std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>>> {
  static bool Read(const nlohmann::json& j, Ref<T>& out, ReadContext& ctx, std::string& err) {
    if (j.is_null()) {
      out = nullptr;
      return true;
    }
    if (!j.is_string()) {
      err = "expected an object path, got " + JsonTypeName(j);
      return false;
    }
    T* found = nullptr;
    if (!Find(j.get<std::string>(), found, ctx, err)) return false;
    out = found;
    return true;
  }

 private:
  static bool Find(const std::string& path, T*& found, ReadContext& ctx, std::string& err) {
    if constexpr (std::is_same_v<T, GameObject>) {
      return ctx.FindObject(path, found, err);
    } else {
      Component* c = nullptr;
      auto isA = [](const Component* x) { return dynamic_cast<const T*>(x) != nullptr; };
      const TypeEntry* t = ComponentRegistry::Get().Find(typeid(T));
      if (!ctx.FindComponent(path, isA, t ? t->name.c_str() : "component", c, err)) return false;
      found = static_cast<T*>(c);
      return true;
    }
  }
};

template <class U>
struct Codec<std::vector<U>> {
  static bool Read(const nlohmann::json& j, std::vector<U>& out, ReadContext& ctx, std::string& err) {
    if (!j.is_array()) {
      err = "expected an array, got " + JsonTypeName(j);
      return false;
    }
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i)
      if (!Codec<U>::Read(j[i], out[i], ctx, err)) {
        err = "[" + std::to_string(i) + "]: " + err;
        return false;
      }
    return true;
  }
};

// ---- the builder --------------------------------------------------------------------------------

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeEntry& e) : e_(e) {}

  TypeBuilder& base(const char* baseName) {
    e_.baseName = baseName;
    return *this;
  }

  template <class F, class C>
  TypeBuilder& field(const char* name, F C::*member, bool required = false) {
    static_assert(std::is_base_of_v<C, T>, "field of another type");
    FieldEntry f;
    f.name = name;
    f.required = required;
    f.read = [member](void* target, const nlohmann::json& j, ReadContext& ctx, std::string& err) {
      T* obj = Cast(target);
      return Codec<F>::Read(j, obj->*member, ctx, err);
    };
    e_.fields.push_back(std::move(f));
    return *this;
  }

  template <class C>
  TypeBuilder& op(const char* name, void (C::*fn)()) {
    return AddOp(name, ArgKind::None, [fn](Component& c, const BindArg&) { (Self(c)->*fn)(); });
  }
  template <class C>
  TypeBuilder& op(const char* name, void (C::*fn)(int)) {
    return AddOp(name, ArgKind::Int, [fn](Component& c, const BindArg& a) { (Self(c)->*fn)(std::get<int>(a)); });
  }
  template <class C>
  TypeBuilder& op(const char* name, void (C::*fn)(float)) {
    return AddOp(name, ArgKind::Float,
                 [fn](Component& c, const BindArg& a) { (Self(c)->*fn)(std::get<float>(a)); });
  }
  template <class C>
  TypeBuilder& op(const char* name, void (C::*fn)(bool)) {
    return AddOp(name, ArgKind::Bool, [fn](Component& c, const BindArg& a) { (Self(c)->*fn)(std::get<bool>(a)); });
  }
  template <class C>
  TypeBuilder& op(const char* name, void (C::*fn)(const std::string&)) {
    return AddOp(name, ArgKind::String,
                 [fn](Component& c, const BindArg& a) { (Self(c)->*fn)(std::get<std::string>(a)); });
  }
  template <class C>
  TypeBuilder& op(const char* name, void (C::*fn)(GameObject*)) {
    return AddOp(name, ArgKind::Object,
                 [fn](Component& c, const BindArg& a) { (Self(c)->*fn)(std::get<Ref<GameObject>>(a).get()); });
  }

 private:
  static T* Cast(void* target) {
    if constexpr (std::is_base_of_v<Component, T>)
      return static_cast<T*>(static_cast<Component*>(target));
    else
      return static_cast<T*>(target);
  }
  static T* Self(Component& c) {
    if constexpr (std::is_base_of_v<Component, T>)
      return static_cast<T*>(&c);
    else
      return nullptr;
  }
  TypeBuilder& AddOp(const char* name, ArgKind k, std::function<void(Component&, const BindArg&)> fn) {
    static_assert(std::is_base_of_v<Component, T>, "operations belong to components");
    e_.ops.push_back({name, k, std::move(fn)});
    return *this;
  }
  TypeEntry& e_;
};

template <class T>
void ComponentRegistry::Register(const char* name, void (*describe)(TypeBuilder<T>&)) {
  TypeEntry* e = Add(name, typeid(T));
  if (!e) return;
  if constexpr (std::is_base_of_v<Component, T>) {
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      e->create = [] {
        std::unique_ptr<Component> c(new T());
        c->frameHooks_ = FrameHooksOf<T>();
        return c;
      };
    e->is = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
  }
  TypeBuilder<T> b(*e);
  describe(b);
}

}  // namespace engine

#define MF_CAT_(a, b) a##b
#define MF_CAT(a, b) MF_CAT_(a, b)
// Defines Register<T>Type(ComponentRegistry&), which registers type T under its own name; the block
// that follows receives `r`, a TypeBuilder<T>. Nothing registers by itself: the folder's list of
// types (engine/EngineTypes.cpp, or the <Folder>Types.cpp of a game folder) calls the function.
#define MF_REGISTER(T)                                                             \
  static void MF_CAT(mfDescribe_, T)(::engine::TypeBuilder<T> & r);                \
  void MF_CAT(Register, MF_CAT(T, Type))(::engine::ComponentRegistry & registry) { \
    registry.Register<T>(#T, &MF_CAT(mfDescribe_, T));                             \
  }                                                                                \
  static void MF_CAT(mfDescribe_, T)([[maybe_unused]] ::engine::TypeBuilder<T> & r)
// Defines Register<E>Type(ComponentRegistry&) for enum E and its names: {{"Name", E::Name}, ...}.
#define MF_REGISTER_ENUM(E, ...)                                                   \
  void MF_CAT(Register, MF_CAT(E, Type))(::engine::ComponentRegistry & registry) { \
    registry.RegisterEnum<E>(#E, __VA_ARGS__);                                     \
  }
