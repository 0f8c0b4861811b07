/*
 * Turns plain function calls into calls on the panels, sounds, effects, hint and language classes
 * of the running scene, so that callers need just the declarations in core/SceneCalls.h. Except
 * for the last three functions, each asks a class for its current instance and forwards the call
 * if there is one. With a null instance the request is dropped without a log line or a return
 * value, and it is not kept for later. No state is held here.
 */
#include "core/SceneCalls.h"

#include "engine/loc/Localization.h"
#include "feedback/AudioManager.h"
#include "feedback/Effectmanager.h"
#include "feedback/MobileDebugHelper.h"
#include "monetization/HintButtonUI.h"
#include "monetization/HintManager.h"
#include "monetization/HintPanel.h"
#include "monetization/UIEffectController.h"
#include "settings/LocalizationHelper.h"
#include "settings/SelectLanguagePanel.h"
#include "settings/SettingPanel.h"
#include "ui/CongratsPanel.h"
#include "ui/ExitConfirmPanel.h"
#include "ui/LevelNavigation.h"
#include "ui/SelectLevelPanel.h"
#include "ui/UIPanelManager.h"

namespace game::scene {

void PlayMusic() {
  if (auto* a = AudioManager::Instance()) a->PlayMusic();
}

void PlayClickSound() {
  if (auto* a = AudioManager::Instance()) a->PlaySound(AudioAsset::AudioName::Click);
}

void ShowLanguagePanel() {
  if (auto* p = SelectLanguagePanel::Instance()) p->Show();
}

void ShowSelectLevelPanel() {
  if (auto* p = SelectLevelPanel::Instance()) p->Show();
}

void ShowSettingPanel() {
  if (auto* p = SettingPanel::Instance()) p->Show();
}

void ShowExitConfirmPanel() {
  if (auto* p = ExitConfirmPanel::Instance()) p->Show();
}

void CreateWrongNotify(engine::Vec3 position) {
  if (auto* e = Effectmanager::Instance()) e->CreateWrongNotify(position);
}

void CreateCorrectlyNotify(engine::Vec3 position) {
  if (auto* e = Effectmanager::Instance()) e->CreateCorrectlyNotify(position);
}

void ShowTapHintGuide() {
  if (auto* u = UIEffectController::Instance()) u->ShowTapHintGuide();
}

void ShowPlusHintEffect() {
  if (auto* u = UIEffectController::Instance()) u->ShowPlusHintEffect();
}

// The delay is passed on unchanged and nothing is timed here. If there is no UIPanelManager at the
// moment of the call, no win panel is scheduled at all.
void ShowWinPanel(float delaySeconds) {
  if (auto* p = UIPanelManager::Instance()) p->ShowWinPanel(delaySeconds);
}

void HideAllPanels() {
  if (auto* p = UIPanelManager::Instance()) p->HideAllPanels();
}

void UpdateLevelNavigation() {
  if (auto* n = LevelNavigation::Instance()) n->UpdateUI();
}

// The template goes on to the panel as it came, with no null check here; the check covers the
// panel instance alone.
void SprawnHint(const TemplatePtr& hint) {
  if (auto* p = HintPanel::Instance()) p->SprawnHint(hint);
}

void DestroyHint() {
  if (auto* p = HintPanel::Instance()) p->DestroyHint();
}

void UpdateHintPanel() {
  if (auto* p = HintPanel::Instance()) p->UpdateUI();
}

void UpdateHintButton() {
  if (auto* b = HintButtonUI::Instance()) b->UpdateUI();
}

void ResetHintShowFlag() {
  if (auto* h = HintManager::Instance()) h->ResetShowFlag();
}

void SprawnCongrats(const TemplatePtr& congrats) {
  if (auto* p = CongratsPanel::Instance()) p->SprawnCongrats(congrats);
}

void DestroyCongratsObject() {
  if (auto* p = CongratsPanel::Instance()) p->DestroyCongratsObject();
}

// This and the two functions below call static members, so they need no instance and have no null
// case to skip.
void WriteDebugLine(const std::string& line) { MobileDebugHelper::Write(line); }

std::string LanguageName(DeviceLanguage language) {
  return LocalizationHelper::GetLanguageStringBySystemCode(language);
}

void SetLanguage(const std::string& packageLanguageName) {
  engine::Localization::SetCurrentLanguage(packageLanguageName);
}

}  // namespace game::scene
