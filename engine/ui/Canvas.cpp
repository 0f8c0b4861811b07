/*
 * Derives a canvas's scale and reference size from the current screen, and enters the canvas in
 * the UI module while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Registry.h"
#include "engine/input/Input.h"
#include "engine/ui/UiModule.h"

namespace engine {

float Canvas::scaleFactor() const {
  float w = static_cast<float>(Screen().width) / kReferenceResolution.x;
  float h = static_cast<float>(Screen().height) / kReferenceResolution.y;
  // A screen without area has no logarithm to blend, and size() divides by this result, so the
  // factor falls back to 1.
  if (w <= 0 || h <= 0) return 1;
  // At match 0.5 a 2160 × 1920 screen gives w = 2 and h = 1, so the factor is exp(ln 2 / 2), about
  // 1.41.
  float m = math::Clamp01(match);
  // Blending in log space keeps the factor between the two and symmetric for wide and tall screens.
  return std::exp(math::Lerp(std::log(w), std::log(h), m));
}

Vec2 Canvas::size() const {
  float s = scaleFactor();
  return {static_cast<float>(Screen().width) / s, static_cast<float>(Screen().height) / s};
}

void Canvas::Awake() { UiModule::Get(); }
void Canvas::OnEnable() { UiModule::Get().AddCanvas(this); }
void Canvas::OnDisable() {
  if (auto* ui = Modules().find<UiModule>()) ui->RemoveCanvas(this);
}

MF_REGISTER_ENUM(CanvasRenderMode, {{"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay},
                                    {"ScreenSpaceCamera", CanvasRenderMode::ScreenSpaceCamera}});

MF_REGISTER(Canvas) {
  r.field("renderMode", &Canvas::renderMode);
  r.field("sortingOrder", &Canvas::sortingOrder);
  r.field("match", &Canvas::match);
}

}  // namespace engine
