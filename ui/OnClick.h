#pragma once
// Registers a component's handler on a button's code listeners. The listener holds the component
// weakly, so a click that arrives after the component is gone does nothing.
#include "engine/object/Object.h"
#include "engine/ui/Button.h"

namespace game {

template <class T>
void OnClick(engine::Button* button, T* self, void (T::*handler)()) {
  if (!button) return;
  button->clicked.Add([ref = engine::Ref<T>(self), handler] {
    if (T* t = ref.get()) (t->*handler)();
  });
}

}  // namespace game
