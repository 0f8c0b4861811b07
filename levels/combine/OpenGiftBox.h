#pragma once
// Open the gift box: the lid ("box_cover") comes off only while another finger holds the box body;
// the saw and the hammer are no use. The relay sits on the lid; the zone it must be pulled into is
// named "trigger". The box body binds its finger down and up to OnTouchDownBodyBox/OnTouchUpBodyBox,
// each tool its release to WrongMove. The lid carries no rigid body (the zones do): its drag then
// moves it in Update, and the pin below puts it back before any physics step sees it.
#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class OpenGiftBox : public engine::Component {
 public:
  engine::Ref<engine::GameObject> cover;   // scene: the lid
  engine::Ref<engine::GameObject> saw;     // scene: a tool that does not open the box
  engine::Ref<engine::GameObject> hammer;  // scene: the other one
  engine::Vec3 lastPos;                    // code: the lid's start, world coordinates
  engine::Vec3 sawPos, hammerPos;          // code: the tools' starts, local coordinates
  bool canMoveCover = false;               // code: the box body is being touched
  bool isCompleted = false;                // code

  static constexpr float kToolBackSeconds = 0.5f;

  // On the relay's trigger-enter event (added at creation).
  void CompleteLevel(engine::GameObject* first, engine::GameObject* second);
  void OnTouchDownBodyBox();
  void OnTouchUpBodyBox();
  void WrongMove(engine::GameObject* tool);  // rejects the tool and sends it back

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  // After every update of the frame: undoes a drag of the lid made while the body is not held.
  void LateUpdate() override;
};

}  // namespace game
