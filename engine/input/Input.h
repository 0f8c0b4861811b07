#pragma once
// Per-frame input state: touches, pointer button 0 (driven by the first touch, as on phones), keys
// and the accelerometer. Input sources (SDL, scripted) feed events between frames; the engine
// applies them at the start of each frame. Read as `engine::Input()`.
//
// Screen positions are in pixels of the game view, origin at the bottom left, y up.
#include <deque>
#include <set>
#include <vector>

#include "engine/base/EngineContext.h"
#include "engine/base/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
  // Game time at which the finger's last event (its press, move or lift) happened, from the event's
  // own timestamp: within this frame's span, not at its start, so a press and a lift that share a
  // long frame are still told apart by how long the finger was down.
  float time = 0;
};

enum class KeyCode {
  None,
  Escape,
  Space,
  Return,
  Backspace,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  PageDown,
  PageUp,
  F1,
  F11,
  LeftShift,
  LeftControl,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z
};

class InputState {
 public:
  static constexpr Vec3 kUpright{0, -1, 0};  // the accelerometer of an upright phone at rest

  std::vector<Touch> touches;    // this frame's touches, in the order the fingers went down
  Vec3 acceleration = kUpright;  // in g

  int touchCount() const { return static_cast<int>(touches.size()); }
  const Touch* FindTouch(int fingerId) const;
  Vec2 mousePosition() const { return pointer_; }
  bool GetMouseButtonDown(int button) const { return button == 0 && pointerDown_; }
  bool GetMouseButton(int button) const { return button == 0 && pointerHeld_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && pointerUp_; }
  bool GetKeyDown(KeyCode k) const { return keysDown_.count(k) > 0; }
  bool GetKey(KeyCode k) const { return keysHeld_.count(k) > 0; }
  bool GetKeyUp(KeyCode k) const { return keysUp_.count(k) > 0; }

  // A finger whose press a UI element took: world objects ignore it until it lifts.
  void ClaimFinger(int fingerId) { claimed_.insert(fingerId); }
  bool IsClaimed(int fingerId) const { return claimed_.count(fingerId) > 0; }

  // Feeding, from input sources (main thread, between frames). The events fed next happened
  // `seconds` before the coming frame (0, the default: at the frame); a source with timestamps on
  // its events sets this while it feeds them.
  void SetEventAge(float seconds) { age_ = seconds > 0 ? seconds : 0; }
  void FingerDown(int fingerId, Vec2 screen);
  void FingerMove(int fingerId, Vec2 screen);
  void FingerUp(int fingerId, Vec2 screen);
  void KeyDown(KeyCode k);
  void KeyUp(KeyCode k);
  void SetAcceleration(Vec3 g) { acceleration = g; }

  // Engine side: turns the queued events into this frame's state.
  void BeginFrame();
  void Reset();

 private:
  struct Event {
    enum Kind { Down, Move, Up, KDown, KUp } kind;
    int id;
    Vec2 pos;
    KeyCode key;
    float age;        // seconds before the frame it was fed for
    float time = -1;  // its game time, from the age, once a frame has begun with it queued
  };
  void Queue(Event::Kind kind, int id, Vec2 pos, KeyCode key) { queue_.push_back({kind, id, pos, key, age_}); }
  std::deque<Event> queue_;
  float age_ = 0;
  std::set<int> claimed_;
  std::set<KeyCode> keysDown_, keysHeld_, keysUp_;
  Vec2 pointer_;
  int pointerFinger_ = -1;
  bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
};

inline InputState& Input() { return Context().state<InputState>(); }  // the current engine's

// The game view's size in pixels (1080 × 1920 headless; the window's game view otherwise).
struct ScreenState {
  int width = 1080;
  int height = 1920;
};
inline ScreenState& Screen() { return Context().state<ScreenState>(); }  // the current engine's

}  // namespace engine
