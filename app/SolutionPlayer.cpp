/*
 * Plays a list of input steps into the engine's input, frame by frame, and afterwards compares the
 * answers the level reported with those expected. BeforeFrame begins a step once the one before it
 * has run out; Begin turns it into timed events in script_, and Feed hands these to the input.
 * Turn and Until steps have no length known beforehand, so Poll looks at the scene in each frame
 * until they are done. The first error is kept in error_, stops further steps and makes finished()
 * true. Judge gives its verdict from the reports gathered meanwhile, so it belongs after the play
 * has finished.
 */
#include "app/SolutionPlayer.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "core/LevelEvents.h"
#include "engine/Engine.h"
#include "engine/object/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace game::autoplay {

namespace {

// The nominal frame: it spaces the moves of a glide and is the shortest length a step can have.
// The real length of the current frame is kept in frame_.
constexpr float kFrame = 1.f / 60.f;
constexpr float kTapDown = 0.05f;    // a finger stays down this long in a tap
constexpr float kGap = 0.1f;         // pause after a touch step, so presses stay apart
constexpr float kPinchSpan = 240;    // pixels between the two fingers of a pinch at its start
constexpr float kSpreadSpan = 0.3f;  // world units between two fingers that both go down on one object
// The largest straight-line distance between a reported place and the expected one that still
// counts as a match.
constexpr float kTolerance = 1e-3f;
constexpr float kTurnSlack = 3;       // seconds a turn may take beyond its own before it fails
constexpr float kTurnDone = 0.5f;     // degrees from the asked angle that count as there
constexpr float kTurnMaxPx = 60;      // pixels the finger moves at most in one frame of a turn
constexpr float kRestSeconds = 0.1f;  // still for this long: at rest

// An angle difference in −180 … 180.
float Wrap180(float degrees) { return degrees - 360.f * std::round(degrees / 360.f); }

// Searches depth first, parent before children, so among objects of the same name the first in
// child order wins. With activeOnly an inactive object ends the search of its whole branch.
engine::GameObject* FindByName(engine::GameObject* o, const std::string& name, bool activeOnly) {
  if (activeOnly && !o->activeInHierarchy()) return nullptr;
  if (o->name == name) return o;
  for (auto& c : o->children())
    if (auto* f = FindByName(c.get(), name, activeOnly)) return f;
  return nullptr;
}

// Where a UI object is drawn, or nothing for a world object. Laid out first: a panel shown in the
// last frame has had no layout pass yet when no frame was drawn since (headless, or a long frame).
std::optional<engine::Vec2> UiScreenCenter(engine::GameObject* o) {
  auto* rect = o->GetComponent<engine::RectTransform>();
  // Having a RectTransform is what marks an object as UI; without one the caller takes the world
  // position through the camera instead.
  if (!rect) return std::nullopt;
  engine::UiModule::Get().Layout();
  return rect->ScreenCenter();
}

bool Near(engine::Vec3 a, engine::Vec3 b) { return engine::math::Distance(a, b) <= kTolerance; }

std::string Show(engine::Vec3 v) { return fmt::format("({:.3f}, {:.3f}, {:.3f})", v.x, v.y, v.z); }

}  // namespace

// Looks in the level first, so a name found there wins over the same name elsewhere in the scene.
// A name with a slash is taken as a path from the level root, and this branch does not test
// whether the object is active. Whatever is not found, or a null levelRoot, falls through to the
// scene-wide search.
engine::GameObject* FindTargetObject(const std::string& nameOrPath, engine::GameObject* levelRoot) {
  if (levelRoot) {
    if (nameOrPath.find('/') != std::string::npos) {
      if (engine::Transform* t = levelRoot->transform().Find(nameOrPath)) return t->gameObject();
    } else if (auto* o = FindByName(levelRoot, nameOrPath, true)) {
      return o;
    }
  }
  return engine::GameObject::Find(nameOrPath);
}

