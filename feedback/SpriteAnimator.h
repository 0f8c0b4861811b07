#pragma once
// Frame-by-frame animation: cycles `frames` on the sprite renderer (or, with isUI, the UI image) of
// its own object at a fixed rate. The index advances before it is shown, so the first change shows
// frames[1]; frames[0] appears when a looping animation wraps. While `enable` is false the sprite
// the target had at creation is shown and the animation waits at frame 0.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

class SpriteAnimator : public engine::Component {
 public:
  using OnLoopDel = std::function<void()>;

  bool enable = true;
  std::vector<std::string> frames;  // emoji; must not be empty when set
  bool isUI = false;
  float framesPerSecond = 30;  // read once, at creation
  bool loop = true;
  OnLoopDel onLoop;  // each time the index wraps to 0
  bool useUnscaledDeltaTime = false;
  float timer = 0;
  float timerOffOneFrame = 0;  // seconds per frame
  int currentFrame = 0;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::Image> image;
  bool newFrame = false;
  std::string _originalSpite;

  void SetTimerMax(float timerMax) { timerOffOneFrame = timerMax; }
  void UpdateSprite(const std::string& sprite);

  void Awake() override;
  void Update() override;
};

}  // namespace game
