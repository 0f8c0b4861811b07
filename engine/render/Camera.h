#pragma once
// Orthographic cameras. The main camera is centred on its object with a half-height of
// orthographicSize world units (5 by default: the 9:16 view is 10 units tall). Screen positions are
// pixels of the game view (Screen().width × Screen().height), origin at the bottom left, y up.
// A second camera, on the object named "UICamera", draws the UI canvases that ask for it.
#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {

// What a camera sees; usable without a Camera object (the default view at the origin).
struct CameraView {
  Vec2 center;
  float orthographicSize = 5;

  float aspect() const;  // width / height of the screen
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToViewport(Vec2 screen) const;
  float PixelsPerUnit() const;
};

class Camera : public Component {
 public:
  Camera() { MarkWorldDrawn(); }

  float orthographicSize = 5;
  Color backgroundColor{0.96f, 0.93f, 0.86f, 1};

  CameraView view() const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;

  // The first active camera that is not on "UICamera"; null when the scene has none.
  static Camera* main();
  // main()'s view, or the default view when there is no main camera.
  static CameraView MainView();
};

}  // namespace engine