std::optional<engine::Vec2> ScreenPoint(const Target& target, engine::GameObject* levelRoot, std::string& err) {
  engine::CameraView view = engine::Camera::MainView();
  switch (target.kind) {
    case Target::World:
      return view.WorldToScreen(target.point);
    case Target::Viewport:
      // Viewport points are shares of the window: x = 0.25 on a window 1000 pixels wide gives
      // pixel 250.
      return engine::Vec2{target.point.x * static_cast<float>(engine::Screen().width),
                          target.point.y * static_cast<float>(engine::Screen().height)};
    case Target::Object:
      break;
  }
  engine::GameObject* o = FindTargetObject(target.object, levelRoot);
  if (!o) {
    err = "no active object \"" + target.object + "\" in the level or the scene";
    return std::nullopt;
  }
  // The offset is in world units. A UI centre is already in pixels, so the offset is scaled first;
  // for a world object it is added before the conversion to the screen.
  if (auto ui = UiScreenCenter(o)) return *ui + target.offset * view.PixelsPerUnit();
  return view.WorldToScreen(o->transform().position().xy() + target.offset);
}

SolutionPlayer::SolutionPlayer(const Play& play, engine::Ref<engine::GameObject> levelRoot)
    : play_(play), levelRoot_(levelRoot) {
  // Gives each finger a defined place, so that a Move or a Release without a target has a starting
  // point even before any press.
  for (auto& f : fingerAt_) f = {engine::Screen().width * 0.5f, engine::Screen().height * 0.5f};
  // Both handlers capture this and are registered under it as their key; the destructor removes
  // them by the same key, or a later event would call into a destroyed player.
  LevelEvents::OnAnswerWrong.Add(this, [this](engine::Vec3 at) { OnReport(false, at); });
  LevelEvents::OnCompletedLevel.Add(this, [this](engine::Vec3 at) { OnReport(true, at); });
}

SolutionPlayer::~SolutionPlayer() {
  LevelEvents::OnAnswerWrong.Remove(this);
  LevelEvents::OnCompletedLevel.Remove(this);
}

// The pointer's world position is taken at the moment of the report, because the finger will have
// moved on by the time Judge compares it. Its z is set to 0, so a report expected at the pointer
// must have z near 0 too.
void SolutionPlayer::OnReport(bool completed, engine::Vec3 at) {
  engine::Vec2 p = engine::Camera::MainView().ScreenToWorld(engine::Input().mousePosition());
  reports_.push_back({completed, at, {p.x, p.y, 0}});
}

// Having begun the last step is not enough: its events must be fed and its closing pause must have
// passed, which leaves the game frames in which to answer the last touch. The small allowance
// absorbs float rounding in the summed times.
bool SolutionPlayer::finished() const {
  return !error_.empty() ||
         (next_ >= play_.steps.size() && !polling_ && script_.finished() && lastFeed_ >= stepEnd_ - 1e-4f);
}

void SolutionPlayer::BeforeFrame(float frameStart, float frameEnd, engine::InputState& input) {
  // The lower limit keeps frame_ above zero, since Swipe divides by it.
  frame_ = std::max(frameEnd - frameStart, 1e-4f);
  if (next_ == 0 && stepEnd_ < 0 && input.acceleration != engine::InputState::kUpright)
    script_.Accel(frameStart, engine::InputState::kUpright);  // whatever the last play left
  if (polling_ && error_.empty() && Poll(*polling_, frameStart)) {
    polling_ = nullptr;
    // The later time wins: a finished Turn has already set stepEnd_ 0.15 s ahead for its release,
    // while an Until ends now, so the next step can begin in this same call.
    stepEnd_ = std::max(stepEnd_, frameStart);
  }
  // At most one step begins per frame, and its times count from this frame's start. A long frame
  // therefore delays the steps after it rather than squeezing them together.
  if (!polling_ && error_.empty() && next_ < play_.steps.size() && frameStart >= stepEnd_ - 1e-4f) {
    const InputStep& step = play_.steps[next_++];
    float length = Begin(step, frameStart);
    stepEnd_ = frameStart + std::max(length, kFrame);
    if (error_.empty() && (step.kind == InputStep::Turn || step.kind == InputStep::Until)) {
      // Points into play_.steps, so that list must not change while a step is being polled.
      polling_ = &step;
      pollStart_ = frameStart;
      // What is waited for may hold already; a turn begins with its press and moves from next frame.
      if (step.kind == InputStep::Until && Poll(step, frameStart)) polling_ = nullptr;
    }
  }
  // Fed after Begin and Poll, so that events they queue for this frame's start still go out in
  // this frame.
  script_.Feed(frameEnd, input);
  lastFeed_ = frameEnd;
}

