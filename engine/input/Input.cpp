#include "engine/input/Input.h"

#include <algorithm>

#include "engine/base/Time.h"

namespace engine {

const Touch* InputState::FindTouch(int fingerId) const {
  for (auto& t : touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void InputState::FingerDown(int id, Vec2 p) { Queue(Event::Down, id, p, KeyCode::None); }
void InputState::FingerMove(int id, Vec2 p) { Queue(Event::Move, id, p, KeyCode::None); }
void InputState::FingerUp(int id, Vec2 p) { Queue(Event::Up, id, p, KeyCode::None); }
void InputState::KeyDown(KeyCode k) { Queue(Event::KDown, 0, {}, k); }
void InputState::KeyUp(KeyCode k) { Queue(Event::KUp, 0, {}, k); }

void InputState::Reset() {
  queue_.clear();
  age_ = 0;
  touches.clear();
  keysDown_.clear();
  keysHeld_.clear();
  keysUp_.clear();
  claimed_.clear();
  acceleration = kUpright;
  pointer_ = {};
  pointerFinger_ = -1;
  pointerDown_ = pointerHeld_ = pointerUp_ = false;
}

void InputState::BeginFrame() {
  // Last frame's ended touches go; the rest start the frame without movement.
  for (auto& t : touches)
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) claimed_.erase(t.fingerId);
  touches.erase(std::remove_if(touches.begin(), touches.end(),
                               [](const Touch& t) {
                                 return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                               }),
                touches.end());
  for (auto& t : touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  keysDown_.clear();
  keysUp_.clear();

  // The game time of each event new to the queue: its age back from this frame's time, at most to
  // the frame's start (a frame is cut to maximumDeltaTime of game time however long it really took).
  const TimeState& clock = Time();
  for (Event& e : queue_)
    if (e.time < 0) e.time = clock.time - std::min(e.age, clock.unscaledDeltaTime) * clock.timeScale;

  // Apply the queue. A finger that went down this frame keeps its Began phase where it went down: a
  // move or a lift in the same frame, and everything queued after it, waits for the next frame, so no
  // press goes unseen and none is seen off the place it was made (on a slow frame a quick drag
  // would otherwise begin already moved, off what it was pressed on). The same holds for a press of a
  // finger that was lifted in this frame.
  std::deque<Event> later;
  bool holding = false;
  std::set<int> begun;
  while (!queue_.empty()) {
    Event e = queue_.front();
    queue_.pop_front();
    if (holding) {
      later.push_back(e);
      continue;
    }
    switch (e.kind) {
      case Event::Down: {
        if (const Touch* t = FindTouch(e.id)) {
          // Lifted earlier in this frame: the new press is next frame's, so both are seen.
          if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
            holding = true;
            later.push_back(e);
          }
          break;  // otherwise already down
        }
        touches.push_back({e.id, e.pos, {}, TouchPhase::Began, e.time});
        begun.insert(e.id);
        break;
      }
      case Event::Move: {
        auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == e.id; });
        if (it == touches.end() || it->phase == TouchPhase::Ended) break;
        if (begun.count(e.id)) {
          holding = true;
          later.push_back(e);
          break;
        }
        it->deltaPosition += e.pos - it->position;
        it->position = e.pos;
        it->time = e.time;
        if (it->phase != TouchPhase::Began && it->deltaPosition != Vec2{}) it->phase = TouchPhase::Moved;
        break;
      }
      case Event::Up: {
        auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == e.id; });
        if (it == touches.end()) break;
        if (begun.count(e.id)) {
          holding = true;
          later.push_back(e);
          break;
        }
        it->deltaPosition += e.pos - it->position;
        it->position = e.pos;
        it->time = e.time;
        it->phase = TouchPhase::Ended;
        break;
      }
      case Event::KDown:
        if (!keysHeld_.count(e.key)) keysDown_.insert(e.key);
        keysHeld_.insert(e.key);
        break;
      case Event::KUp:
        if (keysHeld_.erase(e.key)) keysUp_.insert(e.key);
        break;
    }
  }
  queue_ = std::move(later);

  // Pointer button 0 follows the first finger down.
  pointerDown_ = pointerUp_ = false;
  const Touch* first = pointerFinger_ >= 0 ? FindTouch(pointerFinger_) : nullptr;
  if (!first) {
    pointerFinger_ = -1;
    for (auto& t : touches)
      if (t.phase == TouchPhase::Began) {
        pointerFinger_ = t.fingerId;
        first = &t;
        break;
      }
  }
  if (first) {
    pointer_ = first->position;
    pointerDown_ = first->phase == TouchPhase::Began;
    pointerUp_ = first->phase == TouchPhase::Ended || first->phase == TouchPhase::Canceled;
    pointerHeld_ = !pointerUp_;
    if (pointerUp_) pointerFinger_ = -1;
  } else {
    pointerHeld_ = false;
  }
}

}  // namespace engine
