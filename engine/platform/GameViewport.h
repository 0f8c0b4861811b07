#pragma once
// Where the 9:16 game view sits in a window: the largest rectangle of that shape centred in the
// window's drawable area (bars fill the rest). The game view's size in pixels is engine::Screen();
// window events arrive in window coordinates (origin top left, y down; on high-density displays
// fewer than the drawable pixels), which map to game-view pixels (origin bottom left, y up).
#include "engine/base/Math.h"

namespace engine {

struct GameViewport {
  int x = 0, y = 0;                 // top-left corner in drawable pixels
  int width = 1080, height = 1920;  // drawable pixels
  float pixelsPerPoint = 1;         // drawable pixels per window coordinate

  static constexpr float kAspect = 9.f / 16.f;  // width / height

  // The letterboxed view for a drawable area of drawableW × drawableH pixels and a window of
  // windowW × windowH coordinates.
  static GameViewport Fit(int drawableW, int drawableH, int windowW, int windowH);

  Vec2 WindowToGame(Vec2 window) const;
  Vec2 GameToWindow(Vec2 game) const;
  Vec2 center() const { return {width * 0.5f, height * 0.5f}; }  // game-view pixels
};

}  // namespace engine