// Queues the whole step at absolute times from t0 and returns its length in seconds. When a target
// can't be found it sets error_ and returns 0. Targets are resolved once, at the start, so an
// object that moves during the step is not followed.
float SolutionPlayer::Begin(const InputStep& s, float t0) {
  std::string err;
  auto at = [&](const Target& t) -> std::optional<engine::Vec2> {
    auto p = ScreenPoint(t, levelRoot_.get(), err);
    if (!p) error_ = fmt::format("{}: {}", s.jsonPath, err);
    return p;
  };
  // Finger positions along a straight line, one move per frame, ending exactly at `to`.
  auto glide = [&](int finger, engine::Vec2 from, engine::Vec2 to, float start, float seconds) {
    // Rounded up, so moves are at most one nominal frame apart: 0.04 s is 2.4 frames and gives 3
    // moves.
    int n = std::max(1, static_cast<int>(std::ceil(seconds / kFrame)));
    for (int i = 1; i <= n; ++i)
      script_.Move(start + seconds * static_cast<float>(i) / static_cast<float>(n), finger,
                   engine::math::Lerp(from, to, static_cast<float>(i) / static_cast<float>(n)));
    // Set at once, while the moves are still queued: fingerAt_ is where the finger will be when
    // the queued events have run, which is what the next step starts from.
    fingerAt_[finger] = to;
  };
  const int f = s.finger;
  // Steps that press a finger lift it again by their end (Press alone leaves it down).
  if (s.kind != InputStep::Press && s.kind != InputStep::Move && s.kind != InputStep::PinchBeside) {
    fingerDown_[f] = false;
    // These kinds use finger ids from f upward, so the flags of f to f + 4 are cleared, stopping
    // before 16: f = 13 clears 13, 14 and 15.
    if (s.kind == InputStep::Pinch || s.kind == InputStep::Spread || s.kind == InputStep::Fingers)
      std::fill(fingerDown_ + f, fingerDown_ + std::min<size_t>(16, static_cast<size_t>(f) + 5), false);
  }
  switch (s.kind) {
    case InputStep::Tap: {
      auto p = at(s.target);
      if (!p) return 0;
      // Three taps press at 0, 0.15 and 0.3 s and lift 0.05 s after each press; the step then
      // lasts 0.45 s.
      for (int i = 0; i < s.times; ++i) {
        float t = t0 + static_cast<float>(i) * (kTapDown + kGap);
        script_.Press(t, f, *p);
        script_.Release(t + kTapDown, f, *p);
      }
      fingerAt_[f] = *p;
      return static_cast<float>(s.times) * (kTapDown + kGap);
    }
    case InputStep::Press: {
      auto p = at(s.target);
      if (!p) return 0;
      script_.Press(t0, f, *p);
      fingerAt_[f] = *p;
      // PinchBeside relies on this flag to know that the finger it pinches against is really down.
      fingerDown_[f] = true;
      return kTapDown;
    }
    case InputStep::Move: {
      auto p = at(s.target);
      if (!p) return 0;
      glide(f, fingerAt_[f], *p, t0, std::max(s.seconds, kFrame));
      return std::max(s.seconds, kFrame);
    }
    case InputStep::Release: {
      engine::Vec2 p = fingerAt_[f];
      if (s.hasTarget) {
        auto q = at(s.target);
        if (!q) return 0;
        p = *q;
      }
      script_.Release(t0, f, p);
      return kTapDown + kGap;
    }
    case InputStep::Drag: {
      auto from = at(s.target);
      if (!from) return 0;
      engine::Vec2 to;
      if (s.hasBy) {
        // The distance is given in world units and turned into pixels with the camera's scale at
        // the start of the drag.
        to = *from + s.by * engine::Camera::MainView().PixelsPerUnit();
      } else {
        auto q = at(s.to);
        if (!q) return 0;
        to = *q;
      }
      script_.Press(t0, f, *from);
      glide(f, *from, to, t0 + kTapDown, std::max(s.seconds, kFrame));
      // The finger rests for 0.05 s after the press and again before it lifts, so the drag does
      // not end in a flick. With seconds = 1 it lifts at 1.1 s and the step lasts 1.2 s.
      float end = t0 + kTapDown + std::max(s.seconds, kFrame) + kTapDown;
      script_.Release(end, f, to);
      return end - t0 + kGap;
    }
    case InputStep::Hold: {
      auto p = at(s.target);
      if (!p) return 0;
      script_.Press(t0, f, *p);
      script_.Release(t0 + s.seconds, f, *p);
      fingerAt_[f] = *p;
      return s.seconds + kGap;
    }
    case InputStep::Turn: {
      auto p = at(s.target);
      if (!p) return 0;
      // The target must be an object here, since its rotation is read just below and watched from
      // then on. Only the press is queued; Poll makes the moves and the release.
      engine::GameObject* o = FindTargetObject(s.target.object, levelRoot_.get());
      script_.Press(t0, f, *p);
      fingerAt_[f] = *p;
      watch_ = {};
      watch_.object = o;
      watch_.lastAngle = o->transform().localRotation;
      return 0;
    }
    case InputStep::Swipe: {
      auto from = at(s.target);
      if (!from) return 0;
      // Down now and up exactly distance ÷ speed later, with a move about every frame between:
      // the input's own times make it the same swipe however the frames fall.
      float seconds = s.distance / s.speed;
      // At 60 frames a second a swipe of 0.1 s gives n = 6: five moves, with the release as the
      // sixth point. With n = 1 there is a press and a release and no move between.
      int n = std::max(1, static_cast<int>(std::lround(seconds / frame_)));
      engine::Vec2 by = s.direction * (s.distance * engine::Camera::MainView().PixelsPerUnit());
      script_.Press(t0, f, *from);
      for (int i = 1; i <= n; ++i) {
        float share = static_cast<float>(i) / static_cast<float>(n);
        if (i < n)
          script_.Move(t0 + seconds * share, f, *from + by * share);
        else
          script_.Release(t0 + seconds, f, *from + by);
      }
      fingerAt_[f] = *from + by;
      return seconds + frame_ + kGap;
    }
    case InputStep::PinchBeside: {
      const int held = s.heldFinger;
      if (!fingerDown_[held]) {
        error_ = fmt::format("{}: finger {} is not held down (a \"press\" step holds it)", s.jsonPath, held);
        return 0;
      }
      // Beside it to the right, or to the left where the screen ends.
      engine::Vec2 c = fingerAt_[held];
      // The larger of start and end distance must fit. With scale 2 the finger ends 480 pixels
      // away, so beside a finger at x = 700 on a window 1000 wide it goes to the left.
      float side =
          c.x + kPinchSpan * std::max(s.scale, 1.f) < static_cast<float>(engine::Screen().width) ? 1.f : -1.f;
      engine::Vec2 start = c + engine::Vec2{side * kPinchSpan, 0},
                   end = c + engine::Vec2{side * kPinchSpan * s.scale, 0};
      float seconds = std::max(s.seconds, kFrame);
      script_.Press(t0, f, start);
      glide(f, start, end, t0 + kTapDown, seconds);
      float up = t0 + kTapDown + seconds + kTapDown;
      script_.Release(up, f, end);
      // The clearing at the top of Begin leaves this kind out, so the flag of the finger lifted
      // here is reset by hand. The held finger stays down.
      fingerDown_[f] = false;
      return up - t0 + kGap;
    }
    case InputStep::Pinch:
    case InputStep::Spread: {
      auto c = at(s.target);
      if (!c) return 0;
      const int g = f + 1;
      const float span =
          s.kind == InputStep::Pinch ? kPinchSpan : kSpreadSpan * engine::Camera::MainView().PixelsPerUnit();
      // Each finger keeps half the span from the centre, so the centre stays put: a Pinch with
      // scale 0.5 goes from 120 to 60 pixels on either side.
      engine::Vec2 half0{span / 2, 0}, half1{span * s.scale / 2, 0};
      script_.Press(t0, f, *c - half0);
      script_.Press(t0, g, *c + half0);
      float seconds = std::max(s.seconds, kFrame);
      glide(f, *c - half0, *c - half1, t0 + kTapDown, seconds);
      glide(g, *c + half0, *c + half1, t0 + kTapDown, seconds);
      float end = t0 + kTapDown + seconds + kTapDown;
      script_.Release(end, f, *c - half1);
      script_.Release(end, g, *c + half1);
      return end - t0 + kGap;
    }
    case InputStep::Fingers: {
      // All places are resolved before the first press, so a missing target fails the step without
      // leaving some fingers down.
      std::vector<engine::Vec2> points;
      for (auto& t : s.fingers) {
        auto p = at(t);
        if (!p) return 0;
        points.push_back(*p);
      }
      float up = t0 + std::max(s.seconds, kFrame);
      for (size_t i = 0; i < points.size(); ++i) {
        int id = f + static_cast<int>(i);
        script_.Press(t0, id, points[i]);
        script_.Release(up, id, points[i]);
        fingerAt_[id] = points[i];
      }
      return up - t0 + kGap;
    }
    case InputStep::Accel:
      if (s.seconds <= 0)
        script_.Accel(t0, s.accel);
      else
        script_.RampAccel(t0, s.seconds, accel_, s.accel);
      // Remembered as the start of the next ramp, which thus continues from the last value asked
      // for.
      accel_ = s.accel;
      return s.seconds;
    case InputStep::Key: {
      float up = t0 + std::max(s.seconds, kFrame);
      script_.Key(t0, s.key, true);
      script_.Key(up, s.key, false);
      return up - t0 + kGap;
    }
    case InputStep::Wait:
      return s.seconds;
    case InputStep::Until:
      watch_ = {};
      return 0;
  }
  return 0;
}

