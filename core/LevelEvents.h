#pragma once
// The outcome of a level and two requests of the game-scene panels. Level scripts raise the first
// two with the world position where the notification appears; the game master listens. Engine-wide:
// every raise reaches every current listener, whatever level or scene it belongs to.
#include "core/MulticastEvent.h"
#include "engine/base/Math.h"

namespace game {

class LevelEvents {
 public:
  LevelEvents() = delete;

  static inline WorldEvent<engine::Vec3> OnAnswerWrong;
  static inline WorldEvent<engine::Vec3> OnCompletedLevel;
  static inline WorldEvent<> OnRequestNextLevel;  // the congratulations panel's next button
  static inline WorldEvent<> OnRequestHint;       // the hint button; nobody listens
};

}  // namespace game
