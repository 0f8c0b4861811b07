#pragma once
// Put the elephant in the closet: it only fits once the player has pinched it small, and only into
// an open closet. The relay sits on the closet; the elephant carries a trigger collider, a drag and
// the pinch that shrinks it.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class PutElephantToCloset : public engine::Component {
 public:
  engine::Ref<engine::GameObject> closet;    // scene: its sprite becomes openCloset when it opens
  engine::Ref<engine::GameObject> elephant;  // scene: its local scale is watched
  std::string openCloset;                    // scene: the open closet picture
  std::string closedCloset;                  // scene: the closed closet picture; nothing reads it
  bool _isOpenCloset = false;                // code
  bool _isSmallElephant = false;             // code: local x scale has once been 0.25 or less
  bool _isLevelCompleted = false;            // code

  static constexpr float kSmallScale = 0.25f;

  void OpenCloset();  // bound in content to a touch on the closet
  // On the relay's trigger-enter event.
  void ProcessDragElephant(engine::GameObject* first, engine::GameObject* second);

  void Start() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace game
