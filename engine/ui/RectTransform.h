#pragma once
// RectTransform: where a UI object sits inside its parent's rectangle, in reference units (the
// canvas is 1080 × 1920 of them at the reference screen). The anchors pick a point or a stretch
// region of the parent rect (0 … 1 of its width and height); the pivot is the point of this rect
// that anchoredPosition places relative to the anchors; sizeDelta is the size beyond the anchor
// region (the whole size when both anchors coincide).
//
// The object's Transform still applies on top of the layout, about the pivot: localPosition is an
// extra offset in reference units, localRotation and localScale turn and scale the rect and its
// children. Move, rotate and scale tweens therefore work on UI objects as on world objects.
#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct UiMatrix {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  UiMatrix operator*(const UiMatrix& o) const;  // this after o
  UiMatrix Inverse() const;                     // identity-free zero map when singular
  float Determinant() const { return a * d - b * c; }
  static UiMatrix Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static UiMatrix Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static UiMatrix Rotate(float degrees);
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};  // reference units
  Vec2 anchoredPosition;     // reference units, from the anchor point to the pivot

  // Fills the parent rect (anchors 0 … 1, no size delta, centred).
  void Stretch();

  // From the last layout pass (every frame, before updates and again before drawing). Zero rects for
  // an object that is not laid out (inactive, or not under a canvas).
  Vec2 size() const;          // reference units, before the Transform's scale
  Rect ScreenRect() const;    // bounding box in screen pixels
  Vec2 ScreenCenter() const;  // screen pixels
  bool ContainsScreenPoint(Vec2 screen) const;
};

}  // namespace engine
