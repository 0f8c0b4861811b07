#include "engine/object/Scene.h"

#include <functional>

namespace engine {

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> obj) {
  std::function<void(GameObject*)> setScene = [&](GameObject* o) {
    o->scene_ = this;
    for (auto& ch : o->children_) setScene(ch.get());
  };
  obj->parent_ = nullptr;
  setScene(obj.get());
  roots_.push_back(std::move(obj));
  return roots_.back().get();
}

std::unique_ptr<GameObject> Scene::RemoveRoot(GameObject* obj) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it)
    if (it->get() == obj) {
      auto keep = std::move(*it);
      roots_.erase(it);
      return keep;
    }
  return nullptr;
}

}  // namespace engine
