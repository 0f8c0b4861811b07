#pragma once
// A drop-down of the eight offered languages by their own names; picking one stores, shows and
// saves it. It follows a language chosen anywhere else (the settings panel's buttons) while it is
// shown, and shows the saved one again when it comes back.
#include "engine/object/Component.h"
#include "engine/ui/Dropdown.h"

namespace game {

class DropLanguage : public engine::Component {
 public:
  engine::Ref<engine::Dropdown> dropdown;  // on its own object, taken at start

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void ChangeIndex();  // the drop-down's value-changed handler, bound in content

 private:
  void ShowSavedLanguage();
  int listener_ = 0;
};

}  // namespace game
