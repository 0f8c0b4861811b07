/*
 * Pins the lid to its start position unless the box body is being touched, and reports completion
 * when the lid enters the zone. The touch callbacks set canMoveCover, which LateUpdate reads once
 * the frame's drags are done. Rejected tools take a separate path and glide back to the positions
 * Start recorded.
 */
#include "levels/combine/OpenGiftBox.h"

#include "core/CollisionTrigger.h"
#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"

namespace game {

void OpenGiftBox::Awake() { CollisionTrigger::OnEnter.Add(this, &OpenGiftBox::CompleteLevel); }

void OpenGiftBox::Start() {
  // World coordinates, because LateUpdate restores the lid with SetPosition; the tools are kept in
  // local ones to suit LocalMove.
  lastPos = cover->transform().position();
  sawPos = saw->transform().localPosition;
  hammerPos = hammer->transform().localPosition;
}

void OpenGiftBox::OnDisable() { CollisionTrigger::OnEnter.Remove(this, &OpenGiftBox::CompleteLevel); }

void OpenGiftBox::OnTouchDownBodyBox() { canMoveCover = true; }

void OpenGiftBox::OnTouchUpBodyBox() { canMoveCover = false; }

void OpenGiftBox::LateUpdate() {
  // Letting go of the body halfway snaps the lid back the same frame or the next. After completion
  // the pin is off, so the lid stays where it was pulled.
  if (isCompleted || canMoveCover || !cover) return;
  cover->transform().SetPosition(lastPos);
}

void OpenGiftBox::CompleteLevel(engine::GameObject* first, engine::GameObject* second) {
  if (!first || !second) return;
  engine::log::Info("CollisionTrigger.OnEnter =>{} --- {}", first->name, second->name);
  if (first->name == "box_cover" && second->name == "trigger" && !isCompleted) {
    engine::log::Info("completed");
    isCompleted = true;
    level::ReportCompleted(level::PointerPosition());
  }
}

void OpenGiftBox::WrongMove(engine::GameObject* tool) {
  level::ReportWrong(level::kOrigin);
  // Tools are compared by name; whatever is not the saw, null included, takes the hammer branch.
  if (tool && saw && tool->name == saw->name) {
    engine::Tween::LocalMove(saw.get(), sawPos, kToolBackSeconds, engine::Ease::Smooth);
    engine::log::Info("saw pos need to move = {}", level::Text(sawPos));
  } else if (hammer) {
    engine::Tween::LocalMove(hammer.get(), hammerPos, kToolBackSeconds, engine::Ease::Smooth);
  }
}

MF_REGISTER(OpenGiftBox) {
  r.field("cover", &OpenGiftBox::cover, true);
  r.field("saw", &OpenGiftBox::saw, true);
  r.field("hammer", &OpenGiftBox::hammer, true);
  r.op("OnTouchDownBodyBox", &OpenGiftBox::OnTouchDownBodyBox);
  r.op("OnTouchUpBodyBox", &OpenGiftBox::OnTouchUpBodyBox);
  r.op("WrongMove", &OpenGiftBox::WrongMove);
}

}  // namespace game
