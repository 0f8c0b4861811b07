/*
 * Maps a press or drag to a value, notifies listeners of changes, and places the fill and handle
 * through their anchors during layout.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/UiModule.h"

namespace engine {

void Slider::SetValue(float v) {
  v = math::Clamp01(v);
  if (v == value) return;
  value = v;
  // A content handler may destroy this slider, so it is checked again before valueChanged is used.
  Ref<Slider> self(this);
  InvokeAll(onValueChanged, v);
  if (self) valueChanged.Raise(v);
}

void Slider::SetFromScreen(Vec2 screen) {
  const UiNode* n = UiModule::Get().Find(gameObject());
  if (!n || n->rect.w <= 0) return;
  Vec2 local = n->ScreenToLocal(screen);
  // In a rect 200 wide with a centred pivot, rect.x is -100, so local x 50 gives 0.75.
  SetValue((local.x - n->rect.x) / n->rect.w);
}

void Slider::UpdateLook(const UiNode&) {
  value = math::Clamp01(value);
  if (RectTransform* f = fillRect.get()) {
    f->anchorMin.x = 0;
    f->anchorMax.x = value;
  }
  if (RectTransform* h = handleRect.get()) h->anchorMin.x = h->anchorMax.x = value;
}

MF_REGISTER(Slider) {
  r.base("Selectable");
  r.field("value", &Slider::value);
  r.field("fillRect", &Slider::fillRect);
  r.field("handleRect", &Slider::handleRect);
  r.field("onValueChanged", &Slider::onValueChanged);
  r.op("SetValue", &Slider::SetValue);
}

}  // namespace engine
