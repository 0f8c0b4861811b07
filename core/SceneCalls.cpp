/*
 * Carries the core's requests to the managers and panels, with the set of reachable components
 * settled at compile time. Each __has_include below defines a macro when that component's header
 * can be found, and each function then compiles either the real call or a fallback. Apart from the
 * exit panel and the language name, a fallback only logs the skipped call. Where a call goes
 * through an Instance accessor, the result is tested for null before it is used.
 */
#include "core/SceneCalls.h"

#include <functional>
#include <string_view>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"

// Each component's header, where it is part of the build.
#if __has_include("feedback/AudioManager.h")
#include "feedback/AudioManager.h"
// Finding the header is enough to turn the real calls on, so adding a component needs a rebuild
// here but no edit.
#define MF_HAS_AUDIO_MANAGER 1
#endif
#if __has_include("feedback/Effectmanager.h")
#include "feedback/Effectmanager.h"
#define MF_HAS_EFFECTMANAGER 1
#endif
#if __has_include("settings/SelectLanguagePanel.h")
#include "settings/SelectLanguagePanel.h"
#define MF_HAS_SELECT_LANGUAGE_PANEL 1
#endif
#if __has_include("settings/SettingPanel.h")
#include "settings/SettingPanel.h"
#define MF_HAS_SETTING_PANEL 1
#endif
#if __has_include("settings/LocalizationHelper.h")
#include "settings/LocalizationHelper.h"
#define MF_HAS_LOCALIZATION_HELPER 1
#endif
#if __has_include("engine/loc/Localization.h")
#include "engine/loc/Localization.h"
#define MF_HAS_LOCALIZATION 1
#endif
#if __has_include("ui/SelectLevelPanel.h")
#include "ui/SelectLevelPanel.h"
#define MF_HAS_SELECT_LEVEL_PANEL 1
#endif
#if __has_include("ui/ExitConfirmPanel.h")
#include "ui/ExitConfirmPanel.h"
#define MF_HAS_EXIT_CONFIRM_PANEL 1
#endif
#if __has_include("ui/UIPanelManager.h")
#include "ui/UIPanelManager.h"
#define MF_HAS_UI_PANEL_MANAGER 1
#endif
#if __has_include("ui/CongratsPanel.h")
#include "ui/CongratsPanel.h"
#define MF_HAS_CONGRATS_PANEL 1
#endif
#if __has_include("ui/LevelNavigation.h")
#include "ui/LevelNavigation.h"
#define MF_HAS_LEVEL_NAVIGATION 1
#endif
#if __has_include("monetization/HintPanel.h")
#include "monetization/HintPanel.h"
#define MF_HAS_HINT_PANEL 1
#endif
#if __has_include("monetization/HintManager.h")
#include "monetization/HintManager.h"
#define MF_HAS_HINT_MANAGER 1
#endif
#if __has_include("monetization/HintButtonUI.h")
#include "monetization/HintButtonUI.h"
#define MF_HAS_HINT_BUTTON_UI 1
#endif
#if __has_include("monetization/UIEffectController.h")
#include "monetization/UIEffectController.h"
#define MF_HAS_UI_EFFECT_CONTROLLER 1
#endif

