/*
 * Opens and closes the game scene's overlay panels on request from other code or from named
 * operations. Some panels are switched by activating their object, while the congratulations and
 * hint panels are mostly driven through their own Show and Hide. Opening the exit confirmation or
 * the settings first clears the other panels through HideAllPanels, and both ways of showing the
 * win panel close the hint panel first.
 */
#include "ui/UIPanelManager.h"

#include "engine/Engine.h"
#include "engine/content/Registry.h"
#include "engine/time/Routine.h"
#include "feedback/AudioManager.h"
#include "monetization/HintPanel.h"
#include "ui/CongratsPanel.h"

namespace game {

namespace {

// Gives null both for an unset object and for one without a CongratsPanel, so callers need a
// single test.
CongratsPanel* CongratsOn(engine::GameObject* obj) { return obj ? obj->GetComponent<CongratsPanel>() : nullptr; }

// The Ref is taken by value so that it lives in the coroutine across the wait. The manager may be
// gone by then, hence the test after resuming. The sound plays even if no panel is found.
engine::Routine OpenWinPanelLater(engine::Ref<UIPanelManager> self, float delaySeconds) {
  co_await engine::WaitSeconds{delaySeconds};
  if (!self) co_return;
  if (CongratsPanel* panel = CongratsOn(self->congratsPanel.get())) panel->Show();
  if (auto* audio = AudioManager::Instance()) audio->PlaySound(AudioAsset::AudioName::Clapping);
}

}  // namespace

// Each call starts its own wait, so two calls open the panel and play the sound twice.
void UIPanelManager::ShowWinPanel(float delaySeconds) {
  HideHintPanel();
  engine::StartRoutine(this, OpenWinPanelLater(engine::Ref<UIPanelManager>(this), delaySeconds));
}

// Unlike the delayed overload, this activates the object directly, with no call to the panel's
// Show and no sound.
void UIPanelManager::ShowWinPanel() {
  HideHintPanel();
  if (congratsPanel) congratsPanel->SetActive(true);
}

void UIPanelManager::HideWinPanel() {
  if (CongratsPanel* panel = CongratsOn(congratsPanel.get())) panel->Hide();
}

void UIPanelManager::ShowHintPanel() {
  if (auto* panel = HintPanel::Instance()) panel->Show();
}

void UIPanelManager::HideHintPanel() {
  if (auto* panel = HintPanel::Instance()) panel->Hide();
}

void UIPanelManager::ShowSkipLevelPanel() {
  if (skipPanel) skipPanel->SetActive(true);
}

void UIPanelManager::HideSkipLevelPanel() {
  if (skipPanel) skipPanel->SetActive(false);
}

void UIPanelManager::ShowExitConfirmPanel() {
  HideAllPanels();
  if (exitConfirmPanel) exitConfirmPanel->SetActive(true);
}

void UIPanelManager::HideExitConfirmPanel() {
  if (exitConfirmPanel) exitConfirmPanel->SetActive(false);
}

void UIPanelManager::ShowSettingPanel() { HideAllPanels(); }

void UIPanelManager::HideSettingPanel() {}

// The exit confirmation is left out, so it must be closed by its own operation. A win panel still
// waiting for its delay also opens later.
void UIPanelManager::HideAllPanels() {
  HideWinPanel();
  HideSkipLevelPanel();
  HideHintPanel();
}

MF_REGISTER(UIPanelManager) {
  r.field("settingPanel", &UIPanelManager::settingPanel);
  r.field("congratsPanel", &UIPanelManager::congratsPanel);
  r.field("hintPanel", &UIPanelManager::hintPanel);
  r.field("skipPanel", &UIPanelManager::skipPanel);
  r.field("exitConfirmPanel", &UIPanelManager::exitConfirmPanel);
  // ShowWinPanel is overloaded; the cast picks the version without a delay.
  r.op("ShowWinPanel", static_cast<void (UIPanelManager::*)()>(&UIPanelManager::ShowWinPanel));
  r.op("HideWinPanel", &UIPanelManager::HideWinPanel);
  r.op("ShowHintPanel", &UIPanelManager::ShowHintPanel);
  r.op("HideHintPanel", &UIPanelManager::HideHintPanel);
  r.op("ShowSkipLevelPanel", &UIPanelManager::ShowSkipLevelPanel);
  r.op("HideSkipLevelPanel", &UIPanelManager::HideSkipLevelPanel);
  r.op("ShowExitConfirmPanel", &UIPanelManager::ShowExitConfirmPanel);
  r.op("HideExitConfirmPanel", &UIPanelManager::HideExitConfirmPanel);
  r.op("ShowSettingPanel", &UIPanelManager::ShowSettingPanel);
  r.op("HideSettingPanel", &UIPanelManager::HideSettingPanel);
  r.op("HideAllPanels", &UIPanelManager::HideAllPanels);
}

}  // namespace game
