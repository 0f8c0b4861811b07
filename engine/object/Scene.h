#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"

namespace engine {

// A loaded scene: a name and the root objects it owns.
class Scene {
 public:
  std::string name;

  explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // Takes ownership of a root object (detached from any previous owner by the caller).
  GameObject* AddRoot(std::unique_ptr<GameObject> obj);
  std::unique_ptr<GameObject> RemoveRoot(GameObject* obj);

 private:
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
