/*
 * Turns a release over the control into a click that runs content bindings before code listeners,
 * and picks the target graphic's tint from the current state.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiModule.h"

namespace engine {

void Button::Click() {
  if (!IsInteractable()) return;
  // A binding may destroy this button, so the reference is tested before the member event is
  // raised.
  Ref<Button> self(this);
  InvokeAll(onClick);
  if (self) clicked.Raise();
}

void Button::OnRelease(const UiPointer& p, bool over) {
  if (over) Click();
}

void Button::UpdateLook(const UiNode& node) {
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
  Graphic* g = targetGraphic.get();
  if (!g) return;
  bool usable = interactable && node.interactable;
  // The disabled tint wins over the pressed one.
  g->stateTint = !usable ? disabledColor : isPointerOver() ? pressedColor : normalColor;
}

MF_REGISTER(Button) {
  r.base("Selectable");
  r.field("onClick", &Button::onClick);
  r.field("targetGraphic", &Button::targetGraphic);
  r.field("normalColor", &Button::normalColor);
  r.field("pressedColor", &Button::pressedColor);
  r.field("disabledColor", &Button::disabledColor);
  r.field("pressedScale", &Button::pressedScale);
  r.op("Click", &Button::Click);
}

}  // namespace engine
