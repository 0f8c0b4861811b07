#pragma once
// The table of registered types: for each name, the factory, the settable fields and the bindable
// operations that content files use. Objects look their own types up here (a component's type name,
// an operation by name, a component by type name); content/Registry.h holds how types are added to
// it and how fields are read.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Assert.h"
#include "engine/object/Object.h"

namespace engine {

class Component;
class GameObject;
struct TypeEntry;

// The fixed argument a binding passes to an operation.
using BindArg = std::variant<std::monostate, int, float, bool, std::string, Ref<GameObject>>;

// Resolves references while a content file is read: paths name objects of the same file, from one
// of its roots ("Canvas/HintPanel").
class ReadContext {
 public:
  virtual ~ReadContext() = default;
  virtual bool FindObject(std::string_view path, GameObject*& out, std::string& err) = 0;
  virtual bool FindComponent(std::string_view path, const std::function<bool(const Component*)>& isA,
                             const char* typeName, Component*& out, std::string& err) = 0;
};

struct FieldEntry {
  std::string name;
  bool required = false;
  // target: the component (as Component*) or the plain struct (as its own type).
  std::function<bool(void* target, const nlohmann::json&, ReadContext&, std::string& err)> read;
};

enum class ArgKind { None, Int, Float, Bool, String, Object };
const char* ArgKindName(ArgKind k);

struct OpEntry {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const BindArg&)> call;
};

struct TypeEntry {
  std::string name;
  std::string baseName;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;  // null for plain structs
  std::function<bool(const Component*)> is;
  std::vector<FieldEntry> fields;
  std::vector<OpEntry> ops;

  const FieldEntry* FindField(std::string_view n) const;
  const OpEntry* FindOp(std::string_view n) const;
  const TypeEntry* base() const;
  bool IsA(const TypeEntry& other) const;
};

template <class T>
class TypeBuilder;

class ComponentRegistry {
 public:
  // The current world's registry (engine/base/EngineContext.h), filled by the program's type lists
  // when the world first asks for it.
  static ComponentRegistry& Get();
  // A list of types (a function that registers them, like RegisterGameTypes) for every world from
  // now on, the current one included. A list given again changes nothing.
  static void AddTypeList(void (*list)(ComponentRegistry&));

  const TypeEntry* Find(std::string_view name) const;
  const TypeEntry* Find(std::type_index t) const;
  std::vector<std::string> names() const;

  // Adds type T as `name` and lets `describe` list its fields and operations (MF_REGISTER writes
  // both). Registering the same type under the same name again does nothing; two types under one
  // name are a programmer's mistake.
  template <class T>
  void Register(const char* name, void (*describe)(TypeBuilder<T>&));

  // Enum names for fields of enum type.
  template <class E>
  void RegisterEnum(const char* enumName, std::vector<std::pair<std::string, E>> names) {
    if (!enumTypes_.emplace(enumName, typeid(E)).second) return;
    auto& table = enums_[typeid(E)];
    for (auto& [n, v] : names) table.emplace_back(n, static_cast<int>(v));
  }
  bool HasEnum(std::string_view enumName) const { return enumTypes_.find(enumName) != enumTypes_.end(); }
  const std::vector<std::pair<std::string, int>>* EnumNames(std::type_index t) const;

 private:
  // The entry to fill for a new type; null when the type is already registered under this name.
  TypeEntry* Add(const std::string& name, std::type_index t);
  std::map<std::string, std::unique_ptr<TypeEntry>, std::less<>> types_;
  std::map<std::type_index, TypeEntry*> byType_;
  std::map<std::type_index, std::vector<std::pair<std::string, int>>> enums_;
  std::map<std::string, std::type_index, std::less<>> enumTypes_;
};

}  // namespace engine
