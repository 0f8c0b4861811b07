#pragma once
// The hint panel's watch-video button: a loading look until a rewarded video has loaded, then a
// ready look (a badge for the extra hint). It never goes back to the loading look.
#include "core/Singleton.h"

namespace game {

class WatchVideoAdsButtonUI : public Singleton<WatchVideoAdsButtonUI> {
 public:
  engine::Ref<engine::GameObject> loadingText;
  engine::Ref<engine::GameObject> plusHint;

  void Start() override { UpdateUI(); }
  void UpdateUI();
  void ShowRewardedAdsAreReady();
  void ShowLoadingAdsText() {}
};

}  // namespace game
