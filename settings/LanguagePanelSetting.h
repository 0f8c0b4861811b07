#pragma once
// A list of language buttons (in the settings panel and in the first-start language panel). A click
// on one picks its language (store, show, save) and highlights every button with that code.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace game {

class LanguageButton;

class LanguagePanelSetting : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> languageButtons;  // each carries a LanguageButton

  void OnSelectLanguage(LanguageButton* languageButton);
  // The same for content: each button's click is bound here with the button's object as argument.
  void OnSelectLanguage(engine::GameObject* languageButtonObject);
  void SetBackgroudByCurrentLanguage();
};

}  // namespace game
