/*
 * Keeps a table of types for each world and answers lookups by name or by C++ type. The type lists
 * sit in one vector shared by all worlds; a world's registry is filled by running them when it is
 * first asked for, and a list added later also runs on the current registry if there is one.
 * Field, operation and ancestry lookups climb from an entry to its base through the current
 * world's registry.
 */
#include "engine/object/ComponentRegistry.h"

#include <algorithm>

#include "engine/base/Assert.h"
#include "engine/base/EngineContext.h"

namespace engine {

const char* ArgKindName(ArgKind k) {
  switch (k) {
    case ArgKind::None:
      return "no argument";
    case ArgKind::Int:
      return "an int";
    case ArgKind::Float:
      return "a number";
    case ArgKind::Bool:
      return "a bool";
    case ArgKind::String:
      return "a string";
    case ArgKind::Object:
      return "an object path";
  }
  return "?";
}

namespace {

// A function-local static is built on first call, so a list can be added while other static
// objects are still being constructed.
std::vector<void (*)(ComponentRegistry&)>& TypeLists() {
  static std::vector<void (*)(ComponentRegistry&)> lists;
  return lists;
}

struct WorldRegistry {
  ComponentRegistry registry;
  WorldRegistry() {
    for (auto* list : TypeLists()) list(registry);
  }
};

}  // namespace

ComponentRegistry& ComponentRegistry::Get() { return Context().state<WorldRegistry>().registry; }

// Uses `find`, which may give null, rather than Get(): with no registry yet, the constructor runs
// the stored list later.
void ComponentRegistry::AddTypeList(void (*list)(ComponentRegistry&)) {
  auto& lists = TypeLists();
  if (std::find(lists.begin(), lists.end(), list) != lists.end()) return;
  lists.push_back(list);
  if (WorldRegistry* live = Context().find<WorldRegistry>()) list(live->registry);
}

// `types_[name]` makes an empty slot for a new name, so a filled one means the name is taken. A
// type added under a second name is found by both names, but `byType_` keeps the later entry.
TypeEntry* ComponentRegistry::Add(const std::string& name, std::type_index t) {
  auto& slot = types_[name];
  if (slot) {
    // Content names types, so one name standing for two would load the wrong one.
    MF_ASSERT(slot->type == t, "two types registered under one name");
    return nullptr;
  }
  slot = std::make_unique<TypeEntry>();
  slot->name = name;
  slot->type = t;
  byType_[t] = slot.get();
  return slot.get();
}

const TypeEntry* ComponentRegistry::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

const TypeEntry* ComponentRegistry::Find(std::type_index t) const {
  auto it = byType_.find(t);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [n, e] : types_) out.push_back(n);
  return out;
}

const std::vector<std::pair<std::string, int>>* ComponentRegistry::EnumNames(std::type_index t) const {
  auto it = enums_.find(t);
  return it == enums_.end() ? nullptr : &it->second;
}

// The base is looked up by name at each call, so it may be registered after the derived type; an
// unknown name ends the chain.
const TypeEntry* TypeEntry::base() const {
  return baseName.empty() ? nullptr : ComponentRegistry::Get().Find(baseName);
}

// The nearest type wins: a field in the derived entry hides one of the same name in its base.
const FieldEntry* TypeEntry::FindField(std::string_view n) const {
  for (const TypeEntry* t = this; t; t = t->base())
    for (auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const OpEntry* TypeEntry::FindOp(std::string_view n) const {
  for (const TypeEntry* t = this; t; t = t->base())
    for (auto& o : t->ops)
      if (o.name == n) return &o;
  return nullptr;
}

// Compares entry addresses, so both entries must come from the current world's registry. A type
// counts as its own ancestor.
bool TypeEntry::IsA(const TypeEntry& other) const {
  for (const TypeEntry* t = this; t; t = t->base())
    if (t == &other) return true;
  return false;
}

}  // namespace engine
