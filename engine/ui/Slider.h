#pragma once
// Slider: a value from 0 to 1 picked by pressing or dragging along its rect, left to right. The
// fill rect (if any) is stretched from the left edge to the value and the handle rect (if any)
// placed at it. A change by the player or by SetValue runs onValueChanged (content) and then
// valueChanged (code) with the new value.
#include <vector>

#include "engine/object/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueBinding.h"

namespace engine {

class Slider : public Selectable {
 public:
  float value = 0;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  std::vector<ValueBinding> onValueChanged;
  Event<float> valueChanged;

  // Clamped to 0 … 1; notifies only when the value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v) { value = math::Clamp01(v); }

  bool handlesDrag() const override { return true; }
  void OnPress(const UiPointer& p) override { SetFromScreen(p.screen); }
  void OnDrag(const UiPointer& p) override { SetFromScreen(p.screen); }
  void UpdateLook(const UiNode& node) override;

 private:
  void SetFromScreen(Vec2 screen);
};

}  // namespace engine
