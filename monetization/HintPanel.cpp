/*
 * Opens and closes the hint panel and switches it between the level's hint content and the no-hint
 * text. Placing content schedules that switch for half a second later through UpdateUI. Showing
 * the panel spends the visit's hint first and then refreshes the video button. A click on that
 * button leads to the no-connection panel, a rewarded video or the app promotion.
 */
#include "monetization/HintPanel.h"

#include "core/GameMaster.h"
#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "feedback/MobileDebugHelper.h"
#include "monetization/AppPromotePanel.h"
#include "monetization/GoogleAdmobMediationHelper.h"
#include "monetization/HintManager.h"
#include "monetization/NoInternetPanel.h"
#include "monetization/WatchVideoAdsButtonUI.h"

namespace game {

using engine::log::Info;

void HintPanel::Start() {
  // A non-zero clickListener_ means the handler is already added, so a repeated Start does not
  // make one click count twice.
  if (watchVideoAds && !clickListener_) {
    engine::Ref<HintPanel> self(this);
    clickListener_ = watchVideoAds->clicked.Add([self] {
      if (self) self->ButtonWatchVideoAdsClick();
    });
  }
}

void HintPanel::SprawnHint(const std::shared_ptr<const engine::Template>& hintPrefab) {
  engine::Ref<HintPanel> self(this);
  engine::Engine::Get().timers.Once(this, 0.5f, [self] {
    if (self) self->UpdateUI();
  });
  if (hintPrefab && hintContentTransform)
    hintObject = engine::Resources::Instantiate(*hintPrefab, &hintContentTransform->transform());
  Info("SprawnHint ");
  MobileDebugHelper::Write("SprawnHint");
}

void HintPanel::DestroyHint() {
  // Call this before SprawnHint places new content, since that call overwrites hintObject, the one
  // reference kept here to the old content.
  if (engine::GameObject* h = hintObject.get()) {
    Info("Destroy Hint {}", h->name);
    engine::GameObject::Destroy(h);
    hintObject = nullptr;
  }
}

void HintPanel::Show() {
  Info("Show hint panel");
  MobileDebugHelper::Write("Show hint panel");
  if (fadeInObj) engine::InvokeOperation(fadeInObj.get(), "BeginTransitions");
  // Show does not call UpdateUI after spending: with a stock of 1 this leaves 0, and UpdateUI
  // would then hide the content that was just paid for.
  if (auto* hints = HintManager::Instance()) hints->ComsumeHint();
  if (auto* button = WatchVideoAdsButtonUI::Instance()) button->UpdateUI();
}

void HintPanel::Hide() {
  Info("Hide hint panel");
  if (fadeOutObj) engine::InvokeOperation(fadeOutObj.get(), "BeginTransitions");
}

void HintPanel::UpdateUI() {
  GameMaster* gm = GameMaster::Instance.get();
  bool none = !gm || gm->playerData.TotalHint <= 0;
  if (noHintText) noHintText->SetActive(none);
  if (hintContentTransform) hintContentTransform->SetActive(!none);
  if (auto* button = WatchVideoAdsButtonUI::Instance()) button->UpdateUI();
}

void HintPanel::ShowAgainAfterReward() {
  engine::Ref<HintPanel> self(this);
  engine::Engine::Get().timers.Once(this, kReopenSeconds, [self] {
    if (self) self->Show();
  });
}

void HintPanel::ButtonWatchVideoAdsClick() {
  auto* net = NoInternetPanel::Instance();
  // The flag is false until the first probe finishes, so an early click also ends here. The hint
  // panel stays open in this case.
  if (!net || !net->isInternetConnected) {
    if (net) net->Show();
    return;
  }
  Hide();
  GoogleAdmobMediationHelper* ads = GoogleAdmobMediationHelper::Instance.get();
  if (ads && ads->IsRewardedVideoLoaded()) {
    Info("RewardedVideoLoaded()");
    ads->DiplayRewardVideo(1.0f);
  } else {
    Info("CANNOT => RewardedVideoLoaded() => show internal app promote");
    if (auto* promo = AppPromotePanel::Instance()) promo->Show();
  }
}

MF_REGISTER(HintPanel) {
  r.field("hintContentTransform", &HintPanel::hintContentTransform);
  r.field("noHintText", &HintPanel::noHintText);
  r.field("watchVideoAds", &HintPanel::watchVideoAds);
  r.field("buyHint", &HintPanel::buyHint);
  r.field("fadeInObj", &HintPanel::fadeInObj);
  r.field("fadeOutObj", &HintPanel::fadeOutObj);
  r.op("Show", &HintPanel::Show);
  r.op("Hide", &HintPanel::Hide);
  r.op("UpdateUI", &HintPanel::UpdateUI);
  r.op("DestroyHint", &HintPanel::DestroyHint);
  r.op("ButtonWatchVideoAdsClick", &HintPanel::ButtonWatchVideoAdsClick);
}

}  // namespace game
