#pragma once
// Press like exactly `requireClickCount` times, then OK. From the eighth press on, the counter
// shows one less than the real count: a player who trusts it presses once too often.
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Text.h"

namespace game {

class SfxPlayer;

class ClickLikeButton : public engine::Component {
 public:
  engine::Ref<engine::Text> numText;  // scene: the counter beside the like button
  int requireClickCount = 10;         // scene: like presses that solve the level
  int clickCount = 0;                 // code: like presses since the last reset
  int wrongClickCount = 0;            // code: what the counter shows
  engine::Ref<SfxPlayer> sfxPlayer;   // code: from this script's own object, at start

  void LikeButtonClick();  // bound to the like button
  void OkButtonClick();    // bound to the OK button

  void Start() override;
};

}  // namespace game
