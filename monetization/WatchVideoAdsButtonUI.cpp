/*
 * Asks the ad helper whether a rewarded video is loaded and, if so, swaps the loading text for the
 * hint badge. With no helper or no loaded video the button keeps the look it has.
 */
#include "monetization/WatchVideoAdsButtonUI.h"

#include "engine/content/Registry.h"
#include "monetization/GoogleAdmobMediationHelper.h"

namespace game {

void WatchVideoAdsButtonUI::UpdateUI() {
  engine::log::Info("WatchVideoAdsButtonUI => UpdateUI");
  GoogleAdmobMediationHelper* ads = GoogleAdmobMediationHelper::Instance.get();
  if (ads && ads->IsRewardedVideoLoaded()) ShowRewardedAdsAreReady();
}

void WatchVideoAdsButtonUI::ShowRewardedAdsAreReady() {
  engine::log::Info("WatchVideoAdsButtonUI => ShowRewardedAdsAreReady");
  if (loadingText) loadingText->SetActive(false);
  if (plusHint) plusHint->SetActive(true);
}

MF_REGISTER(WatchVideoAdsButtonUI) {
  r.field("loadingText", &WatchVideoAdsButtonUI::loadingText);
  r.field("plusHint", &WatchVideoAdsButtonUI::plusHint);
  r.op("UpdateUI", &WatchVideoAdsButtonUI::UpdateUI);
}

}  // namespace game
