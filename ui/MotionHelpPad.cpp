/*
 * Turns presses on a small pad into simulated phone motion and a simulated extra finger. The pose
 * and shake operations only set fields, while the finger operation arms, cancels or releases.
 * Update then works from those fields each frame: it decides whether the pad shows, watches for
 * the tap that pins the finger, and passes the acceleration to the shared engine input. A level
 * change, a hidden pad, a disabled component and a repeated finger press all release the finger
 * through Lift.
 */
#include "ui/MotionHelpPad.h"

#include "core/LevelManager.h"
#include "core/LevelTrick.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/content/Registry.h"
#include "engine/input/EmulatedMotion.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "settings/MotionHelpSwitch.h"

namespace game {

// Each link may be missing: no manager, no current level or no LevelTrick on its root all give
// false.
bool MotionHelpPad::Needed() const {
  LevelManager* lm = LevelManager::Instance();
  engine::GameObject* level = lm ? lm->currLevelObj.get() : nullptr;
  auto* trick = level ? level->GetComponent<LevelTrick>() : nullptr;
  return trick && (trick->motion || trick->secondFinger);
}

void MotionHelpPad::Update() {
  LevelManager* lm = LevelManager::Instance();
  engine::GameObject* level = lm ? lm->currLevelObj.get() : nullptr;
  bool levelChanged = level != level_.get();
  if (levelChanged) {
    // A new level starts upright, with no finger pinned.
    level_ = level;
    // Judged once per level object, so a LevelTrick changed during the level is not noticed until
    // the next one.
    needed_ = Needed();
    pose_ = Pose::Upright;
    shakeLeft_ = 0;
    armed_ = false;
    Lift();
  }
  // The switch is read a few times a second, not every frame: it changes only in the settings.
  if (levelChanged || engine::Time().unscaledTime >= nextRead_) {
    enabled_ = MotionHelpSwitch::Enabled();
    // Unscaled time keeps the reads going while game time stands still. A read at 10.00 s allows
    // the next from 10.25 s, unless a level change forces one sooner.
    nextRead_ = engine::Time().unscaledTime + 0.25f;
  }
  bool show = needed_ && enabled_;
  if (engine::GameObject* p = pad.get(); p && p->activeSelf() != show) p->SetActive(show);
  if (!show) {
    armed_ = false;
    Lift();
  }

  // The pinned finger: the next tap on the picture after the button was pressed puts it down there.
  auto& input = engine::Input();
  if (armed_) {
    for (const engine::Touch& t : input.touches) {
      // Only the first free finger is followed. Claimed touches are passed over, and so is the
      // pad's own finger, which must not pin itself.
      if (armingFinger_ < 0 && t.phase == engine::TouchPhase::Began && !input.IsClaimed(t.fingerId) &&
          t.fingerId != kPinnedFinger) {
        armingFinger_ = t.fingerId;
        armingAt_ = t.position;
      } else if (t.fingerId == armingFinger_ && (t.phase == engine::TouchPhase::Ended)) {
        armed_ = false;
        armingFinger_ = -1;
        pinned_ = true;
        // The finger is pinned where the tap ends, so a player can slide to the spot before
        // letting go.
        pinnedAt_ = t.position;
        input.FingerDown(kPinnedFinger, pinnedAt_);
        PlaceMarker(pinnedAt_);
      }
    }
  }
  if (engine::GameObject* m = armedMark.get(); m && m->activeSelf() != armed_) m->SetActive(armed_);

  // The motion, while there is some to report (and once more to settle upright).
  engine::Vec3 g = engine::InputState::kUpright;
  switch (pose_) {
    case Pose::Upright:
      break;
    case Pose::Left:
      g = engine::motion::Tilted(-1, 0);
      break;
    case Pose::Right:
      g = engine::motion::Tilted(1, 0);
      break;
    case Pose::UpsideDown:
      g = engine::motion::kUpsideDown;
      break;
  }
  if (shakeLeft_ > 0) {
    shakeLeft_ -= engine::Time().deltaTime;
    shakeClock_ += engine::Time().deltaTime;
    // The jolt is added to the pose's vector, so a shake pressed while tilted plays around that
    // tilt.
    g = g + engine::motion::ShakeJolt(shakeClock_);
  }
  bool moving = pose_ != Pose::Upright || shakeLeft_ > 0;
  if (moving || moving_) input.SetAcceleration(g);
  moving_ = moving;
}

void MotionHelpPad::OnDisable() { Lift(); }

void MotionHelpPad::Lift() {
  // The flag makes repeated calls harmless: Update calls this every frame the pad is hidden, but
  // the finger goes up once.
  if (pinned_) engine::Input().FingerUp(kPinnedFinger, pinnedAt_);
  pinned_ = false;
  armingFinger_ = -1;
  if (engine::GameObject* m = pinMarker.get(); m && m->activeSelf()) m->SetActive(false);
}

void MotionHelpPad::PlaceMarker(engine::Vec2 screen) {
  engine::GameObject* m = pinMarker.get();
  if (!m) return;
  m->SetActive(true);
  // The marker's parent covers the screen with its pivot in the middle: its frame is the canvas's.
  const engine::UiNode* parent = m->parentObject() ? engine::UiModule::Get().Find(m->parentObject()) : nullptr;
  if (auto* rt = m->GetComponent<engine::RectTransform>(); rt && parent)
    rt->anchoredPosition = parent->ScreenToLocal(screen);
}

// A press during a shake restarts it at full length; the times do not add up.
void MotionHelpPad::Shake() {
  shakeLeft_ = engine::motion::kShakeSeconds;
  shakeClock_ = 0;
}

void MotionHelpPad::TurnOver() { SetPose(Pose::UpsideDown); }
// Left pressed twice returns to upright, while Left then Right goes straight to Right.
void MotionHelpPad::TiltLeft() { SetPose(Pose::Left); }
void MotionHelpPad::TiltRight() { SetPose(Pose::Right); }

// Successive presses with a tap between them go from idle to armed, then from pinned to idle. A
// press while still armed just cancels.
void MotionHelpPad::SecondFinger() {
  if (pinned_ || armed_) {
    armed_ = false;
    Lift();
  } else {
    armed_ = true;
  }
}

MF_REGISTER(MotionHelpPad) {
  r.field("pad", &MotionHelpPad::pad);
  r.field("pinMarker", &MotionHelpPad::pinMarker);
  r.field("armedMark", &MotionHelpPad::armedMark);
  r.op("Shake", &MotionHelpPad::Shake);
  r.op("TurnOver", &MotionHelpPad::TurnOver);
  r.op("TiltLeft", &MotionHelpPad::TiltLeft);
  r.op("TiltRight", &MotionHelpPad::TiltRight);
  r.op("SecondFinger", &MotionHelpPad::SecondFinger);
}

}  // namespace game
