#pragma once
// The language panel of the very first start: a list of language buttons. It starts collapsed; the
// transitions on fadeInObj grow it, those on fadeOutObj close it (its confirm button).
#include "core/Singleton.h"

namespace game {

class LanguagePanelSetting;

class SelectLanguagePanel : public Singleton<SelectLanguagePanel> {
 public:
  engine::Ref<engine::GameObject> fadeInObj;
  engine::Ref<engine::GameObject> fadeOutObj;
  engine::Ref<LanguagePanelSetting> languagePanelSetting;  // or none

  void Start() override;
  void Show();
  void Hide();
};

}  // namespace game
