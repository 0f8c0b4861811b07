#pragma once
// PointerEvents: makes its object take presses (see GestureModule) and turns them into content
// bindings, each with its fixed argument:
//   onFingerDown  a finger went down on the object's collider;
//   onFingerUp    that finger lifted, wherever it is by then;
//   onTap         after onFingerUp, when the finger lifted within tapMaxTime of going down (the
//                 times of the press and the lift themselves, so a slow frame does not spoil a
//                 quick tap) and within tapMaxDistance of where it went down.
// Several fingers may press the object at once; each gets its own down, up and tap.
#include <vector>

#include "engine/content/Registry.h"
#include "engine/gesture/PointerHandler.h"

namespace engine {

class PointerEvents : public PointerHandler {
 public:
  std::vector<Binding> onFingerDown;
  std::vector<Binding> onFingerUp;
  std::vector<Binding> onTap;
  float tapMaxTime = 0.3f;    // seconds
  float tapMaxDistance = 40;  // pixels of a 1920-pixel-high view

  void OnDisable() override { presses_.clear(); }
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 private:
  struct Press {
    int fingerId;
    float time;
    Vec2 screen;
  };
  std::vector<Press> presses_;
};

}  // namespace engine
