/*
 * Runs a three-state mosquito from Update: first the state's own work (filling the blood bar or
 * counting towards the next hop), then the finger, which either builds up to an attack or releases
 * the mosquito into free flight. The step from Attack to Bloodsucking comes from outside Update,
 * through the collision relay. Fly and QuickFly both go to nextPos through FlyOver, so nextPos has
 * to be set before either is called. Once killed is set, Update does no more than hide the bar.
 */
#include "levels/moving/KillMosquito.h"

#include <algorithm>

#include "core/CollisionTrigger.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Registry.h"
#include "engine/input/Input.h"
#include "engine/time/Random.h"
#include "feedback/SpriteAnimator.h"
#include "levels/common/LevelScript.h"

namespace game {

namespace {

// Does nothing when the parent is unset or has no child of that name.
void ShowChild(const engine::Ref<engine::GameObject>& parent, const char* name, bool shown) {
  if (!parent) return;
  if (engine::Transform* child = parent->transform().Find(name)) child->gameObject()->SetActive(shown);
}

// Local coordinates, because the flight tween moves the local position; a missing marker counts as
// 0.
float LocalX(const engine::Ref<engine::GameObject>& o) { return o ? o->transform().localPosition.x : 0; }
float LocalY(const engine::Ref<engine::GameObject>& o) { return o ? o->transform().localPosition.y : 0; }

}  // namespace

const char* StateName(KillMosquito::MosquitoState state) {
  switch (state) {
    case KillMosquito::MosquitoState::FreeFly:
      return "FreeFly";
    case KillMosquito::MosquitoState::Attack:
      return "Attack";
    case KillMosquito::MosquitoState::Bloodsucking:
      return "Bloodsucking";
  }
  // Reached only by a value outside the enum, since each state returns above.
  return "?";
}

void KillMosquito::Start() {
  CollisionTrigger::OnEnter.Add(this, &KillMosquito::HandleTrigger);
  if (mosquito) currPos = mosquito->transform().position();
  if (bloodBar)
    if (engine::Transform* fill = bloodBar->transform().Find("Bar")) bar = fill->gameObject();
}

// Pairs with the Add in Start: the event does not belong to this object, so a handler left on it
// could be called for a component that is no longer active.
void KillMosquito::OnDisable() { CollisionTrigger::OnEnter.Remove(this, &KillMosquito::HandleTrigger); }

void KillMosquito::Update() {
  if (killed) {
    // Needed even though KillIt hides the bar: when K kills, the Bloodsucking case below still
    // runs in that frame and shows it again.
    level::Show(bloodBar, false);
    return;
  }
  if (engine::Input().GetMouseButtonDown(0)) {
    engine::log::Info("Pointer down: the bait is out");
    isHandTouchting = true;
  }
  if (engine::Input().GetMouseButtonUp(0)) isHandTouchting = false;
  if (engine::Input().GetKeyDown(engine::KeyCode::K) && mosquitoState == MosquitoState::Bloodsucking) KillIt();

  float dt = engine::Time().deltaTime;
  switch (mosquitoState) {
    case MosquitoState::Bloodsucking:
      engine::log::Info("MosquitoState.Bloodsucking");
      level::Show(bloodBar, true);
      if (bar) {
        engine::Vec2& scale = bar->transform().localScale;
        // Clamped to 0 … 1: at speed 1 an empty bar is full after 1 s, and a step of 0.1 from 0.95
        // stops at 1 instead of reaching 1.05.
        scale = {std::min(1.f, std::max(0.f, scale.x + dt * suckBloodSpeed)), 1};
      }
      break;
    case MosquitoState::FreeFly:
      // Time counts only in free flight, so an attack or a meal puts the next hop off.
      _timer += dt;
      if (_timer >= noFlyDelay) {
        _timer = 0;
        GetRandomNextPosition();
        Fly();
      }
      break;
    case MosquitoState::Attack:
      break;
  }
  engine::log::Info("MosquitoState   {}", StateName(mosquitoState));

  if (isHandTouchting) {
    // While it sucks, the bait and the flight target stay put, so moving the finger no longer
    // drags the mosquito along.
    if (mosquitoState == MosquitoState::Bloodsucking) return;
    _timer2 += dt;
    if (_timer2 >= timeForAttractMosquito) {
      // Every frame from here on while the finger stays down: the mosquito keeps homing on it.
      mosquitoState = MosquitoState::Attack;
      engine::Vec3 finger = level::PointerPosition();
      nextPos = {finger.x, finger.y, currPos.z};
      if (virtualFinger) virtualFinger->transform().SetPosition(nextPos);
      QuickFly();
    }
  } else if (mosquitoState == MosquitoState::Bloodsucking) {
    // Scheduled on every such frame: the first release comes 1 s after the lift.
    level::Delay(this, 1, [this] { Release(); });
  } else {
    // Runs on every frame without a finger, which also clears the hold time: two presses of 1.5 s
    // each do not add up to the 2 s needed.
    Release();
  }
}

// Puts back everything the attack and the meal changed: state, hold time, wing beat and blood bar.
// The hop timer is left alone and goes on from where it stood.
void KillMosquito::Release() {
  mosquitoState = MosquitoState::FreeFly;
  _timer2 = 0;
  if (animator) animator->enable = true;
  level::Show(bloodBar, false);
  if (bar) bar->transform().localScale = {0, 1};
}

// The order of the two objects matters: the bait has to come first and the detector second.
void KillMosquito::HandleTrigger(engine::GameObject* first, engine::GameObject* second) {
  if (!first || !second || first->name != "virtualFinger" || second->name != "detector") return;
  // A mosquito that merely crosses the bait in free flight does not settle; only one that was
  // lured does.
  if (mosquitoState != MosquitoState::Attack) return;
  mosquitoState = MosquitoState::Bloodsucking;
  if (animator) animator->enable = false;
}

void KillMosquito::OnTapOnMosquito() {
  if (killed) return;  // the dead mosquito neither dies twice nor darts away
  switch (mosquitoState) {
    case MosquitoState::Bloodsucking:
      KillIt();
      break;
    // A tap in free flight scares it to a new random spot; clearing the timer gives it a full
    // noFlyDelay there before the next hop.
    case MosquitoState::FreeFly:
      GetRandomNextPosition();
      QuickFly();
      _timer = 0;
      break;
    // A tap during the dart has no effect: it can be neither killed nor scared off yet.
    case MosquitoState::Attack:
      break;
  }
}

void KillMosquito::KillIt() {
  // Both the tap and the K key lead here, and the guard keeps the success report from being
  // scheduled twice.
  if (killed) return;
  ShowChild(mosquito, "body", false);
  ShowChild(mosquito, "died", true);
  killed = true;
  level::Show(bloodBar, false);
  level::Delay(this, 2, [] { level::ReportCompleted(level::kOrigin); });
}

void KillMosquito::GetRandomNextPosition() {
  nextPos = {engine::Random::Range(LocalX(leftBorder), LocalX(rightBorder)),
             engine::Random::Range(LocalY(topBorder), LocalY(bottomBorder)), 0};
}

void KillMosquito::Fly() { FlyOver(0.5f); }

void KillMosquito::QuickFly() { FlyOver(0.1f); }

// The flip is set before the check for a running flight, so it is renewed on each call. With a
// start x of 2 and a target x of 5 the difference is 3, so the picture is mirrored to face right;
// an equal x leaves it facing left.
void KillMosquito::FlyOver(float seconds) {
  if (!mosquito) return;
  // Faces the way it flies, judged from where it was at the start (the picture faces left).
  mosquito->transform().localScale = nextPos.x - currPos.x > 0 ? engine::Vec2{-1, 1} : engine::Vec2{1, 1};
  // The bait asks for a dart every frame; one already under way to the same spot goes on, so the
  // dart takes its 0.1 s instead of starting over and crawling.
  if (flight_.active() && flightTarget_ == nextPos) return;
  // The old flight has to end first, or two tweens would pull the same object towards different
  // spots.
  flight_.Kill();
  flight_ = engine::Tween::LocalMove(mosquito.get(), nextPos, seconds, engine::Ease::Smooth);
  flightTarget_ = nextPos;
}

MF_REGISTER(KillMosquito) {
  r.field("mosquito", &KillMosquito::mosquito);
  r.field("animator", &KillMosquito::animator);
  r.field("virtualFinger", &KillMosquito::virtualFinger);
  r.field("bloodBar", &KillMosquito::bloodBar);
  r.field("leftBorder", &KillMosquito::leftBorder);
  r.field("rightBorder", &KillMosquito::rightBorder);
  r.field("topBorder", &KillMosquito::topBorder);
  r.field("bottomBorder", &KillMosquito::bottomBorder);
  r.op("OnTapOnMosquito", &KillMosquito::OnTapOnMosquito);
}

}  // namespace game