namespace game::scene {

namespace {

// Only the fallback branches call this, so a build with every header would leave it unused;
// maybe_unused silences the warning for that case.
[[maybe_unused]] void Skipped(std::string_view call) {
  engine::log::Info("CORE: {} skipped: not part of this build", call);
}

// Depth first through the active scene, inactive objects included.
[[maybe_unused]] engine::GameObject* FindInActiveScene(std::string_view name) {
  engine::Scene* s = engine::Engine::Get().scenes.GetActiveScene();
  if (!s) return nullptr;
  // A std::function is needed because the lambda calls itself by name. It captures itself by
  // reference, which is valid as long as the search stays inside this function.
  std::function<engine::GameObject*(engine::GameObject*)> find = [&](engine::GameObject* o) -> engine::GameObject* {
    // An object is tested before its children, so a parent wins over a descendant of the same
    // name. One waiting for destruction is passed over, but its children are still searched.
    if (o->name == name && !o->destroyPending()) return o;
    for (auto& c : o->children())
      if (auto* f = find(c.get())) return f;
    return nullptr;
  };
  // Roots are taken in order, each with its whole subtree, so a deep match under the first root
  // beats a second root of that name.
  for (auto& r : s->roots())
    if (auto* f = find(r.get())) return f;
  return nullptr;
}

}  // namespace

// For a component built on Singleton, asking for the instance can itself create an empty object
// when the loaded scenes hold no active one, so these calls are not mere lookups.
void PlayMusic() {
#ifdef MF_HAS_AUDIO_MANAGER
  if (auto* a = AudioManager::Instance()) a->PlayMusic();
#else
  Skipped("AudioManager.PlayMusic");
#endif
}

void PlayClickSound() {
#ifdef MF_HAS_AUDIO_MANAGER
  if (auto* a = AudioManager::Instance()) a->PlaySound(AudioAsset::AudioName::Click);
#else
  Skipped("AudioManager.PlaySound(Click)");
#endif
}

void ShowLanguagePanel() {
#ifdef MF_HAS_SELECT_LANGUAGE_PANEL
  if (auto* p = SelectLanguagePanel::Instance()) p->Show();
#else
  Skipped("SelectLanguagePanel.Show");
#endif
}

void ShowSelectLevelPanel() {
#ifdef MF_HAS_SELECT_LEVEL_PANEL
  if (auto* p = SelectLevelPanel::Instance()) p->Show();
#else
  Skipped("SelectLevelPanel.Show");
#endif
}

void ShowSettingPanel() {
#ifdef MF_HAS_SETTING_PANEL
  if (auto* p = SettingPanel::Instance()) p->Show();
#else
  Skipped("SettingPanel.Show");
#endif
}

void ShowExitConfirmPanel() {
#ifdef MF_HAS_EXIT_CONFIRM_PANEL
  if (auto* p = ExitConfirmPanel::Instance()) p->Show();
#else
  // Until the panel has its component, the scene's plain "ExitConfirmPanel" object is shown: made
  // active and its group opaque and pressable (its cancel button hides the group again).
  engine::GameObject* panel = FindInActiveScene("ExitConfirmPanel");
  // The search also gives null when no scene is active, so this warning covers that case too.
  if (!panel) {
    engine::log::Warning("CORE: no ExitConfirmPanel in the scene");
    return;
  }
  // The search includes inactive objects, so a panel stored switched off is found and has to be
  // activated here.
  panel->SetActive(true);
  // The group is optional: a panel without one is just activated.
  if (auto* group = panel->GetComponent<engine::CanvasGroup>()) {
    // The three settings are separate, so restoring the alpha alone could leave a visible panel
    // that takes no presses.
    group->SetAlpha(1);
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
  }
#endif
}

// The position is handed on unconverted, so the caller must give it in the space Effectmanager
// expects.
void CreateWrongNotify(engine::Vec3 position) {
#ifdef MF_HAS_EFFECTMANAGER
  if (auto* e = Effectmanager::Instance()) e->CreateWrongNotify(position);
#else
  Skipped("Effectmanager.CreateWrongNotify");
#endif
}

void CreateCorrectlyNotify(engine::Vec3 position) {
#ifdef MF_HAS_EFFECTMANAGER
  if (auto* e = Effectmanager::Instance()) e->CreateCorrectlyNotify(position);
#else
  Skipped("Effectmanager.CreateCorrectlyNotify");
#endif
}

void ShowTapHintGuide() {
#ifdef MF_HAS_UI_EFFECT_CONTROLLER
  if (auto* u = UIEffectController::Instance()) u->ShowTapHintGuide();
#else
  Skipped("UIEffectController.ShowTapHintGuide");
#endif
}

void ShowPlusHintEffect() {
#ifdef MF_HAS_UI_EFFECT_CONTROLLER
  if (auto* u = UIEffectController::Instance()) u->ShowPlusHintEffect();
#else
  Skipped("UIEffectController.ShowPlusHintEffect");
#endif
}

// No timer is started here; the delay goes to the panel manager as given. In a build without the
// manager no win panel appears, whatever the delay.
void ShowWinPanel(float delaySeconds) {
#ifdef MF_HAS_UI_PANEL_MANAGER
  if (auto* p = UIPanelManager::Instance()) p->ShowWinPanel(delaySeconds);
#else
  Skipped("UIPanelManager.ShowWinPanel");
#endif
}

void HideAllPanels() {
#ifdef MF_HAS_UI_PANEL_MANAGER
  if (auto* p = UIPanelManager::Instance()) p->HideAllPanels();
#else
  Skipped("UIPanelManager.HideAllPanels");
#endif
}

void UpdateLevelNavigation() {
#ifdef MF_HAS_LEVEL_NAVIGATION
  if (auto* n = LevelNavigation::Instance()) n->UpdateUI();
#else
  Skipped("LevelNavigation.UpdateUI");
#endif
}

// The loader returns null for a missing or malformed template. No test is made here, so a null
// hint reaches the panel.
void SprawnHint(const TemplatePtr& hint) {
#ifdef MF_HAS_HINT_PANEL
  if (auto* p = HintPanel::Instance()) p->SprawnHint(hint);
#else
  Skipped("HintPanel.SprawnHint");
#endif
}

void DestroyHint() {
#ifdef MF_HAS_HINT_PANEL
  if (auto* p = HintPanel::Instance()) p->DestroyHint();
#else
  Skipped("HintPanel.DestroyHint");
#endif
}

// Refreshes the panel only. The hint button is a separate component with its own call, so a change
// that both display needs both calls.
void UpdateHintPanel() {
#ifdef MF_HAS_HINT_PANEL
  if (auto* p = HintPanel::Instance()) p->UpdateUI();
#else
  Skipped("HintPanel.UpdateUI");
#endif
}

void UpdateHintButton() {
#ifdef MF_HAS_HINT_BUTTON_UI
  if (auto* b = HintButtonUI::Instance()) b->UpdateUI();
#else
  Skipped("HintButtonUI.UpdateUI");
#endif
}

// The flag belongs to HintManager, not to HintPanel, so it needs this call of its own besides
// DestroyHint.
void ResetHintShowFlag() {
#ifdef MF_HAS_HINT_MANAGER
  if (auto* h = HintManager::Instance()) h->ResetShowFlag();
#else
  Skipped("HintManager.ResetShowFlag");
#endif
}

// As with hints, a null template is passed on untested.
void SprawnCongrats(const TemplatePtr& congrats) {
#ifdef MF_HAS_CONGRATS_PANEL
  if (auto* p = CongratsPanel::Instance()) p->SprawnCongrats(congrats);
#else
  Skipped("CongratsPanel.SprawnCongrats");
#endif
}

void DestroyCongratsObject() {
#ifdef MF_HAS_CONGRATS_PANEL
  if (auto* p = CongratsPanel::Instance()) p->DestroyCongratsObject();
#else
  Skipped("CongratsPanel.DestroyCongratsObject");
#endif
}

std::string LanguageName(DeviceLanguage language) {
#ifdef MF_HAS_LOCALIZATION_HELPER
  return LocalizationHelper::GetLanguageStringBySystemCode(language);
#else
  Skipped("LocalizationHelper.GetLanguageStringBySystemCode");
  // This call has to return something, so the device language's own name is used; it may differ
  // from the localization package's name for that language.
  return std::string(DeviceLanguageName(language));
#endif
}

// Expects the package's name for the language, not a device code. Its header is tested separately
// from the helper's, so a build can have one of the two calls and not the other.
void SetLanguage(const std::string& packageLanguageName) {
#ifdef MF_HAS_LOCALIZATION
  engine::Localization::SetCurrentLanguage(packageLanguageName);
#else
  // The joined string is a temporary that lives until the call returns, long enough for the
  // string_view parameter.
  Skipped("Localization.SetLanguage(" + packageLanguageName + ")");
#endif
}

}  // namespace game::scene
