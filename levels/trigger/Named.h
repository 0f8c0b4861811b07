#pragma once
// Contact rules of the drag-and-trigger scripts pick their pairs by object name, whole and
// case-sensitive; a missing object matches nothing.
#include <string_view>

#include "engine/object/GameObject.h"

namespace game::level {

inline bool Named(const engine::GameObject* object, std::string_view name) {
  return object && object->name == name;
}

}  // namespace game::level
