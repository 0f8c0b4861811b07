#pragma once
// One language of a language list: its code, and its background colour showing whether it is the
// chosen one. The click goes to the list (LanguagePanelSetting::OnSelectLanguage, bound in content).
#include "engine/object/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "persistence/DeviceLanguage.h"

namespace game {

class LanguageButton : public engine::Component {
 public:
  static constexpr engine::Color kSelected{0.6f, 200 / 255.f, 1, 1};
  static constexpr engine::Color kDeselected{200 / 255.f, 200 / 255.f, 200 / 255.f, 1};

  DeviceLanguage systemLanguage = DeviceLanguage::English;
  engine::Ref<engine::Image> background;  // on its own object, taken at start
  engine::Ref<engine::Button> button;     // on its own object, taken at start

  void Start() override;
  void OnSelected();
  void OnDeselect();
};

}  // namespace game
