/*
 * Converts points between game-view pixels, world units and viewport fractions, and finds the
 * camera the world is seen through. The arithmetic sits in CameraView; Camera's own conversions
 * build a fresh view from the object's position on each call and pass z through unchanged. The
 * scale follows the screen's height alone, so a wider screen shows more world at the same size.
 */
#include "engine/render/Camera.h"

#include "engine/content/Registry.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"

namespace engine {

float CameraView::aspect() const {
  return Screen().height > 0 ? static_cast<float>(Screen().width) / static_cast<float>(Screen().height)
                             : 9.f / 16.f;
}

// The height spans 2 * orthographicSize units: 1920 pixels at size 5 give 192 pixels per unit.
float CameraView::PixelsPerUnit() const { return static_cast<float>(Screen().height) / (2 * orthographicSize); }

// On a 1080 × 1920 screen with size 5 and the centre at the origin, pixel (1080, 960) gives (540 /
// 192, 0) = (2.8125, 0).
Vec2 CameraView::ScreenToWorld(Vec2 s) const {
  float ppu = PixelsPerUnit();
  return {center.x + (s.x - Screen().width * 0.5f) / ppu, center.y + (s.y - Screen().height * 0.5f) / ppu};
}

Vec2 CameraView::WorldToScreen(Vec2 w) const {
  float ppu = PixelsPerUnit();
  return {(w.x - center.x) * ppu + Screen().width * 0.5f, (w.y - center.y) * ppu + Screen().height * 0.5f};
}

Vec2 CameraView::ScreenToViewport(Vec2 s) const {
  return {Screen().width ? s.x / static_cast<float>(Screen().width) : 0,
          Screen().height ? s.y / static_cast<float>(Screen().height) : 0};
}

CameraView Camera::view() const { return {transform().position().xy(), orthographicSize}; }

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  Vec2 w = view().ScreenToWorld(s.xy());
  return {w.x, w.y, s.z};
}
Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
  Vec2 s = view().WorldToScreen(w.xy());
  return {s.x, s.y, w.z};
}
Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
  Vec2 v = view().ScreenToViewport(s.xy());
  return {v.x, v.y, s.z};
}

Camera* Camera::main() {
  WorldState* world = FindWorld();
  if (!world) return nullptr;
  // Searched afresh on each call, so switching a camera on or off takes effect at once.
  for (Scene* s : world->loadedScenes())
    for (auto& root : s->roots())
      for (Camera* c : root->GetComponentsInChildren<Camera>())
        if (c->isActiveAndEnabled() && c->gameObject()->name != "UICamera") return c;
  return nullptr;
}

CameraView Camera::MainView() {
  Camera* c = main();
  return c ? c->view() : CameraView{};
}

MF_REGISTER(Camera) {
  r.field("orthographicSize", &Camera::orthographicSize);
  r.field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace engine
