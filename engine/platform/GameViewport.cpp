/*
 * Places the game view in whole drawable pixels, then converts points with the offset, height and
 * scale that Fit worked out; the two conversions undo each other.
 */
#include "engine/platform/GameViewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

GameViewport GameViewport::Fit(int drawableW, int drawableH, int windowW, int windowH) {
  GameViewport v;
  // A zero-sized drawable would otherwise divide by zero in the aspect test.
  drawableW = std::max(drawableW, 1);
  drawableH = std::max(drawableH, 1);
  if (static_cast<float>(drawableW) / static_cast<float>(drawableH) > kAspect) {
    v.height = drawableH;  // too wide: bars left and right
    // A 1920 × 1080 drawable gives 1080 × 0.5625 = 607.5, rounded to 608, so x becomes (1920 -
    // 608) / 2 = 656.
    v.width = std::max(1, static_cast<int>(std::lround(drawableH * kAspect)));
  } else {
    v.width = drawableW;  // too tall: bars above and below
    v.height = std::max(1, static_cast<int>(std::lround(drawableW / kAspect)));
  }
  v.x = (drawableW - v.width) / 2;
  v.y = (drawableH - v.height) / 2;
  v.pixelsPerPoint = windowW > 0 ? static_cast<float>(drawableW) / static_cast<float>(windowW) : 1.f;
  return v;
}

Vec2 GameViewport::WindowToGame(Vec2 w) const {
  float px = w.x * pixelsPerPoint - static_cast<float>(x);
  float py = w.y * pixelsPerPoint - static_cast<float>(y);
  // Not clamped: a point on the bars comes out negative or beyond the view's size.
  return {px, static_cast<float>(height) - py};
}

Vec2 GameViewport::GameToWindow(Vec2 g) const {
  float px = g.x + static_cast<float>(x);
  float py = static_cast<float>(height) - g.y + static_cast<float>(y);
  return {px / pixelsPerPoint, py / pixelsPerPoint};
}

}  // namespace engine