// Returns true when the step is over, be it done or failed; the caller tells the two apart by
// error_.
bool SolutionPlayer::Poll(const InputStep& s, float now) {
  const float elapsed = now - pollStart_;
  if (s.kind == InputStep::Until) {
    // Looked up afresh in each poll, so an object created after the step began is found as well.
    engine::GameObject* o = FindTargetObject(s.target.object, levelRoot_.get());
    bool shown = o && o->activeInHierarchy();
    bool done = false;
    if (s.until == InputStep::Shown) {
      done = shown;
    } else if (s.until == InputStep::Hidden) {
      done = !shown;
    } else if (!shown) {
      watch_.restSince = -1;
    } else {
      engine::Vec3 p = o->transform().position();
      // The first poll has no earlier position to compare with, so it counts as moving and starts
      // the clock. A different object under the same name restarts it too.
      bool still = watch_.object == o && engine::math::Distance(p, watch_.lastPosition) < 1e-3f;
      if (auto* body = o->GetComponent<engine::Rigidbody2D>())
        still = still && body->velocity().Length() < 0.01f && std::fabs(body->angularVelocity()) < 1;
      watch_.object = o;
      watch_.lastPosition = p;
      if (!still) watch_.restSince = now;
      // The object must stay still for 0.1 s in a row, as a body at the top of its arc can be
      // almost still for a moment. Last seen moving at 2.0 s, it is at rest from about 2.1 s.
      done = watch_.restSince >= 0 && now - watch_.restSince >= kRestSeconds - 1e-4f;
    }
    if (done) return true;
    // Tested after done, so a state reached in the very frame the time runs out still counts.
    if (elapsed > s.within) {
      // Indexed by s.until, so the order must match the values of that enum.
      static const char* kStates[] = {"shown", "hidden", "at rest"};
      error_ = fmt::format("{}: \"{}\" was not {} within {} s", s.jsonPath, s.target.object, kStates[s.until],
                           s.within);
      return true;
    }
    return false;
  }

  // Turn: the finger drags on, one move a frame, until the object has turned as far as asked. How far a
  // pixel turns it is learnt from the object itself, so any turning component and window size serve.
  const int f = s.finger;
  engine::GameObject* o = watch_.object.get();
  if (!o) {
    error_ = fmt::format("{}: \"{}\" was destroyed while it was turned", s.jsonPath, s.target.object);
    return true;
  }
  Watch& w = watch_;
  float angle = o->transform().localRotation;
  // Wrapped so that crossing ±180 does not look like almost a full turn: from 179 to −179 is −358,
  // which becomes 2. The differences are summed, so turns beyond 180 degrees work as long as one
  // frame turns less than half a circle.
  float d = Wrap180(angle - w.lastAngle);
  w.lastAngle = angle;
  w.turned += d;
  // The change seen now is the effect of the last move: 4 pixels that turned it by 2 degrees give
  // 0.5 degrees per pixel. If nothing turned and no rate is known yet, the trial move doubles, as
  // in 4, 8, 16, 32, 60.
  if (w.lastPx != 0) {
    if (std::fabs(d) > 1e-3f)
      w.degreesPerPx = d / w.lastPx;
    else if (w.degreesPerPx == 0)
      w.probe = std::min(w.probe * 2, kTurnMaxPx);
  }
  const float remaining = s.degrees - w.turned;
  if (std::fabs(remaining) <= kTurnDone) {
    script_.Release(now, f, fingerAt_[f]);
    stepEnd_ = now + kTapDown + kGap;
    return true;
  }
  if (elapsed > s.seconds + kTurnSlack) {
    error_ = fmt::format("{}: \"{}\" turned {:.1f}° of {}° in {:.1f} s", s.jsonPath, s.target.object, w.turned,
                         s.degrees, elapsed);
    return true;
  }
  // Along a steady ramp over the step's seconds, then straight for what is left.
  float ramp = s.degrees * std::min(1.f, elapsed / std::max(s.seconds, kFrame));
  // The lag behind the ramp, in degrees. For 90 degrees in 1 s the ramp stands at 45 after 0.5 s;
  // with 40 turned, 5 are wanted, or 10 pixels at 0.5 degrees per pixel. What the limit below cuts
  // off remains in the lag and is made up in later frames. A negative rate simply reverses the
  // finger.
  float want = std::fabs(ramp - w.turned) < 0.01f ? 0 : ramp - w.turned;
  float px = w.degreesPerPx != 0 ? want / w.degreesPerPx : (want == 0 ? 0 : w.probe);
  px = std::clamp(px, -kTurnMaxPx, kTurnMaxPx);
  engine::Vec2 next = fingerAt_[f] + (w.alongY ? engine::Vec2{0, px} : engine::Vec2{px, 0});
  const float size = static_cast<float>(w.alongY ? engine::Screen().height : engine::Screen().width);
  if ((w.alongY ? next.y : next.x) < 1 || (w.alongY ? next.y : next.x) > size - 1) {
    // No room left that way: go on up or down (or back across), learning the new axis afresh.
    w.alongY = !w.alongY;
    w.degreesPerPx = 0;
    w.probe = 4;
    // Without this the next poll would divide the change in angle by a move made along the other
    // axis.
    w.lastPx = 0;
    return false;
  }
  w.lastPx = px;
  if (px != 0) {
    fingerAt_[f] = next;
    script_.Move(now, f, next);
  }
  return false;
}

