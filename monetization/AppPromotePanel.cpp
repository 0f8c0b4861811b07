/*
 * Shows and hides a promotion through two fade objects and pays a hint for closing it. Both
 * buttons end in Hide, which starts the fade out and schedules the hint; the download button then
 * schedules the store page as well, which is due before the hint.
 */
#include "monetization/AppPromotePanel.h"

#include "core/GameMaster.h"
#include "core/StorePage.h"
#include "engine/Platform.h"
#include "engine/content/Registry.h"
#include "monetization/HintPanel.h"

namespace game {

void AppPromotePanel::Start() {
  // The button callbacks test this reference on each press, so a press after the panel has gone
  // does nothing.
  engine::Ref<AppPromotePanel> self(this);
  if (closeButton)
    closeButton->clicked.Add([self] {
      if (self) self->CloseAppPromotePanel();
    });
  if (calmPulseDownload)
    calmPulseDownload->clicked.Add([self] {
      if (self) self->OpenAppInGooglePlayStore();
    });
}

void AppPromotePanel::Show() {
  selectedAppID = calmPulseID;
  if (calmPulseContent) calmPulseContent->SetActive(true);
  if (FadeIn) engine::InvokeOperation(FadeIn.get(), "BeginTransitions");
}

void AppPromotePanel::Hide() {
  if (FadeOut) engine::InvokeOperation(FadeOut.get(), "BeginTransitions");
  // Not tied to the panel: the hint is granted even if the scene changes within the delay. As after
  // a paid video, the hint panel then opens again with the hint it was earned for.
  engine::Engine::Get().timers.Once(nullptr, 0.3f, [] {
    // Looked up when the timer fires, because the scene may have changed since Hide.
    GameMaster* gm = GameMaster::Instance.get();
    if (!gm) return;
    // The hint has to be granted before the panel opens again, since that opening is meant to find
    // it.
    gm->GetHintFromRewardVideo();
    if (auto* panel = HintPanel::Instance()) panel->ShowAgainAfterReward();
  });
}

void AppPromotePanel::OpenAppInGooglePlayStore() {
  Hide();
  // The timer has no owner and may outlast the panel, so it carries its own copy of the id that
  // Show selected.
  std::string id = selectedAppID;
  engine::Engine::Get().timers.Once(nullptr, 0.2f, [id] {
    if (auto url = StorePageUrl(id)) engine::Engine::Get().platform().OpenURL(*url);
  });
}

MF_REGISTER(AppPromotePanel) {
  r.field("closeButton", &AppPromotePanel::closeButton);
  r.field("FadeIn", &AppPromotePanel::FadeIn);
  r.field("FadeOut", &AppPromotePanel::FadeOut);
  r.field("calmPulseContent", &AppPromotePanel::calmPulseContent);
  r.field("calmPulseID", &AppPromotePanel::calmPulseID);
  r.field("calmPulseDownload", &AppPromotePanel::calmPulseDownload);
  r.op("Show", &AppPromotePanel::Show);
  r.op("Hide", &AppPromotePanel::Hide);
  r.op("CloseAppPromotePanel", &AppPromotePanel::CloseAppPromotePanel);
  r.op("OpenAppInGooglePlayStore", &AppPromotePanel::OpenAppInGooglePlayStore);
}

MF_REGISTER(InternalAppPromoteHelper) {}

}  // namespace game
