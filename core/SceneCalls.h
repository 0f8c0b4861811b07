#pragma once
// The calls of the game core into the managers and panels of the layers above it (music, effects,
// panels, hints, navigation, language, the on-screen log). The core declares them and never
// includes those layers; app/SceneCalls.cpp, which sits above every layer, defines them, each through
// the component's singleton accessor (a call with no such component in the scene does nothing).
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "persistence/DeviceLanguage.h"

namespace engine {
struct Template;
}

namespace game::scene {

using TemplatePtr = std::shared_ptr<const engine::Template>;

void PlayMusic();
void PlayClickSound();
void ShowLanguagePanel();
void ShowSelectLevelPanel();
void ShowSettingPanel();
void ShowExitConfirmPanel();

void CreateWrongNotify(engine::Vec3 position);
void CreateCorrectlyNotify(engine::Vec3 position);
void ShowTapHintGuide();
void ShowPlusHintEffect();

void ShowWinPanel(float delaySeconds);
void HideAllPanels();
void UpdateLevelNavigation();

void SprawnHint(const TemplatePtr& hint);
void DestroyHint();
void UpdateHintPanel();
void UpdateHintButton();
void ResetHintShowFlag();
void SprawnCongrats(const TemplatePtr& congrats);
void DestroyCongratsObject();

// A line on the on-screen debug log.
void WriteDebugLine(const std::string& line);

// The localization package's name for a language, and making it the current one.
std::string LanguageName(DeviceLanguage language);
void SetLanguage(const std::string& packageLanguageName);

}  // namespace game::scene
