#pragma once
// A drop-down of the eight offered languages by their own names; picking one stores, shows and
// saves it.
#include "engine/object/Component.h"
#include "engine/ui/Dropdown.h"

namespace game {

class DropLanguage : public engine::Component {
 public:
  engine::Ref<engine::Dropdown> dropdown;  // on its own object, taken at start

  void Start() override;
  void ChangeIndex();  // the drop-down's value-changed handler, bound in content
};

}  // namespace game
