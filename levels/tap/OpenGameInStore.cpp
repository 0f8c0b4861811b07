#include "levels/tap/OpenGameInStore.h"

#include "core/StorePage.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/content/Registry.h"
#include "levels/common/LevelScript.h"

namespace game {

void OpenGameInStore::LikeGame(bool isLike) {
  isLikedGame = isLike;
  level::Show(reviewFrame, true);
  level::Show(likedImage, isLike);
  level::Show(dislikedImage, !isLike);
  // Only a like that has not yet been to the store asks for the review.
  bool askReview = isLike && !isOpenGameInStore;
  level::Show(writeReviewText, askReview);
  level::Show(continueGameText, !askReview);
}

void OpenGameInStore::HandleOkButtonClick() {
  if (isLikedGame && !isOpenGameInStore) {
    isOpenGameInStore = true;
    level::Show(continueGameText, true);
    level::Show(writeReviewText, false);
    // The platform refuses anything but http and https; the package id is checked on the way in.
    level::Delay(this, 0.3f, [] {
      if (auto url = StorePageUrl(kGamePackage)) engine::Engine::Get().platform().OpenURL(*url);
    });
    return;
  }
  if (!isLikedGame) {
    level::Show(continueGameText, true);
    level::Show(writeReviewText, false);
  }
  level::ReportCompleted(level::kOrigin);
}

MF_REGISTER(OpenGameInStore) {
  r.field("reviewFrame", &OpenGameInStore::reviewFrame);
  r.field("writeReviewText", &OpenGameInStore::writeReviewText);
  r.field("continueGameText", &OpenGameInStore::continueGameText);
  r.field("likedImage", &OpenGameInStore::likedImage);
  r.field("dislikedImage", &OpenGameInStore::dislikedImage);
  r.op("LikeGame", &OpenGameInStore::LikeGame);
  r.op("HandleOkButtonClick", &OpenGameInStore::HandleOkButtonClick);
}

}  // namespace game
