#pragma once
// Shows the saved death count as it was when the widget started.
#include "core/Singleton.h"
#include "engine/ui/Text.h"

namespace game {

class DeadCountUI : public Singleton<DeadCountUI> {
 public:
  engine::Ref<engine::Text> deathCount;

  void Start() override { UpdateUI(); }
  void UpdateUI();
};

}  // namespace game
