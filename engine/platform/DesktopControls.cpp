/*
 * Turns mouse, wheel and touch events into fingers on input_, and held keys into an acceleration.
 * All pointer sources draw their ids from down_, so a mouse finger and a touch can't share one.
 * Events reach input_ at once, while Update has to run regularly to lift the wheel's fingers, ease
 * the tilt and play the shake. CollectDraws shows the tilted phone and the help panel.
 */
#include "engine/platform/DesktopControls.h"

#include <cmath>

#include "engine/base/Math.h"
#include "engine/input/EmulatedMotion.h"

namespace engine {

namespace {
constexpr Vec3 kUpright = InputState::kUpright;
// The help's text: the game's phrase when it has one, else this.
constexpr const char* kHelpEnglish =
    "<size=64><b>Desktop controls</b></size>\n\n"
    "<b>Left button</b>  one finger\n"
    "<b>Shift + click</b>  pin another finger (held until Shift is released)\n"
    "<b>Ctrl + drag</b> or <b>wheel</b>  pinch about the centre\n"
    "<b>Arrow keys</b>  tilt the phone\n"
    "<b>Page Down</b>  turn it upside down\n"
    "<b>Space</b>  shake it\n"
    "<b>Escape</b>  back\n"
    "<b>F11</b>  full screen\n"
    "<b>F1</b>  show or hide this help";
// Seconds without a notch before the wheel's two fingers lift, so that notches in quick succession
// form a single pinch.
constexpr float kWheelLinger = 0.3f;
}  // namespace

// Gives the lowest id not in down_: with 0 and 2 down it returns 1. Nothing is reserved, so Down
// must follow before the next FreeId, or two fingers would get the same id.
int DesktopControls::FreeId() const {
  int id = 0;
  while (down_.count(id)) ++id;
  return id;
}

void DesktopControls::Down(int id, Vec2 p) {
  down_.insert(id);
  positions_[id] = p;
  input_.FingerDown(id, p);
}

// An id that is no longer down is ignored, so a finger is lifted only once. The point is passed by
// value, which lets callers hand in positions_[id] although that entry is erased here.
void DesktopControls::Up(int id, Vec2 p) {
  if (!down_.erase(id)) return;
  pinned_.erase(id);
  positions_.erase(id);
  input_.FingerUp(id, p);
}

// One button drag runs at a time, and Ctrl wins over Shift.
void DesktopControls::MouseDown(Vec2 p, bool shift, bool ctrl, Vec2 viewCenter) {
  if (drag_ != Drag::None) return;
  if (ctrl) {
    center_ = viewCenter;
    drag_ = Drag::Pinch;
    dragId_ = FreeId();
    Down(dragId_, p);
    pinchId_ = FreeId();
    // The second finger mirrors the first through the centre: with the centre at (540, 960), a
    // press at (700, 1000) puts it at (380, 920).
    Down(pinchId_, center_ * 2 - p);
    return;
  }
  drag_ = shift ? Drag::Pinned : Drag::Finger;
  dragId_ = FreeId();
  Down(dragId_, p);
  if (shift) pinned_.insert(dragId_);
}

void DesktopControls::MouseMove(Vec2 p) {
  if (drag_ == Drag::None || !down_.count(dragId_)) return;
  positions_[dragId_] = p;
  input_.FingerMove(dragId_, p);
  if (drag_ == Drag::Pinch && down_.count(pinchId_)) {
    Vec2 mirror = center_ * 2 - p;
    positions_[pinchId_] = mirror;
    input_.FingerMove(pinchId_, mirror);
  }
}

void DesktopControls::MouseUp(Vec2 p) {
  switch (drag_) {
    case Drag::None:
      return;
    case Drag::Finger:
      Up(dragId_, p);
      break;
    case Drag::Pinned:
      break;  // stays down until Shift is released
    case Drag::Pinch:
      Up(dragId_, p);
      Up(pinchId_, center_ * 2 - p);
      break;
  }
  drag_ = Drag::None;
  dragId_ = pinchId_ = -1;
}

void DesktopControls::ShiftReleased() {
  // Works on a copy because Up and the branch below erase from pinned_ during the loop.
  std::set<int> pins = pinned_;
  for (int id : pins) {
    if (drag_ == Drag::Pinned && id == dragId_) {
      // The button is still held: the finger carries on as an ordinary one.
      pinned_.erase(id);
      drag_ = Drag::Finger;
      continue;
    }
    Up(id, positions_[id]);
  }
}

// Positive notches spread the fingers and negative ones close them. The centre is fixed when the
// pinch starts. Notches during a Ctrl drag are dropped, as that is already a pinch.
void DesktopControls::Wheel(float notches, Vec2 viewCenter) {
  if (notches == 0 || drag_ == Drag::Pinch) return;
  float unit = viewCenter.y / 960.f;  // the 1080 × 1920 reference's pixels
  if (wheelA_ < 0) {
    wheelCenter_ = viewCenter;
    wheelGap_ = 200 * unit;
    wheelA_ = FreeId();
    Down(wheelA_, wheelCenter_ + Vec2{-wheelGap_, 0});
    wheelB_ = FreeId();
    Down(wheelB_, wheelCenter_ + Vec2{wheelGap_, 0});
  }
  // The gap runs from the centre to each finger. In a view 1920 high the unit is 1, so the first
  // notch takes it from 200 to 240 and the fingers from 400 to 480 apart. The lower limit keeps
  // them from meeting or crossing.
  wheelGap_ = std::clamp(wheelGap_ + notches * 40 * unit, 20 * unit, 520 * unit);
  Vec2 a = wheelCenter_ + Vec2{-wheelGap_, 0}, b = wheelCenter_ + Vec2{wheelGap_, 0};
  positions_[wheelA_] = a;
  positions_[wheelB_] = b;
  input_.FingerMove(wheelA_, a);
  input_.FingerMove(wheelB_, b);
  wheelIdle_ = 0;
}

// Finger numbers are keyed together with their device, so equal numbers on two devices stay apart.
// A repeated down returns the existing id and sends nothing to input_.
int DesktopControls::TouchDown(long long device, long long finger, Vec2 p) {
  auto key = std::make_pair(device, finger);
  if (auto it = touches_.find(key); it != touches_.end()) return it->second;
  int id = FreeId();
  touches_[key] = id;
  Down(id, p);
  return id;
}

void DesktopControls::TouchMove(long long device, long long finger, Vec2 p) {
  auto it = touches_.find({device, finger});
  if (it == touches_.end()) return;
  positions_[it->second] = p;
  input_.FingerMove(it->second, p);
}

void DesktopControls::TouchUp(long long device, long long finger, Vec2 p) {
  auto it = touches_.find({device, finger});
  if (it == touches_.end()) return;
  Up(it->second, p);
  touches_.erase(it);
}

// Lifts each finger where it was last seen. With the drag and touches forgotten, a late MouseUp,
// TouchMove or TouchUp finds nothing to act on. Motion keys and a running shake are left alone.
void DesktopControls::CancelAll() {
  std::set<int> all = down_;
  for (int id : all) Up(id, positions_[id]);
  touches_.clear();
  drag_ = Drag::None;
  dragId_ = pinchId_ = wheelA_ = wheelB_ = -1;
}

void DesktopControls::SetMotionKey(MotionKey k, bool down) { keys_[static_cast<int>(k)] = down; }

// A call during a shake restarts it from the beginning instead of adding to it.
void DesktopControls::Shake() {
  shakeLeft_ = motion::kShakeSeconds;
  shakeClock_ = 0;
}

// Upside down overrides the arrows, and opposite arrows held together cancel out.
Vec3 DesktopControls::TiltTarget() const {
  auto held = [&](MotionKey k) { return keys_[static_cast<int>(k)]; };
  if (held(MotionKey::UpsideDown)) return motion::kUpsideDown;
  float x = (held(MotionKey::Right) ? 1.f : 0.f) - (held(MotionKey::Left) ? 1.f : 0.f);
  float z = (held(MotionKey::Down) ? 1.f : 0.f) - (held(MotionKey::Up) ? 1.f : 0.f);
  return motion::Tilted(x, z);
}

bool DesktopControls::upright() const { return (tilt_ - kUpright).Length() < 0.05f && shakeLeft_ <= 0; }

void DesktopControls::Update(float dt) {
  if (wheelA_ >= 0) {
    wheelIdle_ += dt;
    if (wheelIdle_ >= kWheelLinger) {
      Up(wheelA_, positions_[wheelA_]);
      Up(wheelB_, positions_[wheelB_]);
      wheelA_ = wheelB_ = -1;
    }
  }

  Vec3 target = TiltTarget();
  // Covers a share of the remaining way: 0.2 of it for a dt of 0.02. The cap at 1 stops a long
  // frame from overshooting the target.
  float k = std::min(1.f, dt * 10.f);
  tilt_ = tilt_ + (target - tilt_) * k;
  // Easing by shares only creeps closer, so the last bit is snapped.
  if ((tilt_ - target).Length() < 0.002f) tilt_ = target;

  Vec3 jolt;
  if (shakeLeft_ > 0) {
    shakeLeft_ -= dt;
    shakeClock_ += dt;
    jolt = motion::ShakeJolt(shakeClock_);
  }
  // Only while there is motion to report (and once more to settle upright): other sources, such as
  // a replayed solution, may set the acceleration too.
  bool emulating = !upright() || target != kUpright;
  // The emulated tilt takes precedence over a real sensor; the sensor's value is used again once
  // the keys are released and the tilt is nearly upright.
  if (emulating || hasSensor_) {
    input_.SetAcceleration((hasSensor_ && !emulating ? sensor_ : tilt_) + jolt);
    reported_ = true;
  } else if (reported_) {
    input_.SetAcceleration(kUpright);
    // Cleared so that later idle updates don't overwrite an acceleration set elsewhere.
    reported_ = false;
  }
}

// ---- drawing ------------------------------------------------------------------------------------

void DesktopControls::CollectDraws(DrawList& list) {
  // Sizes below are in pixels of a view 1920 high; at a height of 960, u is 0.5.
  float u = static_cast<float>(Screen().height) / 1920.f;
  float w = static_cast<float>(Screen().width), h = static_cast<float>(Screen().height);
  if (!upright()) {
    // The phone as seen from the front: turned by the roll, squashed as its face tips away.
    Vec3 a = tilt_;
    // An acceleration of (0, -1, 0) gives a roll of 0, and (1, 0, 0) gives 90, drawn as -90.
    float roll = std::atan2(a.x, -a.y) * math::kRad2Deg;
    // The share of the vector lying in the screen plane: (0, -0.6, -0.8) gives 0.6. The lower
    // bound avoids dividing by zero.
    float facing = std::sqrt(a.x * a.x + a.y * a.y) / std::max(a.Length(), 1e-4f);
    Vec2 c{w - 90 * u, h - 120 * u};
    DrawCommand backing;
    backing.kind = DrawKind::Shape;
    backing.shape = ShapeKind::Ellipse;
    backing.center = c;
    backing.size = {150 * u, 150 * u};
    backing.color = {1, 1, 1, 0.8f};
    backing.outlineWidth = 3 * u;
    backing.outlineColor = {0.2f, 0.2f, 0.25f, 0.8f};
    list.commands.push_back(backing);
    DrawCommand body;
    body.kind = DrawKind::Shape;
    body.shape = ShapeKind::RoundedRect;
    body.center = c;
    // The floor of 0.25 keeps a phone lying flat visible as a strip 25 units high.
    body.size = {56 * u, 100 * u * std::max(facing, 0.25f)};
    body.rotation = -roll;
    body.cornerRadius = 10 * u;
    body.color = {0.15f, 0.15f, 0.2f, 1};
    list.commands.push_back(body);
    DrawCommand screen = body;
    screen.size = {44 * u, 74 * u * std::max(facing, 0.25f)};
    screen.cornerRadius = 4 * u;
    screen.color = {0.55f, 0.8f, 1, 1};
    list.commands.push_back(screen);
    DrawCommand top = body;  // a notch marks the top edge
    top.shape = ShapeKind::Ellipse;
    top.size = {10 * u, 10 * u};
    top.color = {1, 1, 1, 1};
    // The offset is squashed and turned like the body, so the notch stays at the phone's top edge
    // at any tilt.
    top.center = c + math::Rotate({0, 42 * u * std::max(facing, 0.25f)}, -roll);
    list.commands.push_back(top);
  }
  if (helpVisible) {
    // A panel in the middle of the view, in the player's language when the game has the phrase.
    DrawCommand shade;
    shade.kind = DrawKind::Shape;
    shade.center = {w / 2, h / 2};
    shade.size = {w, h};
    shade.color = {0, 0, 0, 0.55f};
    list.commands.push_back(shade);
    DrawCommand box = shade;
    box.shape = ShapeKind::RoundedRect;
    // At 1080 × 1920 the box is 1000 × 1250, and the text inside it 880 × 1130.
    box.size = {w - 80 * u, std::min(h - 260 * u, 1250 * u)};
    box.cornerRadius = 48 * u;
    box.color = {1, 0.98f, 0.94f, 1};
    box.outlineWidth = 6 * u;
    box.outlineColor = {0.85f, 0.8f, 0.72f, 1};
    list.commands.push_back(box);
    DrawCommand text;
    text.kind = DrawKind::Text;
    text.center = box.center;
    text.size = box.size - Vec2{120 * u, 120 * u};
    text.fontSize = 46 * u;
    text.minFontSize = 30 * u;
    text.color = {0.23f, 0.23f, 0.23f, 1};
    text.halign = HAlign::Left;
    text.wrap = true;
    text.rich = true;
    // The size of 64 written inside the English help isn't multiplied by u as fontSize is, so the
    // scale is handed over separately.
    text.markupScale = u;
    text.text = helpText ? helpText() : "";
    if (text.text.empty()) text.text = kHelpEnglish;
    list.commands.push_back(text);
  }
}

}  // namespace engine