// Returns an empty string when the play went as expected, otherwise the first problem: an error
// while playing, then wrong counts, then a report in the wrong place.
std::string SolutionPlayer::Judge() const {
  if (!error_.empty()) return error_;
  int completed = 0, wrong = 0;
  for (auto& r : reports_) (r.completed ? completed : wrong)++;
  const Expectation& e = play_.expect;
  auto counts = [](int c, int w, bool orMore) {
    return fmt::format("{}{} completion{} and {} wrong answer{}", c, orMore ? " or more" : "", c == 1 ? "" : "s",
                       w, w == 1 ? "" : "s");
  };
  // Only completions may exceed the expected number, and only with completedAtLeast; wrong answers
  // must match exactly.
  bool countsRight =
      (e.completedAtLeast ? completed >= e.completed : completed == e.completed) && wrong == e.wrong;
  if (!countsRight)
    return fmt::format("{} raised {}, expected {}", play_.name, counts(completed, wrong, false),
                       counts(e.completed, e.wrong, e.completedAtLeast));
  for (size_t i = 0; i < reports_.size(); ++i) {
    const Report& r = reports_[i];
    // Reports are matched in the order they came. Those beyond the end of atEach use the common
    // place: with two entries, the third report is compared with e.at.
    const Place& place = i < e.atEach.size() ? e.atEach[i] : e.at;
    engine::Vec3 want = place.at == Place::Origin    ? engine::Vec3{}
                        : place.at == Place::Pointer ? r.pointer
                                                     : place.point;
    if (!Near(r.at, want))
      return fmt::format("{}: report {} ({}) at {}, expected {}", play_.name, i + 1,
                         r.completed ? "completion" : "wrong answer", Show(r.at), Show(want));
  }
  return {};
}

}  // namespace game::autoplay
