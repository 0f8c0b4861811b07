#pragma once
// A brief shake of the whole game view: how a desktop without a rumble device shows a vibration.
// The platform starts it; the renderer offsets the view by Offset() every frame. Real time, so it
// also shakes while the game is paused or slowed.
#include <cmath>

#include "engine/base/EngineContext.h"
#include "engine/base/Math.h"

namespace engine {

struct ScreenShake {
  float start = -1;        // Time().unscaledTime at which the shake began; < 0: none yet
  float duration = 0.35f;  // seconds
  float amplitude = 18;    // reference pixels (of the 1080 × 1920 view) at the start, fading to 0

  void Begin(float now) { start = now; }
  bool active(float now) const { return start >= 0 && now >= start && now < start + duration; }
  // The view's offset in reference pixels (x right, y down); zero when not shaking.
  Vec2 Offset(float now) const {
    if (!active(now)) return {};
    float t = now - start;
    float fade = amplitude * (1 - t / duration);
    // Two unrelated frequencies, so the view wobbles rather than sliding along one line.
    return {fade * std::sin(t * 2 * 3.14159265f * 23), fade * std::sin(t * 2 * 3.14159265f * 17 + 1.3f)};
  }
};

// The current engine's view shake, read by the renderer.
inline ScreenShake& screenShake() { return Context().state<ScreenShake>(); }

}  // namespace engine
