/*
 * The affine maths behind UI layout, and queries that read a rect's placement back from the UI
 * module. The queries compute nothing from the anchors: they look up the node of the last layout,
 * so a field changed since then shows only after the next one. Without a node they give zero
 * values or false.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/Registry.h"
#include "engine/ui/UiModule.h"

namespace engine {

// Applies o first: Translate({10, 0}) * Scale({2, 2}) takes (1, 1) to (12, 2).
UiMatrix UiMatrix::operator*(const UiMatrix& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

UiMatrix UiMatrix::Inverse() const {
  float det = Determinant();
  // A map that flattens an axis has no inverse; the zero map avoids dividing by zero.
  if (std::abs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

UiMatrix UiMatrix::Rotate(float degrees) {
  float r = degrees * math::kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

static const UiNode* NodeOf(const RectTransform& rt) {
  // A query made without modules or a UI module answers as for an object not laid out.
  ModuleList* modules = FindModules();
  auto* ui = modules ? modules->find<UiModule>() : nullptr;
  return ui ? ui->Find(rt.gameObject()) : nullptr;
}

Vec2 RectTransform::size() const {
  const UiNode* n = NodeOf(*this);
  return n ? Vec2{n->rect.w, n->rect.h} : Vec2{};
}

Rect RectTransform::ScreenRect() const {
  const UiNode* n = NodeOf(*this);
  return n ? n->ScreenBounds() : Rect{};
}

Vec2 RectTransform::ScreenCenter() const {
  const UiNode* n = NodeOf(*this);
  return n ? n->toScreen.Apply(n->rect.Center()) : Vec2{};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  const UiNode* n = NodeOf(*this);
  return n && n->Contains(screen);
}

MF_REGISTER(RectTransform) {
  r.field("anchorMin", &RectTransform::anchorMin);
  r.field("anchorMax", &RectTransform::anchorMax);
  r.field("pivot", &RectTransform::pivot);
  r.field("sizeDelta", &RectTransform::sizeDelta);
  r.field("anchoredPosition", &RectTransform::anchoredPosition);
}

}  // namespace engine
