/*
 * Opens the scissors by a two-finger spread or a key, then lights the lamp when the open blade
 * enters the tape. Update adds up the finger movement in scale, the touch handlers record whether
 * the scissors are held, and CheckTriggerEnter acts only once they are open.
 */
#include "levels/trigger/MakeLampWork.h"

#include "core/CollisionTrigger.h"
#include "engine/content/Registry.h"
#include "engine/input/Input.h"
#include "levels/common/LevelScript.h"
#include "levels/trigger/Named.h"

namespace game {

using engine::Input;

void MakeLampWork::Start() { CollisionTrigger::OnEnter.Add(this, &MakeLampWork::CheckTriggerEnter); }

void MakeLampWork::OnDisable() { CollisionTrigger::OnEnter.Remove(this, &MakeLampWork::CheckTriggerEnter); }

void MakeLampWork::Update() {
  if (Input().GetKeyDown(engine::KeyCode::O) && isTouchOnScissors) OpenTheScissors();
  if (Input().touchCount() != 2) return;
  // Any two fingers anywhere count: spreading them opens, closing them back takes the opening away.
  const engine::Touch& a = Input().touches[0];
  const engine::Touch& b = Input().touches[1];
  // Subtracting each finger's last movement gives its previous position, so the two distances tell
  // spreading from closing.
  float before = engine::math::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  float now = engine::math::Distance(a.position, b.position);
  // This is the movement of one finger relative to the other; two fingers sliding in parallel add
  // nothing. At speed 0.05, fingers moving 3 pixels each directly apart add 0.3, taking scale from
  // 1.0 to 1.3, past kOpenAt.
  difference = (a.deltaPosition - b.deltaPosition).Length() * speed;
  if (before > now) scale -= difference;
  if (before < now) scale += difference;
  if (isTouchOnScissors && scale >= kOpenAt) OpenTheScissors();
}

void MakeLampWork::OpenTheScissors() {
  // Nothing resets this, so closing the fingers later leaves the scissors open.
  isOpenScissors = true;
  closeScissors->SetActive(false);
  openScissors->SetActive(true);
}

void MakeLampWork::TurnOnTheLamp() {
  lampLight->SetActive(true);
  level::ReportCompleted(level::kOrigin);
}

void MakeLampWork::TouchOnScissors() { isTouchOnScissors = true; }

void MakeLampWork::TouchUpScissors() {
  isTouchOnScissors = false;
  if (!isOpenScissors) level::ReportWrong(level::PointerPosition());
}

void MakeLampWork::WrongAction() { level::ReportWrong(level::PointerPosition()); }

void MakeLampWork::CheckTriggerEnter(engine::GameObject* first, engine::GameObject* second) {
  // The scissors must already be open at the moment the blade enters the tape.
  if (level::Named(first, "detector") && level::Named(second, "line1") && isOpenScissors) TurnOnTheLamp();
}

MF_REGISTER(MakeLampWork) {
  r.field("closeScissors", &MakeLampWork::closeScissors, true);
  r.field("openScissors", &MakeLampWork::openScissors, true);
  r.field("lampLight", &MakeLampWork::lampLight, true);
  r.field("speed", &MakeLampWork::speed);
  r.field("scaleMin", &MakeLampWork::scaleMin);
  r.field("scaleMax", &MakeLampWork::scaleMax);
  r.op("TouchOnScissors", &MakeLampWork::TouchOnScissors);
  r.op("TouchUpScissors", &MakeLampWork::TouchUpScissors);
  r.op("WrongAction", &MakeLampWork::WrongAction);
}

}  // namespace game
