#pragma once
// ScrollRect: a scroll view. Its rect is the viewport: whatever lies below it is drawn and hit only
// inside it. Dragging moves `content` (normally a child anchored at the top, with a GridLayout that
// fits its height) vertically; the content never leaves the viewport's edges (a content shorter
// than the viewport stays at the top). Released with speed, it glides on and slows down
// (inertia). A press on a button inside becomes a scroll once the finger travels.
#include "engine/base/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ScrollRect : public Selectable {
 public:
  Ref<RectTransform> content;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second of gliding
  float velocity = 0;               // reference units per second, up is positive

  // 1 shows the top of the content, 0 the bottom; needs a layout pass to have run.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);
  void ScrollToTop() { SetVerticalNormalizedPosition(1); }
  bool dragging() const { return dragging_; }

  bool handlesDrag() const override { return true; }
  void OnPress(const UiPointer& p) override;
  void OnPotentialDrag(const UiPointer&) override { velocity = 0; }
  void OnDrag(const UiPointer& p) override;
  void OnRelease(const UiPointer& p, bool over) override { dragging_ = false; }
  void OnCancel() override { dragging_ = false; }
  void UpdateLook(const UiNode& node) override;
  void LateUpdate() override;

 private:
  // The range of content->anchoredPosition.y that keeps the content on the viewport's edges;
  // false before a layout pass has placed both.
  bool Bounds(float& top, float& bottom) const;
  float Clamp(float y) const;

  bool dragging_ = false;
  float moved_ = 0;     // reference units dragged since the last LateUpdate
  float laidOutY_ = 0;  // content->anchoredPosition.y when the layout placed the content
  bool laidOut_ = false;
};

}  // namespace engine
