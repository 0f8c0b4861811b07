#pragma once
// The desktop's stand-in for a phone's fingers and motion, fed by the SDL input source:
//   left button        finger 0 (the lowest free finger id)
//   Shift-click        pins an extra finger where you click; it follows the mouse while the button
//                      is held and stays down until Shift is released, so two spots can be held
//   Ctrl-drag, wheel   two fingers pinching about the game view's centre (the wheel's pinch lifts
//                      0.3 s after the last notch)
//   arrow keys         tilt: left or right edge down, top edge away from or towards the viewer
//   Page Down          upside down, while held
//   Space              a shake: half a second of ±2.5 g jolts
//   F1                 shows the controls
// A phone icon in the top-right corner shows the emulated orientation while it is not upright. When
// the machine has a real accelerometer it is used whenever no motion is being emulated.
//
// It is an engine module so that it lives as long as the engine and draws over the UI; feeding
// happens between frames, from the front end's event pump.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/input/Input.h"
#include "engine/object/EngineModule.h"
#include "engine/render/DrawList.h"

namespace engine {

enum class MotionKey { Left, Right, Up, Down, UpsideDown, Count };

class DesktopControls : public EngineModule, public DrawSource {
 public:
  explicit DesktopControls(InputState& input = Input()) : input_(input) {}

  int order() const override { return 900; }
  void CollectDraws(DrawList& list) override;

  // Mouse, in game-view pixels.
  void MouseDown(Vec2 p, bool shift, bool ctrl, Vec2 viewCenter);
  void MouseMove(Vec2 p);
  void MouseUp(Vec2 p);
  void ShiftReleased();
  void Wheel(float notches, Vec2 viewCenter);
  // A real touch screen's finger (SDL's id); returns the engine finger id.
  int TouchDown(long long device, long long finger, Vec2 p);
  void TouchMove(long long device, long long finger, Vec2 p);
  void TouchUp(long long device, long long finger, Vec2 p);
  // Lifts every finger (the window lost focus or was minimised).
  void CancelAll();

  void SetMotionKey(MotionKey k, bool down);
  void Shake();
  void SetSensor(Vec3 g) {
    sensor_ = g;
    hasSensor_ = true;
  }
  void ToggleHelp() { helpVisible = !helpVisible; }

  // Between frames: eases the emulated tilt, plays shakes, ends wheel pinches, sets the acceleration.
  void Update(float dt);

  Vec3 emulated() const { return tilt_; }
  bool upright() const;
  bool helpVisible = false;
  // The help card's text in the player's language, installed by the game (the phrase tables sit above
  // the platform layer); English when unset or empty.
  std::function<std::string()> helpText;

 private:
  enum class Drag { None, Finger, Pinned, Pinch };
  int FreeId() const;
  void Down(int id, Vec2 p);
  void Up(int id, Vec2 p);
  Vec3 TiltTarget() const;

  InputState& input_;
  std::set<int> down_;    // engine finger ids down
  std::set<int> pinned_;  // pinned fingers, lifted with Shift
  std::map<int, Vec2> positions_;
  Drag drag_ = Drag::None;
  int dragId_ = -1, pinchId_ = -1;
  Vec2 center_;
  // Wheel pinch
  int wheelA_ = -1, wheelB_ = -1;
  float wheelGap_ = 0, wheelIdle_ = 0;
  Vec2 wheelCenter_;
  // Touch screen
  std::map<std::pair<long long, long long>, int> touches_;
  // Motion
  bool keys_[static_cast<int>(MotionKey::Count)] = {};
  Vec3 tilt_{0, -1, 0};
  float shakeLeft_ = 0, shakeClock_ = 0;
  bool hasSensor_ = false;
  bool reported_ = false;  // the last Update set the acceleration
  Vec3 sensor_{0, -1, 0};
};

}  // namespace engine
