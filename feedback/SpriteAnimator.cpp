/*
 * Steps through a list of sprites by adding up frame time. Awake fixes the seconds per frame,
 * picks the target and remembers its sprite; Update spends the saved time in whole frames and
 * draws only the last one reached.
 */
#include "feedback/SpriteAnimator.h"

#include "engine/base/Time.h"
#include "engine/content/Registry.h"

namespace game {

void SpriteAnimator::Awake() {
  // 10 frames per second gives 0.1 s; zero gives infinity, which the timer never reaches, so the
  // picture stands still.
  timerOffOneFrame = 1.f / framesPerSecond;
  if (isUI) {
    image = gameObject()->GetComponent<engine::Image>();
    if (image) _originalSpite = image->sprite;
  } else {
    spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer) _originalSpite = spriteRenderer->sprite;
  }
  // The modulo in Update would divide by zero on an empty list.
  if (frames.empty()) enable = false;
}

void SpriteAnimator::UpdateSprite(const std::string& sprite) {
  if (isUI) {
    if (image) image->SetSprite(sprite);
  } else if (spriteRenderer) {
    spriteRenderer->SetSprite(sprite);
  }
}

void SpriteAnimator::Update() {
  if (!enable) {
    UpdateSprite(_originalSpite);
    currentFrame = 0;
    timer = 0;
    return;
  }
  timer += useUnscaledDeltaTime ? engine::Time().unscaledDeltaTime : engine::Time().deltaTime;
  newFrame = false;
  // A frame time that is not positive would never let the timer run down.
  while (timerOffOneFrame > 0 && timer >= timerOffOneFrame) {
    // Subtracting keeps the remainder: at 0.1 s per frame, a 0.25 s hitch advances two frames and
    // carries 0.05 s over.
    timer -= timerOffOneFrame;
    currentFrame = (currentFrame + 1) % static_cast<int>(frames.size());
    newFrame = true;
    if (currentFrame == 0) {
      if (!loop) {
        // A one-shot ends without drawing frames[0]; the next Update restores the original sprite.
        newFrame = false;
        enable = false;
      }
      if (onLoop) onLoop();
      // Tested after onLoop, since the callback may change enable.
      if (!enable) break;
    }
  }
  if (newFrame) UpdateSprite(frames[static_cast<size_t>(currentFrame)]);
}

MF_REGISTER(SpriteAnimator) {
  r.field("enable", &SpriteAnimator::enable);
  r.field("frames", &SpriteAnimator::frames);
  r.field("isUI", &SpriteAnimator::isUI);
  r.field("framesPerSecond", &SpriteAnimator::framesPerSecond);
  r.field("loop", &SpriteAnimator::loop);
  r.field("useUnscaledDeltaTime", &SpriteAnimator::useUnscaledDeltaTime);
}

}  // namespace game
