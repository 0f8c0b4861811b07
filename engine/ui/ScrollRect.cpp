/*
 * Turns drags and leftover speed into a clamped vertical position of the content. OnDrag moves the
 * content and adds up the distance; LateUpdate makes a velocity of that sum while the finger is
 * down and glides with it afterwards. Both are limited through Bounds, which relies on the last
 * layout's nodes and the content position UpdateLook noted.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/base/Time.h"
#include "engine/content/Registry.h"
#include "engine/ui/UiModule.h"

namespace engine {

bool ScrollRect::Bounds(float& top, float& bottom) const {
  RectTransform* c = content.get();
  auto* ui = Modules().find<UiModule>();
  if (!c || !ui || !laidOut_) return false;
  const UiNode* view = ui->Find(gameObject());
  const UiNode* box = ui->Find(c->gameObject());
  if (!view || !box) return false;
  // The content's edges in the viewport's frame.
  UiMatrix toView = view->fromScreen * box->toScreen;
  float cTop = toView.Apply({0, box->rect.y + box->rect.h}).y;
  float cBottom = toView.Apply({0, box->rect.y}).y;
  float vTop = view->rect.y + view->rect.h, vBottom = view->rect.y;
  // The nodes show the content where it stood at layout, so the gap is added to laidOutY_, not to
  // the current position, which a drag may have moved since.
  top = laidOutY_ + (vTop - cTop);  // content top on the viewport's top
  // Content 1000 high in a viewport 600 high, tops aligned at position 0, gives the range 0 to
  // 400. Shorter content would put bottom below top; the max collapses the range to top and keeps
  // std::clamp's limits in order.
  bottom = std::max(top, laidOutY_ + (vBottom - cBottom));
  return true;
}

float ScrollRect::Clamp(float y) const {
  float top, bottom;
  if (!Bounds(top, bottom)) return y;
  return std::clamp(y, top, bottom);
}

float ScrollRect::verticalNormalizedPosition() const {
  float top, bottom;
  if (!content || !Bounds(top, bottom) || bottom - top < 1e-3f) return 1;
  return 1 - math::Clamp01((content->anchoredPosition.y - top) / (bottom - top));
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  velocity = 0;
  float top, bottom;
  if (!content) return;
  if (!Bounds(top, bottom)) {
    if (math::Clamp01(v) >= 1) content->anchoredPosition.y = 0;  // not laid out yet: the usual top
    return;
  }
  content->anchoredPosition.y = math::Lerp(bottom, top, math::Clamp01(v));
}

void ScrollRect::OnPress(const UiPointer&) {
  dragging_ = true;
  velocity = 0;
  moved_ = 0;
}

void ScrollRect::OnDrag(const UiPointer& p) {
  RectTransform* c = content.get();
  auto* ui = Modules().find<UiModule>();
  const UiNode* view = ui ? ui->Find(gameObject()) : nullptr;
  if (!c || !view || !dragging_) return;
  const UiMatrix& m = view->fromScreen;
  // Only the linear part applies, since a movement has no origin to translate.
  float dy = m.b * p.delta.x + m.d * p.delta.y;  // the screen movement in the viewport's units
  float before = c->anchoredPosition.y;
  c->anchoredPosition.y = Clamp(before + dy);
  // Counts the distance after clamping, so pulling against an edge builds up no speed.
  moved_ += c->anchoredPosition.y - before;
}

void ScrollRect::UpdateLook(const UiNode&) {
  if (RectTransform* c = content.get()) {
    laidOutY_ = c->anchoredPosition.y;
    laidOut_ = true;
  }
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  float dt = Time().unscaledDeltaTime;
  if (!c || dt <= 0) return;
  if (dragging_) {
    // Smooths the speed: a frame of 0.02 s moves it a fifth of the way to the latest value, and a
    // finger held still lets it fade.
    velocity = math::Lerp(velocity, moved_ / dt, std::min(1.f, dt * 10));
    moved_ = 0;
    return;
  }
  if (!inertia || velocity == 0) return;
  float wanted = c->anchoredPosition.y + velocity * dt;
  c->anchoredPosition.y = Clamp(wanted);
  if (c->anchoredPosition.y != wanted)
    velocity = 0;  // an edge stops it
  else
    velocity *= std::pow(decelerationRate, dt);
  // The decay alone would only creep towards zero, so a slow glide is ended here.
  if (std::abs(velocity) < 1) velocity = 0;
}

MF_REGISTER(ScrollRect) {
  r.base("Selectable");
  r.field("content", &ScrollRect::content);
  r.field("inertia", &ScrollRect::inertia);
  r.field("decelerationRate", &ScrollRect::decelerationRate);
  r.op("ScrollToTop", &ScrollRect::ScrollToTop);
  r.op("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

}  // namespace engine
