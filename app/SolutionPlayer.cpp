#include "app/SolutionPlayer.h"

#include <fmt/format.h>
#include <cmath>

#include "core/LevelEvents.h"
#include "engine/Engine.h"
#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game::autoplay {

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr float kTapDown = 0.05f;  // a finger stays down this long in a tap
constexpr float kGap = 0.1f;       // pause after a touch step, so presses stay apart
constexpr float kPinchSpan = 240;  // pixels between the two fingers of a pinch at its start
constexpr float kTolerance = 1e-3f;

engine::GameObject* FindByName(engine::GameObject* o, const std::string& name, bool activeOnly) {
  if (activeOnly && !o->activeInHierarchy()) return nullptr;
  if (o->name == name) return o;
  for (auto& c : o->children())
    if (auto* f = FindByName(c.get(), name, activeOnly)) return f;
  return nullptr;
}

// Where a UI object is drawn (from the last layout pass), or nothing for a world object.
std::optional<engine::Vec2> UiScreenCenter(engine::GameObject* o) {
  auto* rect = o->GetComponent<engine::RectTransform>();
  if (!rect) return std::nullopt;
  return rect->ScreenCenter();
}

bool Near(engine::Vec3 a, engine::Vec3 b) {
  return engine::math::Distance(a, b) <= kTolerance;
}

std::string Show(engine::Vec3 v) {
  return fmt::format("({:.3f}, {:.3f}, {:.3f})", v.x, v.y, v.z);
}

}  // namespace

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

std::optional<engine::Vec2> ScreenPoint(const Target& target, engine::GameObject* levelRoot,
                                        std::string& err) {
  engine::CameraView view = engine::Camera::MainView();
  switch (target.kind) {
    case Target::World:
      return view.WorldToScreen(target.point);
    case Target::Viewport:
      return engine::Vec2{target.point.x * static_cast<float>(engine::Screen.width),
                          target.point.y * static_cast<float>(engine::Screen.height)};
    case Target::Object:
      break;
  }
  engine::GameObject* o = FindTargetObject(target.object, levelRoot);
  if (!o) {
    err = "no active object \"" + target.object + "\" in the level or the scene";
    return std::nullopt;
  }
  if (auto ui = UiScreenCenter(o)) return *ui + target.offset * view.PixelsPerUnit();
  return view.WorldToScreen(o->transform().position().xy() + target.offset);
}

SolutionPlayer::SolutionPlayer(const Play& play, engine::Ref<engine::GameObject> levelRoot)
    : play_(play), levelRoot_(levelRoot) {
  for (auto& f : fingerAt_) f = {engine::Screen.width * 0.5f, engine::Screen.height * 0.5f};
  LevelEvents::OnAnswerWrong.Add(this, [this](engine::Vec3 at) { OnReport(false, at); });
  LevelEvents::OnCompletedLevel.Add(this, [this](engine::Vec3 at) { OnReport(true, at); });
}

SolutionPlayer::~SolutionPlayer() {
  LevelEvents::OnAnswerWrong.Remove(this);
  LevelEvents::OnCompletedLevel.Remove(this);
}

void SolutionPlayer::OnReport(bool completed, engine::Vec3 at) {
  engine::Vec2 p = engine::Camera::MainView().ScreenToWorld(engine::Input.mousePosition());
  reports_.push_back({completed, at, {p.x, p.y, 0}});
}

bool SolutionPlayer::finished() const {
  return !error_.empty() ||
         (next_ >= play_.steps.size() && script_.finished() && lastFeed_ >= stepEnd_ - 1e-4f);
}

void SolutionPlayer::BeforeFrame(float frameStart, float frameEnd, engine::InputState& input) {
  if (error_.empty() && next_ < play_.steps.size() && frameStart >= stepEnd_ - 1e-4f) {
    if (next_ == 0) accel_ = input.acceleration;
    float length = Begin(play_.steps[next_], frameStart);
    ++next_;
    stepEnd_ = frameStart + std::max(length, kFrame);
  }
  script_.Feed(frameEnd, input);
  lastFeed_ = frameEnd;
}

float SolutionPlayer::Begin(const InputStep& s, float t0) {
  std::string err;
  auto at = [&](const Target& t) -> std::optional<engine::Vec2> {
    auto p = ScreenPoint(t, levelRoot_.get(), err);
    if (!p) error_ = fmt::format("{}: {}", s.jsonPath, err);
    return p;
  };
  // Finger positions along a straight line, one move per frame, ending exactly at `to`.
  auto glide = [&](int finger, engine::Vec2 from, engine::Vec2 to, float start, float seconds) {
    int n = std::max(1, static_cast<int>(std::ceil(seconds / kFrame)));
    for (int i = 1; i <= n; ++i)
      script_.Move(start + seconds * static_cast<float>(i) / static_cast<float>(n), finger,
                   engine::math::Lerp(from, to, static_cast<float>(i) / static_cast<float>(n)));
    fingerAt_[finger] = to;
  };
  const int f = s.finger;
  switch (s.kind) {
    case InputStep::Tap: {
      auto p = at(s.target);
      if (!p) return 0;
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
        to = *from + s.by * engine::Camera::MainView().PixelsPerUnit();
      } else {
        auto q = at(s.to);
        if (!q) return 0;
        to = *q;
      }
      script_.Press(t0, f, *from);
      glide(f, *from, to, t0 + kTapDown, std::max(s.seconds, kFrame));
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
    case InputStep::Pinch: {
      auto c = at(s.target);
      if (!c) return 0;
      const int g = f + 1;
      engine::Vec2 half0{kPinchSpan / 2, 0}, half1{kPinchSpan * s.scale / 2, 0};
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
  }
  return 0;
}

std::string SolutionPlayer::Judge() const {
  if (!error_.empty()) return error_;
  int completed = 0, wrong = 0;
  for (auto& r : reports_) (r.completed ? completed : wrong)++;
  const Expectation& e = play_.expect;
  auto counts = [](int c, int w) {
    return fmt::format("{} completion{} and {} wrong answer{}", c, c == 1 ? "" : "s", w, w == 1 ? "" : "s");
  };
  if (completed != e.completed || wrong != e.wrong)
    return fmt::format("{} raised {}, expected {}", play_.name, counts(completed, wrong),
                       counts(e.completed, e.wrong));
  for (auto& r : reports_) {
    engine::Vec3 want = e.at == Expectation::Origin    ? engine::Vec3{}
                        : e.at == Expectation::Pointer ? r.pointer
                                                       : e.point;
    if (!Near(r.at, want))
      return fmt::format("{}: {} reported at {}, expected {}", play_.name,
                         r.completed ? "completion" : "wrong answer", Show(r.at), Show(want));
  }
  return {};
}

}  // namespace game::autoplay
