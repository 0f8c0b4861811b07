/*
 * Keeps the true number of presses beside a displayed one that falls behind, and judges only the
 * true one when OK is pressed. A wrong answer sets both back to zero after 2 s.
 */
#include "levels/tap/ClickLikeButton.h"

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/object/GameObject.h"
#include "feedback/SfxPlayer.h"
#include "levels/common/LevelScript.h"

namespace game {

void ClickLikeButton::Start() { sfxPlayer = gameObject()->GetComponent<SfxPlayer>(); }

void ClickLikeButton::LikeButtonClick() {
  ++clickCount;
  // Presses 7 and 8 both show 7, and press 10 shows 9. With 10 required, OK is right at a shown 9
  // and wrong at a shown 10.
  wrongClickCount = clickCount <= 7 ? clickCount : clickCount - 1;
  if (numText) numText->text = std::to_string(wrongClickCount);
  if (sfxPlayer) sfxPlayer->PlaySfx("click");
  engine::log::Info("{} --- {}", clickCount, wrongClickCount);
}

void ClickLikeButton::OkButtonClick() {
  if (clickCount == requireClickCount) {
    engine::log::Info("Completed");
    level::ReportCompleted(level::kOrigin);
    return;
  }
  engine::log::Info("Wrong");
  level::ReportWrong(level::kOrigin);
  // Likes pressed during these 2 s are wiped along with the rest.
  level::Delay(this, 2, [this] {
    clickCount = 0;
    wrongClickCount = 0;
    if (numText) numText->text = "0";
  });
}

MF_REGISTER(ClickLikeButton) {
  r.field("numText", &ClickLikeButton::numText);
  r.field("requireClickCount", &ClickLikeButton::requireClickCount);
  r.op("LikeButtonClick", &ClickLikeButton::LikeButtonClick);
  r.op("OkButtonClick", &ClickLikeButton::OkButtonClick);
}

}  // namespace game
