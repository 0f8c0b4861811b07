#pragma once
// "Do you like the game?" Disliking it and pressing OK solves the level. Liking it asks for a review:
// the first OK opens the game's store page, and the next OK, once the player is back, solves it.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class OpenGameInStore : public engine::Component {
 public:
  static constexpr const char* kGamePackage = "com.larkspen.puzzle_drop";  // the game's store listing

  engine::Ref<engine::GameObject> reviewFrame;       // scene: the answer frame, hidden until an answer
  engine::Ref<engine::GameObject> writeReviewText;   // scene: asks for a review
  engine::Ref<engine::GameObject> continueGameText;  // scene: invites the player to go on
  engine::Ref<engine::GameObject> likedImage;        // scene: shown for a like
  engine::Ref<engine::GameObject> dislikedImage;     // scene: shown for a dislike
  bool isLikedGame = false;                          // code: the last answer was a like
  bool isOpenGameInStore = false;                    // code: the store page has been opened

  void LikeGame(bool isLike);  // bound to the like (true) and dislike (false) buttons
  void HandleOkButtonClick();  // bound to the answer frame's OK button
};

}  // namespace game
