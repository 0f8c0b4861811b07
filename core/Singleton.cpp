/*
 * The part of Singleton that needs no template: it names a type for warnings and created objects,
 * and searches the loaded scenes for an existing component. Instance searches only when it has
 * nothing cached.
 */
#include "core/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/content/Registry.h"

namespace game {

namespace singleton_detail {

std::string ClassName(const std::type_info& t) {
  if (const engine::TypeEntry* e = engine::ComponentRegistry::Get().Find(std::type_index(t))) return e->name;
  int status = 0;
  // The demangled text is allocated with malloc, so it must be released with free.
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && d ? d.get() : t.name();
  size_t cut = name.rfind("::");
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

engine::Component* FindInScenes(bool (*isT)(const engine::Component*)) {
  for (engine::Scene* s : engine::Engine::Get().scenes.loadedScenes()) {
    std::vector<engine::GameObject*> stack;
    // Pushed in reverse, so that the stack pops roots, and children below, in scene order.
    for (auto it = s->roots().rbegin(); it != s->roots().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      engine::GameObject* o = stack.back();
      stack.pop_back();
      // Skipping here drops the whole subtree, as its children are never pushed.
      if (!o->activeInHierarchy() || o->destroyPending()) continue;
      for (auto& c : o->components())
        if (isT(c.get())) return c.get();
      for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
  }
  return nullptr;
}

}  // namespace singleton_detail

}  // namespace game
