#pragma once
// PointerHandler: the base of components that make their object take presses (PointerEvents,
// Draggable, and any script that turns or moves its object by hand). A press goes to the top-most
// object under the finger, from the hit collider's object upwards, that has an enabled
// PointerHandler; every active component of that object then gets OnPointerDown and, when that
// finger lifts, OnPointerUp (see GestureModule). A script that only needs the callbacks derives from
// PointerHandler instead of Component.
#include "engine/object/Component.h"

namespace engine {

class PointerHandler : public Component {
 public:
  void OnEnable() override;
};

}  // namespace engine
