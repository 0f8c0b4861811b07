#pragma once
// GestureModule: routes fingers to world objects (order -50: after the UI, which claims the presses
// that begin on its buttons, and before physics). Created on first use.
//
// A finger that goes down (and is not claimed by the UI) presses the top-most object under it that
// takes pointer input: the nearest object, from the hit collider's object upwards, that carries an
// enabled PointerHandler (PointerEvents, Draggable, or a script derived from it); colliders without
// one let the press through to what lies below. Every active component of that object gets
// OnPointerDown. When that finger lifts, wherever it is by then, the same object's components get
// OnPointerUp. Each finger is tracked on its own. Both run in this module's PreUpdate, before
// physics and Update.
// Screen positions become world positions through Camera::MainView().
#include <vector>

#include "engine/object/Contact.h"
#include "engine/object/EngineModule.h"
#include "engine/object/Object.h"

namespace engine {

class GestureModule : public EngineModule {
 public:
  static GestureModule& Get();

  // The object the finger's press began on, while the finger is down; null otherwise.
  GameObject* PressedObject(int fingerId) const;

  int order() const override { return -50; }
  void PreUpdate() override;
  void OnSceneUnloading() override { presses_.clear(); }

 private:
  struct Press {
    int fingerId;
    Ref<GameObject> target;
  };
  std::vector<Press> presses_;
};

// The object that takes a press on `hit`, or null.
GameObject* PointerTargetOf(GameObject* hit);

}  // namespace engine
