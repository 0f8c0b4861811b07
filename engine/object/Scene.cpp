/*
 * Moves object trees in and out of the list of roots through which a scene owns them.
 */
#include "engine/object/Scene.h"

namespace engine {

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> obj) {
  obj->parent_ = nullptr;
  obj->SetSceneInTree(this);
  roots_.push_back(std::move(obj));
  return roots_.back().get();
}

std::unique_ptr<GameObject> Scene::RemoveRoot(GameObject* obj) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it)
    if (it->get() == obj) {
      // Moved out before the erase, which would otherwise destroy the object.
      auto keep = std::move(*it);
      roots_.erase(it);
      return keep;
    }
  return nullptr;
}

}  // namespace engine
