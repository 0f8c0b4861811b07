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
  static ComponentRegistry& Get();

  const TypeEntry* Find(std::string_view name) const;
  const TypeEntry* Find(std::type_index t) const;
  std::vector<std::string> names() const;

  template <class T>
  static bool Register(const char* name, void (*fn)(TypeBuilder<T>&));

  // Enum names for fields of enum type.
  template <class E>
  static bool RegisterEnum(std::vector<std::pair<std::string, E>> names) {
    auto& table = Get().enums_[typeid(E)];
    for (auto& [n, v] : names) table.emplace_back(n, static_cast<int>(v));
    return true;
  }
  const std::vector<std::pair<std::string, int>>* EnumNames(std::type_index t) const;

 private:
  TypeEntry& Add(const std::string& name, std::type_index t);
  std::map<std::string, std::unique_ptr<TypeEntry>, std::less<>> types_;
  std::map<std::type_index, TypeEntry*> byType_;
  std::map<std::type_index, std::vector<std::pair<std::string, int>>> enums_;
};

}  // namespace engine
