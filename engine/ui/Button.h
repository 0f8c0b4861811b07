#pragma once
// Button: a press that lifts over the button clicks it. The content bindings in onClick run first,
// then the listeners code added to `clicked`. While pressed the target graphic is tinted with
// pressedColor and the button scaled by pressedScale; a button that is not interactable is tinted
// with disabledColor and ignores presses (it still keeps them from the world).
#include <vector>

#include "engine/content/Registry.h"
#include "engine/object/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

class Button : public Selectable {
 public:
  std::vector<Binding> onClick;
  Event<> clicked;  // code listeners

  Ref<Graphic> targetGraphic;  // default: the first graphic on this object
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float pressedScale = 1;  // e.g. 0.95 for a button that sinks in

  // Runs the click as if pressed and released (bindings, then listeners), if interactable.
  void Click();
  // The scale to apply on top of the layout this frame.
  float lookScale() const { return isPointerOver() ? pressedScale : 1.f; }

  void OnRelease(const UiPointer& p, bool over) override;
  void UpdateLook(const UiNode& node) override;
};

}  // namespace engine
