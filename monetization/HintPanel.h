#pragma once
// The hint panel of the game scene: the level's hint content, or a no-hint text when the stock is
// empty, and a button that plays a rewarded video for a new hint. Opening it spends the visit's
// hint; fading in and out is done by the transitions on fadeInObj / fadeOutObj.
#include <memory>

#include "core/Singleton.h"
#include "engine/ui/Button.h"

namespace engine {
struct Template;
}

namespace game {

class HintPanel : public Singleton<HintPanel> {
 public:
  engine::Ref<engine::GameObject> hintContentTransform;
  engine::Ref<engine::GameObject> noHintText;
  engine::Ref<engine::Button> watchVideoAds;
  engine::Ref<engine::Button> buyHint;  // no behaviour
  engine::Ref<engine::GameObject> fadeInObj;
  engine::Ref<engine::GameObject> fadeOutObj;
  engine::Ref<engine::GameObject> hintObject;  // the current level's hint content

  void Start() override;
  void SprawnHint(const std::shared_ptr<const engine::Template>& hintPrefab);
  void DestroyHint();
  void Show();
  void Hide();
  void ButtonWatchVideoAdsClick();
  void UpdateUI();
  // After a hint was earned for the panel (a paid video, the app promotion closed): opens it again
  // a little later, so the player sees the new hint come in on the counter and then what it was for.
  void ShowAgainAfterReward();
  static constexpr float kReopenSeconds = 0.8f;

 private:
  int clickListener_ = 0;
};

}  // namespace game
